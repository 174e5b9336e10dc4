// The memory check before Open reads the kernel's texts: samples of them as
// the kernel writes them, and the files of this machine.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "document/MemoryRoom.h"

namespace {
void Put(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

const QByteArray kMountinfo = "22 28 0:20 / /sys rw,nosuid,nodev,noexec,relatime shared:7 - sysfs sysfs rw\n"
                              "32 23 0:29 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
                              "33 32 0:30 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n"
                              "36 32 0:33 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
                              "42 32 0:39 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";
}  // namespace

class TestMemoryRoom : public QObject
{
    Q_OBJECT
private slots:
    void memAvailable_data();
    void memAvailable();
    void figures();
    void groups_data();
    void groups();
    void roomUpToTheTop_data();
    void roomUpToTheTop();
    void thisMachine();
};

void TestMemoryRoom::memAvailable_data()
{
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("as the kernel writes it") << QByteArray("MemTotal:       32803732 kB\n"
                                                           "MemFree:         1033444 kB\n"
                                                           "MemAvailable:   22511388 kB\n"
                                                           "Buffers:          651760 kB\n")
                                             << qint64(22511388) * 1024;
    QTest::newRow("first line") << QByteArray("MemAvailable: 4 kB\n") << qint64(4096);
    QTest::newRow("other case is another key")
            << QByteArray("memAvailable:   100 kB\nmemavailable: 7 kB\n") << qint64(-1);
    QTest::newRow("before 3.14: no such line") << QByteArray("MemTotal: 1 kB\nMemFree: 1 kB\n") << qint64(-1);
    QTest::newRow("no figure") << QByteArray("MemAvailable:\n") << qint64(-1);
}

void TestMemoryRoom::memAvailable()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(qint64, bytes);
    QCOMPARE(memAvailableIn(meminfo), bytes);
}

void TestMemoryRoom::figures()
{
    QCOMPARE(programPagesIn("123456 7890 1234 12 0 5678 0\n"), qint64(123456));
    QCOMPARE(programPagesIn(""), qint64(-1));
    const QList<std::pair<QByteArray, qint64>> counts = {
            {"734003200\n", 734003200},                      // v1 and v2
            {"max\n", -1},                                   // v2: no limit
            {"9223372036854771712\n", 9223372036854771712},  // v1: no limit, as a number
            {"", -1},
    };
    for (const auto &[text, count] : counts)
        QCOMPARE(byteCountIn(text), count);
}

void TestMemoryRoom::groups_data()
{
    QTest::addColumn<QByteArray>("cgroup");
    QTest::addColumn<QByteArray>("mountinfo");
    QTest::addColumn<QList<MemoryGroup>>("groups");
    QTest::newRow("v1 beside an empty v2")
            << QByteArray("9:name=systemd:/\n5:devices:/\n4:memory:/process_api/ee40\n1:cpu:/\n0::/\n") << kMountinfo
            << QList<MemoryGroup>{{true, "/sys/fs/cgroup/memory/process_api/ee40", "/sys/fs/cgroup/memory"},
                                  {false, "/sys/fs/cgroup/unified", "/sys/fs/cgroup/unified"}};
    QTest::newRow("v1, memory shared with another controller")
            << QByteArray("4:cpu,memory:/user/1000\n")
            << QByteArray("36 32 0:33 / /sys/fs/cgroup/cpu,memory rw - cgroup cgroup rw,cpu,memory\n")
            << QList<MemoryGroup>{{true, "/sys/fs/cgroup/cpu,memory/user/1000", "/sys/fs/cgroup/cpu,memory"}};
    QTest::newRow("v2 only") << QByteArray("0::/user.slice/user-1000.slice/session-2.scope\n")
                             << QByteArray("29 23 0:26 / /sys/fs/cgroup rw,nosuid shared:4 - cgroup2 cgroup2 "
                                           "rw,nsdelegate,memory_recursiveprot\n")
                             << QList<MemoryGroup>{{false, "/sys/fs/cgroup/user.slice/user-1000.slice/session-2.scope",
                                                    "/sys/fs/cgroup"}};
    QTest::newRow("a container: the mount shows its own group")
            << QByteArray("4:memory:/docker/abc\n")
            << QByteArray("700 690 0:33 /docker/abc /sys/fs/cgroup/memory ro - cgroup cgroup rw,memory\n")
            << QList<MemoryGroup>{{true, "/sys/fs/cgroup/memory", "/sys/fs/cgroup/memory"}};
    QTest::newRow("a group the mount does not show") << QByteArray("4:memory:/elsewhere\n")
                                                     << QByteArray("700 690 0:33 /docker/abc /mnt/mem ro - cgroup "
                                                                   "cgroup rw,memory\n")
                                                     << QList<MemoryGroup>{};
    QTest::newRow("a mount point with a space")
            << QByteArray("0::/g\n") << QByteArray("50 1 0:40 / /mnt/my\\040groups rw - cgroup2 none rw\n")
            << QList<MemoryGroup>{{false, "/mnt/my groups/g", "/mnt/my groups"}};
    QTest::newRow("no memory controller mounted") << QByteArray("4:memory:/a\n")
                                                  << QByteArray("33 32 0:30 / /sys/fs/cgroup/cpu rw - cgroup "
                                                                "cgroup rw,cpu\n")
                                                  << QList<MemoryGroup>{};
}

