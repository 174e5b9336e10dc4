#pragma once

#include <QColor>
#include <array>

#include "syntax/CfmlLexer.h"
#include "text/LineStyler.h"

// CFML colouring for the editor views: the lexer's kinds as colours that
// read on a light or a dark text background, names ColdFusion 7 lacks marked
// with a wavy underline, and the catalog's syntax and summary as tooltips.
class CfmlStyler : public LineStyler
{
public:
    explicit CfmlStyler(const Cf7Names &names = Cf7Names::shipped());

    State styleLine(QStringView line, State state, QList<Style> *styles) const override;
    // The lexer's spans of a line, as styleLine colours them.
    State spansOf(QStringView line, State state, QList<Cfml::Span> *spans) const;
    // The functions the document defines (Cfml::definedNames), whose calls are never marked;
    // returns whether they changed, so that the views style their lines again.
    bool setDefinedNames(QSet<QString> names);
    QString toolTip(QStringView line, State state, qsizetype column) const override;
    void usePalette(const QPalette &palette) override;

    // A background darker than mid-grey takes the dark set of colours.
    static bool isDark(const QColor &background);
    static QColor colourOf(Cfml::Kind kind, bool dark);
    // The kind's name, as the lexer tool reports it ("cfTag", "string", ...).
    static QString nameOf(Cfml::Kind kind);
    // Whether a span of the kind is marked as something ColdFusion 7 lacks.
    static bool isMark(Cfml::Kind kind);
    static constexpr int kKinds = int(Cfml::Kind::UnknownKeyword) + 1;

private:
    const Cf7Names &names_;
    Cfml::Lexer lexer_;
    QSet<QString> defined_;  // read only where spans are made, on the views' thread
    std::array<QRgb, kKinds> colours_ = {};
};
