#include "text/TextDocument.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
bool breaksLine(char16_t u)
{
    return u == u'\r' || u == 0x2029 || (u & 0xFFFE) == 0xFDD0;
}

bool breaksLine(QChar c)
{
    return breaksLine(c.unicode());
}

// Lines are separated by '\n' alone: CR LF, a lone CR, U+2029 and the two
// frame marks a rich-text document would break at become '\n'. Text that has
// none of them is used as it is.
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
        storage.append(breaksLine(*it) ? QLatin1Char('\n') : *it);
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
    const __m128i paragraph = _mm_set1_epi16(0x2029);
    const __m128i noncharacter = _mm_set1_epi16(short(0xFDD0));
    const __m128i lowBitOff = _mm_set1_epi16(short(0xFFFE));
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, paragraph)),
                                         _mm_cmpeq_epi16(_mm_and_si128(v, lowBitOff), noncharacter));
        if (_mm_movemask_epi8(hit))
            break;
    }
#endif
    while (i < size && !breaksLine(chars[i]))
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
