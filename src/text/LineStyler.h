#pragma once

#include <QList>
#include <QPalette>
#include <QStringView>
#include <QTextLayout>

// Colours the lines of a view. A line is styled from the state the lines
// before it leave (0 at the start of the text), so a view keeps states at
// checkpoints and styles only the lines in sight. Formats only colour and
// mark: they never change how wide a character is.
class LineStyler
{
public:
    using State = quint32;

    virtual ~LineStyler() = default;

    // Appends the formats of one line (without its break) that begins in
    // `state` and returns the state at its end. With `formats` null it only
    // follows the state, which must be fast: it runs over whole files.
    virtual State styleLine(QStringView line, State state, QList<QTextLayout::FormatRange> *formats) const = 0;
    // What to show while the pointer rests on the character at `column`;
    // empty for nothing.
    virtual QString toolTip(QStringView line, State state, qsizetype column) const = 0;
    // Colours that read on this palette's text background.
    virtual void usePalette(const QPalette &palette) = 0;
};
