#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// One row of the ColdFusion 7 catalog: a tag ("cfoutput") or a function ("ArrayAppend").
struct Cf7Entry
{
    QString name;
    QString category;
    QString syntax;
    QString summary;
};

// The tags and functions ColdFusion 7 has, read from the catalog (tab-separated: kind, name,
// category, syntax, summary; rows of another kind, such as a header, are skipped). Lookups
// ignore case.
class Cf7Names
{
public:
    static const Cf7Names &shipped();  // the compiled-in catalog, loaded once
    explicit Cf7Names(const QByteArray &tsv);

    // "cfoutput", "CFOUTPUT" or "output": the tag as the catalog names it.
    const Cf7Entry *tag(QStringView name) const;
    const Cf7Entry *function(QStringView name) const;
    // A built-in function of a later ColdFusion (ArrayContains, SerializeJSON, FileRead, ...).
    static bool isLaterFunction(QStringView name);

    // Sorted by name, ignoring case.
    const QList<Cf7Entry> &tags() const { return tags_; }
    const QList<Cf7Entry> &functions() const { return functions_; }

private:
    // The entries' names in lower case under a hash table: the lexer looks up every <cf...> tag
    // it meets, so a lookup folds and hashes the name in one pass and mostly compares it once.
    struct Index
    {
        QList<QString> keys;  // in the order of the entries
        QList<int> table;     // open addressing over keys; -1 is free
        void build(const QList<Cf7Entry> &entries);
        qsizetype find(QStringView name, QStringView prefix = {}) const;
    };
    static const Cf7Entry *entry(const QList<Cf7Entry> &entries, qsizetype k) { return k < 0 ? nullptr : &entries[k]; }

    QList<Cf7Entry> tags_;
    QList<Cf7Entry> functions_;
    Index tagIndex_;
    Index functionIndex_;
};
