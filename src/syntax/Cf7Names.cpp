#include "syntax/Cf7Names.h"

#include <QFile>
#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace {
// Built-ins that later versions added; a CF7 page that calls one fails.
constexpr std::array kLaterFunctions = {
        // ColdFusion 8
        u"AjaxLink", u"AjaxOnLoad", u"ArrayIsDefined", u"DeserializeJSON", u"DotNetToCFType", u"FileClose", u"FileCopy",
        u"FileDelete", u"FileIsEOF", u"FileMove", u"FileOpen", u"FileRead", u"FileReadBinary", u"FileReadLine",
        u"FileSetAccessMode", u"FileSetAttribute", u"FileSetLastModified", u"FileWrite", u"FileWriteLine",
        u"GetFileInfo", u"GetPrinterInfo", u"GetReadableImageFormats", u"GetWriteableImageFormats", u"ImageCrop",
        u"ImageDrawText", u"ImageGetBlob", u"ImageInfo", u"ImageNew", u"ImageRead", u"ImageResize", u"ImageRotate",
        u"ImageScaleToFit", u"ImageWrite", u"IsDDX", u"IsImage", u"IsImageFile", u"IsInstanceOf", u"IsJSON",
        u"IsPDFFile", u"IsPDFObject", u"QueryConvertForGrid", u"REMatch", u"REMatchNoCase", u"SerializeJSON",
        u"VerifyClient",
        // ColdFusion 9
        u"ApplicationStop", u"ArrayContains", u"ArrayDelete", u"ArrayFind", u"ArrayFindNoCase", u"CacheGet",
        u"CacheGetAllIds", u"CacheGetMetadata", u"CacheGetProperties", u"CachePut", u"CacheRemove",
        u"CacheSetProperties", u"DirectoryCreate", u"DirectoryDelete", u"DirectoryList", u"DirectoryRename",
        u"EntityDelete", u"EntityLoad", u"EntityLoadByExample", u"EntityLoadByPK", u"EntityMerge", u"EntityNew",
        u"EntityReload", u"EntitySave", u"EntityToQuery", u"GetFunctionCalledName", u"GetVFSMetaData", u"IsIPv6",
        u"IsNull", u"IsSpreadsheetFile", u"IsSpreadsheetObject", u"Location", u"ObjectEquals", u"ObjectLoad",
        u"ObjectSave", u"ORMClearSession", u"ORMCloseSession", u"ORMEvictCollection", u"ORMEvictEntity",
        u"ORMEvictQueries", u"ORMExecuteQuery", u"ORMFlush", u"ORMGetSession", u"ORMGetSessionFactory", u"ORMReload",
        u"SpreadsheetAddRow", u"SpreadsheetNew", u"SpreadsheetRead", u"SpreadsheetWrite", u"Throw", u"Trace",
        u"WriteDump", u"WriteLog",
        // ColdFusion 10
        u"ArrayEach", u"ArrayFilter", u"ArraySlice", u"CallStackDump", u"CallStackGet", u"Canonicalize",
        u"CSRFGenerateToken", u"CSRFVerifyToken", u"DateTimeFormat", u"EncodeForCSS", u"EncodeForHTML",
        u"EncodeForHTMLAttribute", u"EncodeForJavaScript", u"EncodeForURL", u"EncodeForXML", u"FileUpload",
        u"FileUploadAll", u"GetApplicationMetadata", u"HMac", u"Invoke", u"IsClosure", u"ListRemoveDuplicates",
        u"REEscape", u"ReplaceListNoCase", u"SessionInvalidate", u"SessionRotate", u"StructEach", u"StructFilter",
        // ColdFusion 11 and later
        u"ArrayMap", u"ArrayReduce", u"DecodeForHTML", u"DecodeFromURL", u"GetSafeHTML", u"IsSafeHTML", u"ListMap",
        u"ListReduce", u"LSDateTimeFormat", u"QueryEach", u"QueryExecute", u"QueryFilter", u"QueryGetRow", u"QueryMap",
        u"QueryReduce", u"QuerySort", u"StructMap", u"StructReduce"};

