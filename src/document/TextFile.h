#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "document/TextCodec.h"

// Whole text files, read and written in one piece.
enum class ReadFailure {
    None,
    TooLarge,   // memory cannot hold it, or it is larger than the editor takes
    ShortRead,  // the file gave fewer bytes than its length
    Other,      // missing, unreadable, a folder, ...
};

// What tells one version of a file on disk from another: a program that
// rewrites or replaces the file changes at least one of these. The status
// change time is the one no program can set back.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file a path leads to (through symlinks).
FileStamp stampOf(const QString &path);

struct ReadResult
{
    ReadFailure failure = ReadFailure::None;
    QString error;  // the system's description of the failure, when there is one
    DecodedText decoded;
    FileStamp stamp;  // of the file as it was read
};

// The largest file the editor opens, in bytes.
constexpr qint64 kMaxDocumentBytes = qint64(256) << 20;

// What an open document costs per byte of its file at the peak of opening:
// the bytes, the decoded text, and the editor's copy with its layout.
constexpr qint64 kDocumentBytesPerFileByte = 6;
// What saving it takes beside: the encoder's buffers, whatever its size.
constexpr qint64 kSaveBytes = TextEncoder::kBufferBytes;

ReadResult readTextFile(const QString &path);

// Hands the bytes of a file to a sink piece by piece, the same bytes on
// every call; false when the sink refused one.
using ByteSource = std::function<bool(const ByteSink &)>;

// Replaces a file's content with the source's bytes so that a failure leaves
// the old file whole. Usually written beside it, synced, then renamed over
// it, with the old file's owner, group and mode. A file with several hard
// links, or in a folder that refuses new files, is written in place, but only
// once the space for the new text is reserved. A symlink keeps pointing at its
// target, which receives the text. A file without any write bit is refused.
// False with the reason on failure. Whatever the source throws leaves the
// old file whole and nothing beside it.
bool writeTextFile(const QString &path, const ByteSource &source, QString *error);
bool writeTextFile(const QString &path, const QByteArray &bytes, QString *error);
