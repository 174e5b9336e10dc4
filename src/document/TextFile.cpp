#include "document/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <new>

#include <sys/stat.h>

ReadResult ReadTextFile(const QString &path)
{
    ReadResult result;
    const QFileInfo info(path);
    QFile file(path);
    if (info.exists() && !info.isFile()) {
        // A folder, a pipe or a device: not a document, and a pipe would
        // block the program waiting for a writer.
        result.failure = ReadFailure::Other;
        result.error = QStringLiteral("It is not a regular file.");
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = ReadFailure::Other;
        result.error = file.errorString();
        return result;
    }
    const qint64 size = file.size();
    if (size > kMaxDocumentBytes) {
        result.failure = ReadFailure::TooLarge;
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
            return result;
        }
        result.decoded = DecodeText(bytes);
    } catch (const std::bad_alloc &) {
        result = ReadResult();
        result.failure = ReadFailure::TooLarge;
    }
    return result;
}

namespace {
// Where the text goes: through a symlink to its final target.
QString Target(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;  // a dangling link: create its target
}

bool HasOtherHardLinks(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
}

bool WriteInPlace(const QString &target, const QByteArray &bytes, QString *error)
{
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
}  // namespace

bool WriteTextFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString target = Target(path);
    const QFileInfo info(target);
    if (info.isDir()) {
        *error = QStringLiteral("It is a folder.");
        return false;
    }
    if (info.exists() && !info.isWritable()) {
        *error = QStringLiteral("The file is read-only.");
        return false;
    }
    if (HasOtherHardLinks(target))
        return WriteInPlace(target, bytes, error);

    const QFileDevice::Permissions permissions = info.exists() ? info.permissions() : QFileDevice::Permissions();
    QSaveFile file(target);
    file.setDirectWriteFallback(true);  // a folder that refuses new files
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    if (permissions)
        QFile::setPermissions(target, permissions);
    return true;
}