bool lessNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

char16_t fold(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    return c.toLower().unicode();
}

QString folded(QStringView name)
{
    QString key(name.size(), Qt::Uninitialized);
    std::transform(name.begin(), name.end(), key.begin(), [](QChar c) { return QChar(fold(c)); });
    return key;
}

constexpr quint32 kHashSeed = 2166136261U;

quint32 hashStep(quint32 hash, char16_t c)
{
    return (hash ^ c) * 16777619U;
}

bool equalNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

const Cf7Names &Cf7Names::shipped()
{
    static const Cf7Names names = [] {
        QFile file(QStringLiteral(":/cf7-catalog.tsv"));
        return Cf7Names(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return names;
}

Cf7Names::Cf7Names(const QByteArray &tsv)
{
    const QList<QByteArray> lines = tsv.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const QList<QByteArray> cells = line.split('\t');
        if (cells.size() < 2 || cells[1].isEmpty())
            continue;
        Cf7Entry entry{QString::fromUtf8(cells[1]), QString::fromUtf8(cells.value(2)),
                       QString::fromUtf8(cells.value(3)), QString::fromUtf8(cells.value(4))};
        if (cells[0] == "tag")
            tags_.append(std::move(entry));
        else if (cells[0] == "function")
            functions_.append(std::move(entry));
    }
    const auto byKey = [](const Cf7Entry &a, const Cf7Entry &b) { return folded(a.name) < folded(b.name); };
    std::sort(tags_.begin(), tags_.end(), byKey);
    std::sort(functions_.begin(), functions_.end(), byKey);
    tagIndex_.build(tags_);
    functionIndex_.build(functions_);
}

void Cf7Names::Index::build(const QList<Cf7Entry> &entries)
{
    keys.clear();
    for (const Cf7Entry &e : entries)
        keys.append(folded(e.name));
    qsizetype size = 16;
    while (size < 2 * keys.size())
        size *= 2;
    table = QList<int>(size, -1);
    for (int k = 0; k < keys.size(); ++k) {
        quint32 hash = kHashSeed;
        for (const QChar c : std::as_const(keys[k]))
            hash = hashStep(hash, c.unicode());
        qsizetype slot = hash & (size - 1);
        while (table[slot] >= 0)
            slot = (slot + 1) & (size - 1);
        table[slot] = k;
    }
}

// The entry whose key is prefix + name folded, or -1.
qsizetype Cf7Names::Index::find(QStringView name, QStringView prefix) const
{
    QVarLengthArray<char16_t, 64> key;
    quint32 hash = kHashSeed;
    for (const QStringView part : {prefix, name}) {
        for (const QChar c : part) {
            key.append(fold(c));
            hash = hashStep(hash, key.back());
        }
    }
    const qsizetype mask = table.size() - 1;
    for (qsizetype slot = hash & mask; table[slot] >= 0; slot = (slot + 1) & mask) {
        const QString &candidate = keys[table[slot]];
        if (candidate.size() == key.size() && std::equal(key.begin(), key.end(), candidate.utf16()))
            return table[slot];
    }
    return -1;
}

const Cf7Entry *Cf7Names::tag(QStringView name) const
{
    if (const Cf7Entry *found = entry(tags_, tagIndex_.find(name)))
        return found;
    if (name.isEmpty() || name.startsWith(u"cf", Qt::CaseInsensitive))
        return nullptr;
    return entry(tags_, tagIndex_.find(name, u"cf"));
}

const Cf7Entry *Cf7Names::function(QStringView name) const
{
    return entry(functions_, functionIndex_.find(name));
}

bool Cf7Names::isLaterFunction(QStringView name)
{
    static const QList<QStringView> sorted = [] {
        QList<QStringView> names(kLaterFunctions.begin(), kLaterFunctions.end());
        std::sort(names.begin(), names.end(), lessNoCase);
        return names;
    }();
    const auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), name, lessNoCase);
    return it != sorted.cend() && equalNoCase(*it, name);
}
