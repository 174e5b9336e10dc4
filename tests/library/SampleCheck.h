#pragma once

#include <QStringList>

// Checks a sample library tree against the catalog of tags and functions;
// returns one line per problem, each naming the file (empty: all well).
QStringList CheckLibrary(const QString &root, const QString &catalogPath);

// The problems of one sample's text (comments, paired tags, its own name, and
// habits a sample must not teach), those of a place naming its line.
// `name` is the tag or function it shows; empty for the larger examples.
QStringList CheckSampleText(const QString &text, const QString &name);

// The problems of one reference file's entries (a syntax line, then indented
// description lines), each naming its line.
QStringList checkReferenceText(const QString &text);
