#include "document/TextFile.h"

#include "document/MemoryRoom.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

FileStamp stampFrom(const struct stat &st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
    return stamp;
}

}  // namespace

FileStamp stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileStamp();
    return stampFrom(st);
}

ReadResult readTextFile(const QString &path)
{
    ReadResult result;
    const QFileInfo info(path);
    QFile file(path);
    if (info.exists() && !info.isFile()) {
        // A folder, a pipe or a device: not a document, and a pipe would
        // block the program waiting for a writer.
        result.failure = ReadFailure::Other;
        result.error = info.isDir() ? systemError(EISDIR) : QStringLiteral("It is not a regular file.");
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = ReadFailure::Other;
        result.error = file.errorString();
        return result;
    }
    struct stat st;
    if (::fstat(file.handle(), &st) == 0)
        result.stamp = stampFrom(st);
    const qint64 size = file.size();
    if (size > kMaxDocumentBytes) {
        result.failure = ReadFailure::TooLarge;
        result.error = QStringLiteral("The editor opens files of up to %1 MiB.").arg(kMaxDocumentBytes >> 20);
        return result;
    }
    // Asked before anything is allocated: running out half way through
    // would end the program and take the document on screen with it.
    const qint64 needed = size * kDocumentBytesPerFileByte + kSaveBytes;
    const qint64 available = availableMemory();
    if (needed > available) {
        result.failure = ReadFailure::TooLarge;
        result.error = QStringLiteral("Opening it needs about %1 MiB of memory; %2 MiB are free.")
                               .arg((needed >> 20) + 1)
                               .arg(available >> 20);
        return result;
    }
    try {
        const QByteArray bytes = file.read(size);
        if (file.error() != QFileDevice::NoError) {
            result.failure = ReadFailure::Other;
            result.error = file.errorString();
            return result;
        }
        if (bytes.size() < size) {
            result.failure = ReadFailure::ShortRead;
            result.error = QStringLiteral("The file ended after %1 of its %2 bytes.").arg(bytes.size()).arg(size);
            return result;
        }
        result.decoded = decodeText(bytes);
    } catch (const std::bad_alloc &) {
        const FileStamp stamp = result.stamp;
        result = ReadResult();
        result.failure = ReadFailure::TooLarge;
        result.error = systemError(ENOMEM);
        result.stamp = stamp;
    }
    return result;
}

namespace {
// Where the text goes: through a symlink to its final target.
QString writeTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;  // a dangling link: create its target
}

bool writeAll(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Writes the bytes a source hands it that fall in [from, to) at their own
// offsets in a file; refuses the rest once past `to`. `code` is the reason
// when a write failed.
struct RangeWriter
{
    int fd;
    qint64 from;
    qint64 to;
    qint64 at = 0;  // the offset of the next byte handed in
    int code = 0;

    bool operator()(QByteArrayView piece)
    {
        const qint64 start = std::max(at, from);
        const qint64 end = std::min(at + piece.size(), to);
        if (start < end && !writeAll(fd, piece.data() + (start - at), end - start, start)) {
            code = errno;
            return false;
        }
        at += piece.size();
        return at < to;
    }
};

// Writes a source's bytes [from, to) in place; false with errno set.
bool writeRange(int fd, const ByteSource &source, qint64 from, qint64 to)
{
    if (from >= to)
        return true;
    RangeWriter range{fd, from, to};
    source(std::ref(range));
    errno = range.code;
    return range.code == 0;
}

qint64 sizeOf(const ByteSource &source)
{
    qint64 size = 0;
    source([&size](QByteArrayView piece) {
        size += piece.size();
        return true;
    });
    return size;
}

// Writes over the file itself, for where a rename cannot be used. The space
// for the new text is claimed before any old byte changes, so a full disk or
// a size limit fails with the file as it was.
bool writeReserved(const QString &target, const ByteSource &source, QString *error)
{
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = systemError(errno);
        return false;
    }
    auto fail = [&](int code) {
        ::close(fd);
        *error = systemError(code);
        return false;
    };
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return fail(errno);
    const qint64 oldSize = st.st_size;
    // The old length and time back: the file is as it was, and not taken
    // for changed by another program.
    auto restore = [&] {
        while (::ftruncate(fd, off_t(oldSize)) != 0 && errno == EINTR) {
        }
        const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
        ::futimens(fd, times);
    };
    bool headStarted = false;
    try {
        const qint64 newSize = sizeOf(source);
#ifdef FALLOC_FL_KEEP_SIZE
        if (newSize > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(newSize)) != 0 && errno != EOPNOTSUPP
            && errno != ENOSYS)
            return fail(errno);
#endif
        // The part beyond the old end goes first: should that be refused, the old
        // length comes back and not one old byte has changed.
        if (!writeRange(fd, source, oldSize, newSize)) {
            const int code = errno;
            restore();
            return fail(code);
        }
        headStarted = true;
        if (!writeRange(fd, source, 0, std::min(oldSize, newSize)))
            return fail(errno);
        if (newSize < oldSize && ::ftruncate(fd, off_t(newSize)) != 0)
            return fail(errno);
    } catch (...) {
        if (!headStarted)
            restore();
        ::close(fd);
        throw;
    }
    if (::fdatasync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        *error = systemError(errno);
        return false;
    }
    return true;
}

