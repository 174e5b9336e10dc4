#pragma once

#include <QList>
#include <QPalette>
#include <QRgb>
#include <QStringView>

// Colours the lines of a view. A line is styled from the state the lines
// before it leave (0 at the start of the text), so a view keeps states at
// checkpoints and styles only the lines in sight. Styles only colour and
// mark: they never change how wide a character is, so a view lays a line out
// once and paints the colours over it.
class LineStyler
{
public:
    using State = quint32;

    // A stretch of a line in one colour.
    struct Style
    {
        int start;
        int length;
        QRgb colour;
        bool wave = false;  // a wavy line under it, in its colour
    };

    virtual ~LineStyler() = default;

    // Appends the styles of one line (without its break) that begins in
    // `state`, in order and without overlaps, and returns the state at its
    // end. With `styles` null it only follows the state, which must be fast:
    // it runs over whole files.
    virtual State styleLine(QStringView line, State state, QList<Style> *styles) const = 0;
    // What to show while the pointer rests on the character at `column`;
    // empty for nothing.
    virtual QString toolTip(QStringView line, State state, qsizetype column) const = 0;
    // Colours that read on this palette's text background.
    virtual void usePalette(const QPalette &palette) = 0;
};
