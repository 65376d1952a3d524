/*
 * Reads the texts of one language from the table into a hash when the object is constructed, so
 * that later lookups need no file. The same pass finds the header row, which names the languages
 * on offer. Lookups fall back to what the caller passes.
 */
#include "core/texts.h"

#include "xbase/table_file.h"

#include <QSet>

#include <algorithm>

namespace kovelmar {
namespace {

constexpr int header_nid = 9999;
constexpr QLatin1StringView column_prefix("cstring_");

// A memo column "cstring_de" whose header text begins with the line "Deutsch" gives {"de",
// "Deutsch"}.
std::vector<CaptionLanguage> languages_of(const xbase::TableFile& kvlang, int header)
{
    std::vector<CaptionLanguage> languages;
    for (const xbase::Field& field : kvlang.schema().fields) {
        if (field.type == xbase::FieldType::memo && field.name.startsWith(column_prefix)) {
            // Turning each '\r' into '\n' lets the first line end at any kind of line break.
            const QString lines = kvlang.value(header, field.name).toString().replace('\r', '\n');
            languages.push_back({field.name.sliced(column_prefix.size()), lines.section('\n', 0, 0).trimmed()});
        }
    }
    return languages;
}

} // namespace

Texts::Texts(xbase::TableFile& kvlang, const QString& clang) : has_table_(true), clang_(clang.trimmed().toLower())
{
    const xbase::Schema& schema = kvlang.schema();
    auto column = schema.index_of(column_prefix + clang_);
    // If the English column is missing too, `texts_` stays empty and lookups give their fallbacks,
    // though `clang_` is "en".
    if (!column || schema.fields[*column].type != xbase::FieldType::memo) {
        clang_ = "en";
        column = schema.index_of(column_prefix + clang_);
    }

    QSet<int> seen;
    for (const int recno : kvlang.recnos()) {
        const int nid = kvlang.value(recno, "nid").toInt();
        if (nid == header_nid)
            languages_ = languages_of(kvlang, recno);
        // An id that occurs twice is ambiguous and loses its text. `seen` is kept apart from
        // `texts_` so that a third row cannot bring it back.
        if (seen.contains(nid))
            texts_.remove(nid);
        else if (nid > 0 && column)
            texts_.insert(nid, kvlang.value(recno, *column).toString().replace("\r\n", "\n"));
        seen.insert(nid);
    }
}

QString Texts::intText(int nid, const QString& fallback, const QStringList& insertions) const
{
    if (!texts_.contains(nid))
        return fallback.isEmpty() ? "Textstring not found" : fallback;
    QString text = texts_.value(nid);
    for (int i = 0; i < insertions.size(); ++i)
        text.replace('%' + QString::number(i + 1), insertions[i]);
    return text;
}

QString Texts::caption(int nid, const QString& german) const
{
    // German captions ignore the table, even where it has a text for the id.
    return clang_ == "de" ? german : texts_.value(nid, german);
}

QString Texts::clanguage() const
{
    // Without a header row nothing is found, and the answer is "Deutsch" whatever `clang_` is.
    const auto found = std::ranges::find(languages_, clang_, &CaptionLanguage::code);
    return found == languages_.end() ? "Deutsch" : found->name;
}

} // namespace kovelmar