// A name for a new file beside `target`: the target's own name and a random
// suffix, the name cut short (at a character's start) where the folder takes
// no name that long.
QByteArray besideName(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    QByteArray name = target.mid(slash + 1);
    const long nameMax = ::pathconf(folder.isEmpty() ? "." : folder.constData(), _PC_NAME_MAX);
    const qsizetype room = (nameMax > 0 ? nameMax : 255) - 8;
    if (name.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    const quint32 suffix = QRandomGenerator::system()->generate();
    return folder + name + '.' + QByteArray::number(suffix, 36).rightJustified(7, '0').right(7);
}

// The new text goes to a file of its own beside the target, synced and
// renamed over it: the old file stays whole until the new one is complete.
class BesideFile
{
public:
    // Created as any new file would be (the umask applies); a name taken
    // meanwhile is tried again. On failure handle() is -1, with errno set.
    explicit BesideFile(const QString &target)
        : target_(QFile::encodeName(target))
    {
        for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
            name_ = besideName(target_);
            fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        created_ = fd_ >= 0;
    }
    ~BesideFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (created_ && !renamed_)
            ::unlink(name_.constData());
    }
    Q_DISABLE_COPY_MOVE(BesideFile)

    int handle() const { return fd_; }
    // Synced, closed and renamed over the target; false with errno set.
    bool commit()
    {
        if (::fdatasync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0)
            return false;
        renamed_ = ::rename(name_.constData(), target_.constData()) == 0;
        return renamed_;
    }

private:
    QByteArray target_;
    QByteArray name_;
    int fd_ = -1;
    bool created_ = false;
    bool renamed_ = false;
};
}  // namespace

bool writeTextFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeTextFile(
            path, [&bytes](const ByteSink &sink) { return sink(bytes); }, error);
}

bool writeTextFile(const QString &path, const ByteSource &source, QString *error)
{
    // Past a file-size limit the kernel would end the program, and the
    // document with it; ignored, the write fails with its reason instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const QString target = writeTarget(path);
    struct stat st;
    const bool exists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        *error = systemError(EISDIR);
        return false;
    }
    // Refused for every user, root too: the mode says the file is not to change.
    if (exists && (st.st_mode & 0222) == 0) {
        *error = QStringLiteral("The file is read-only.");
        return false;
    }
    if (exists && ::access(QFile::encodeName(target).constData(), W_OK) != 0) {
        *error = systemError(errno);
        return false;
    }
    if (exists && S_ISREG(st.st_mode) && st.st_nlink > 1)
        return writeReserved(target, source, error);  // a rename would split the links

    BesideFile file(target);
    if (file.handle() < 0) {
        const int code = errno;
        if (exists && S_ISREG(st.st_mode))
            return writeReserved(target, source, error);  // the folder refuses new files
        *error = systemError(code);
        return false;
    }
    if (exists) {
        // The new file takes the old one's place: owner, group and every mode bit.
        // Setting the owner is allowed to fail (only root may give a file away);
        // it goes first because a change of owner clears the set-id bits.
        if (::fchown(file.handle(), st.st_uid, st.st_gid) != 0) {
        }
        ::fchmod(file.handle(), st.st_mode & 07777);
    }
    if (!writeRange(file.handle(), source, 0, std::numeric_limits<qint64>::max()) || !file.commit()) {
        *error = systemError(errno);
        return false;
    }
    return true;
}
