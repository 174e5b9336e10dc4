#pragma once

#include <QString>

class TextView;

// Screen readers read a TextView through Qt's accessible text interface:
// its text, lines, selection and caret, by offsets the buffer answers in
// O(log n).
void installTextViewAccessibility();
void notifyTextViewCaret(TextView *view, qsizetype caret);
void notifyTextViewSelection(TextView *view, qsizetype anchor, qsizetype position);
// `removed` is the text the change took away, `added` how much it put in its place.
void notifyTextViewChange(TextView *view, qsizetype from, const QString &removed, qsizetype added);