void TestMemoryRoom::groups()
{
    QFETCH(QByteArray, cgroup);
    QFETCH(QByteArray, mountinfo);
    QFETCH(QList<MemoryGroup>, groups);
    const QList<MemoryGroup> found = memoryGroupsIn(cgroup, mountinfo);
    QCOMPARE(found.size(), groups.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        QCOMPARE(found[i].v1, groups[i].v1);
        QCOMPARE(found[i].folder, groups[i].folder);
        QCOMPARE(found[i].top, groups[i].top);
    }
}

void TestMemoryRoom::roomUpToTheTop_data()
{
    QTest::addColumn<bool>("v1");
    QTest::newRow("v1") << true;
    QTest::newRow("v2") << false;
}

void TestMemoryRoom::roomUpToTheTop()
{
    // A 700 MiB group holding 300 MiB, inside one of 1 GiB holding 800 MiB,
    // under a top without a limit: the parent leaves the least room.
    QFETCH(bool, v1);
    QTemporaryDir dir;
    const QString top = dir.path() + QStringLiteral("/memory");
    const QString parent = top + QStringLiteral("/app");
    const QString group = parent + QStringLiteral("/editor");
    QVERIFY(QDir().mkpath(group));
    const QString limit = v1 ? QStringLiteral("/memory.limit_in_bytes") : QStringLiteral("/memory.max");
    const QString usage = v1 ? QStringLiteral("/memory.usage_in_bytes") : QStringLiteral("/memory.current");
    Put(top + limit, v1 ? "9223372036854771712\n" : "max\n");
    Put(top + usage, "4000000000\n");
    Put(parent + limit, QByteArray::number(qint64(1) << 30) + '\n');
    Put(parent + usage, QByteArray::number(qint64(800) << 20) + '\n');
    Put(group + limit, QByteArray::number(qint64(700) << 20) + '\n');
    Put(group + usage, QByteArray::number(qint64(300) << 20) + '\n');
    QCOMPARE(roomIn(MemoryGroup{v1, group, top}), qint64(224) << 20);
    // Above the top nothing counts; without files nothing limits.
    QCOMPARE(roomIn(MemoryGroup{v1, group, group}), qint64(400) << 20);
    QCOMPARE(roomIn(MemoryGroup{v1, dir.path() + QStringLiteral("/none"), dir.path()}),
             std::numeric_limits<qint64>::max());
}

void TestMemoryRoom::thisMachine()
{
    // The real texts: a kernel that spelled them differently fails here.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    QVERIFY(meminfo.open(QIODevice::ReadOnly));
    QVERIFY(memAvailableIn(meminfo.readAll()) > 0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    QVERIFY(programPagesIn(statm.readAll()) > 0);
    QVERIFY(availableMemory() > 0);
}

QTEST_APPLESS_MAIN(TestMemoryRoom)
#include "tst_memoryroom.moc"
