#include "app/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

QFont ResolveFont(const QString &face, double pointSize)
{
    QFont font;
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive)) {
        font = QFont(face);
    } else if (face.compare(QLatin1String("Fixedsys"), Qt::CaseInsensitive) == 0) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // A fixed-pitch face has nothing to shape in Latin text; skipping it
        // keeps very long lines quick to lay out.
        font.setStyleStrategy(QFont::PreferNoShaping);
    } else {
        font = QFont(face);
        font.setStyleHint(QFont::SansSerif);
        // A heavy display face keeps its look through a black-weight sans.
        if (face.contains(QLatin1String("Black"), Qt::CaseInsensitive))
            font.setWeight(QFont::Black);
        // Let fontconfig pick its Arial substitute; fall back to the default sans.
        if (!QFontInfo(font).exactMatch() && QFontInfo(font).fixedPitch())
            font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }
    font.setPointSizeF(pointSize);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
