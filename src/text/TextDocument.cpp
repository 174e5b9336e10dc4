#include "text/TextDocument.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Lines are separated by '\n' alone: CR LF and a lone CR become '\n'. Any
// other character, U+2029 and the noncharacters U+FDD0 and U+FDD1 included,
// is kept as it is. Text without a CR is used as it is.
QStringView plainBreaks(QStringView text, QString &storage)
{
    const qsizetype at = TextDocument::firstForeignBreak(text);
    if (at == text.size())
        return text;
    const auto first = text.begin() + at;
    storage.reserve(text.size());
    storage.append(text.first(first - text.begin()));
    for (auto it = first; it != text.end(); ++it) {
        if (*it == QLatin1Char('\r') && it + 1 != text.end() && it[1] == QLatin1Char('\n'))
            continue;  // the '\n' of the pair follows
        storage.append(*it == QLatin1Char('\r') ? QLatin1Char('\n') : *it);
    }
    return storage;
}
}  // namespace

qsizetype TextDocument::firstForeignBreak(QStringView text)
{
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight characters at a time: a large text is looked through at memory speed.
    const __m128i cr = _mm_set1_epi16(0x000D);
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(v, cr)))
            break;
    }
#endif
    while (i < size && chars[i] != u'\r')
        ++i;
    return i;
}

QString TextDocument::withPlainBreaks(const QString &text)
{
    QString storage;
    const QStringView plain = plainBreaks(text, storage);
    return plain.data() == text.constData() ? text : storage;
}

TextBuffer::Snapshot TextDocument::replaced(const TextBuffer::Snapshot &text, qsizetype from, qsizetype removed,
                                            QStringView with)
{
    QString storage;
    TextBuffer edited;
    edited.setText(text);
    edited.replace(from, removed, plainBreaks(with, storage));
    return edited.snapshot();
}

TextDocument::TextDocument(QObject *parent)
    : QObject(parent)
{}

void TextDocument::replace(qsizetype from, qsizetype removed, QStringView text, QObject *editor)
{
    const qsizetype total = buffer_.length();
    from = qBound<qsizetype>(0, from, total);
    removed = qBound<qsizetype>(0, removed, total - from);
    if (removed == 0 && text.isEmpty())
        return;
    QString storage;
    text = plainBreaks(text, storage);
    buffer_.replace(from, removed, text);
    ++revision_;
    emit contentsChange(from, removed, text.size(), editor);
}

void TextDocument::setText(QStringView text, QObject *editor)
{
    const qsizetype old = buffer_.length();
    QString storage;
    text = plainBreaks(text, storage);
    buffer_.setText(text);
    ++revision_;
    emit contentsChange(0, old, text.size(), editor);
}

void TextDocument::setText(const TextBuffer::Snapshot &text, QObject *editor)
{
    const qsizetype old = buffer_.length();
    buffer_.setText(text);
    ++revision_;
    emit contentsChange(0, old, text.length(), editor);
}
