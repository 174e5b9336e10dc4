#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {
// Liberation Sans (fonts-liberation2) has Arial's widths, so captions take the
// room the layout was drawn for. DejaVu Sans Mono (fonts-dejavu-core) is fixed
// pitch and covers far more of Unicode than a document is likely to need.
const char *const kSansFace = "Liberation Sans";
const char *const kFixedFace = "DejaVu Sans Mono";

bool installed(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QFont fixedPitchFont()
{
    QFont font = installed(QLatin1String(kFixedFace)) ? QFont(QLatin1String(kFixedFace))
                                                      : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}
}  // namespace

QFont resolveFont(const QString &face, double pointSize)
{
    const bool fixed = face.compare(QLatin1String("Fixedsys"), Qt::CaseInsensitive) == 0;
    QFont font;
    if (installed(face)) {
        font = QFont(face);
    } else if (fixed) {
        font = fixedPitchFont();
    } else {
        font = installed(QLatin1String(kSansFace)) ? QFont(QLatin1String(kSansFace)) : QFont(face);
        font.setStyleHint(QFont::SansSerif);
        // A heavy display face keeps its look through a black-weight sans.
        if (face.contains(QLatin1String("Black"), Qt::CaseInsensitive))
            font.setWeight(QFont::Black);
    }
    if (fixed) {
        // A fixed-pitch face has nothing to shape in Latin text; skipping it
        // keeps very long lines quick to lay out.
        font.setStyleStrategy(QFont::PreferNoShaping);
    } else {
        // Whole-pixel advances, as on the desktop the layout was drawn for:
        // fractional ones make each caption a pixel or two wider.
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    font.setPointSizeF(pointSize);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
