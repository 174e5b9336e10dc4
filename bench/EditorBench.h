#pragma once

#include <QList>
#include <QString>

#include "BenchDocument.h"

// Typing, the caret read-out and the word-wrap switch, ours beside a bare
// QPlainTextEdit holding the same text.
QList<BenchRow> BenchEditing(const QString &label, const QString &text);

// Paste of a 1 MB text at the end and its Undo, then typing with the
// snapshot held; the bare editor does the least the rule needs.
QList<BenchRow> BenchPasteUndo(const QString &label, const QString &text);

// CPU time while the text is merely shown, the caret blinking in it, beside
// a bare editor's; the budget is 50 ms in all.
QList<BenchRow> BenchIdle(const QString &label, const QString &text);

// Resident memory of a process holding the text in the program's window
// ("ours") or in one bare shown QPlainTextEdit ("bare"), in MiB.
// The text is taken over, so that only the editor's copy counts.
double ResidentWithDocument(const QString &which, QString text);
