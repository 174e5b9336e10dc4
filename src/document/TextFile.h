#pragma once

#include <QByteArray>
#include <QString>

#include "document/TextCodec.h"

// Whole text files, read and written in one piece.
enum class ReadFailure {
    None,
    TooLarge,   // memory cannot hold it, or it is larger than the editor takes
    ShortRead,  // the file gave fewer bytes than its length
    Other,      // missing, unreadable, a folder, ...
};

struct ReadResult {
    ReadFailure failure = ReadFailure::None;
    QString error;  // the system's description of an Other failure
    DecodedText decoded;
};

// The largest file the editor opens, in bytes.
constexpr qint64 kMaxDocumentBytes = qint64(256) << 20;

ReadResult ReadTextFile(const QString &path);

// Replaces a file's content with `bytes` so that a failure at any point leaves
// the old file whole: written beside it, synced, then renamed over it. A
// symlink keeps pointing at its target, which receives the text; the mode
// bits stay; a file with several hard links is written in place so that
// every link sees the new text. False with the reason on failure.
bool WriteTextFile(const QString &path, const QByteArray &bytes, QString *error);
