#include "document/MemoryRoom.h"

#include <QFile>
#include <algorithm>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max();

// The first figure of a text, or after a line's key; -1 when there is none.
qint64 firstNumber(QByteArrayView text)
{
    text = text.trimmed();
    const qsizetype end =
            std::find_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }) - text.begin();
    bool ok = false;
    const qint64 n = text.first(end).toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A path field of mountinfo, whose space, tab, newline and backslash are
// written as octal escapes.
QString unescaped(QByteArrayView field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.sliced(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

bool listHas(QByteArrayView list, QByteArrayView item)
{
    for (const QByteArrayView part : QByteArray(list.toByteArray()).split(','))
        if (part == item)
            return true;
    return false;
}
}  // namespace

qint64 memAvailableIn(QByteArrayView meminfo)
{
    for (const QByteArray &line : meminfo.toByteArray().split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const qint64 kib = firstNumber(QByteArrayView(line).sliced(13));
        return kib < 0 ? -1 : kib * 1024;
    }
    return -1;
}

qint64 programPagesIn(QByteArrayView statm)
{
    return firstNumber(statm);
}

qint64 byteCountIn(QByteArrayView text)
{
    return firstNumber(text);
}

QList<MemoryGroup> memoryGroupsIn(QByteArrayView cgroup, QByteArrayView mountinfo)
{
    struct Mount
    {
        QString root;
        QString point;
    };
    Mount unified, memory;
    for (const QByteArray &line : mountinfo.toByteArray().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (dash < 6 || dash + 3 > fields.size())
            continue;
        const Mount mount{unescaped(fields[3]), unescaped(fields[4])};
        if (fields[dash + 1] == "cgroup2" && unified.point.isEmpty())
            unified = mount;
        else if (fields[dash + 1] == "cgroup" && listHas(fields[dash + 3], "memory") && memory.point.isEmpty())
            memory = mount;
    }
    QList<MemoryGroup> groups;
    for (const QByteArray &line : cgroup.toByteArray().split('\n')) {
        const qsizetype first = line.indexOf(':');
        const qsizetype second = line.indexOf(':', first + 1);
        if (first < 0 || second < 0)
            continue;
        const bool v2 = line.first(first) == "0" && second == first + 1;
        const bool v1 = listHas(QByteArrayView(line).sliced(first + 1, second - first - 1), "memory");
        const Mount &mount = v2 ? unified : memory;
        if ((!v1 && !v2) || mount.point.isEmpty())
            continue;
        // The path is the group's place in the whole hierarchy; the mount
        // shows it from its root down.
        const QString path = QFile::decodeName(line.sliced(second + 1));
        QString below;
        if (mount.root == QLatin1String("/"))
            below = path;
        else if (path == mount.root || path.startsWith(mount.root + QLatin1Char('/')))
            below = path.mid(mount.root.size());
        else
            continue;  // outside what this mount shows
        if (below == QLatin1String("/"))
            below.clear();
        groups.append(MemoryGroup{v1, mount.point + below, mount.point});
    }
    return groups;
}

qint64 roomIn(const MemoryGroup &group)
{
    const QString limitFile = group.v1 ? QStringLiteral("/memory.limit_in_bytes") : QStringLiteral("/memory.max");
    const QString usageFile = group.v1 ? QStringLiteral("/memory.usage_in_bytes") : QStringLiteral("/memory.current");
    qint64 room = kNoLimit;
    // Every level up to the top can hold a limit of its own.
    for (QString folder = group.folder; folder.startsWith(group.top);
         folder = folder.left(folder.lastIndexOf(QLatin1Char('/')))) {
        const qint64 limit = byteCountIn(readAll(folder + limitFile));
        const qint64 usage = byteCountIn(readAll(folder + usageFile));
        if (limit >= 0 && usage >= 0)
            room = std::min(room, limit - usage);
        if (folder.size() <= group.top.size())
            break;
    }
    return room;
}

namespace {
qint64 addressSpaceRoom()
{
    rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kNoLimit;
    const qint64 pages = programPagesIn(readAll(QStringLiteral("/proc/self/statm")));
    const qint64 used = pages < 0 ? 0 : pages * ::sysconf(_SC_PAGESIZE);
    return qint64(limit.rlim_cur) - used;
}
}  // namespace

qint64 availableMemory()
{
    qint64 room = addressSpaceRoom();
    const QList<MemoryGroup> groups = memoryGroupsIn(readAll(QStringLiteral("/proc/self/cgroup")),
                                                     readAll(QStringLiteral("/proc/self/mountinfo")));
    for (const MemoryGroup &group : groups)
        room = std::min(room, roomIn(group));
    const qint64 available = memAvailableIn(readAll(QStringLiteral("/proc/meminfo")));
    if (available >= 0)
        room = std::min(room, available);
    return std::max<qint64>(0, room);
}
