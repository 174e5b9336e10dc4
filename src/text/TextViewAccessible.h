#pragma once

#include <QtGlobal>

class TextView;

// Screen readers read a TextView through Qt's accessible text interface:
// its text, lines, selection and caret, by offsets the buffer answers in
// O(log n).
void installTextViewAccessibility();
void notifyTextViewCaret(TextView *view, qsizetype caret);
void notifyTextViewChange(TextView *view, qsizetype from, qsizetype removed, qsizetype added);
