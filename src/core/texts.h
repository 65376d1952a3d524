#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace kovelmar {

namespace xbase {
class TableFile;
}

struct CaptionLanguage {
    QString code; ///< "de"
    QString name; ///< "Deutsch"
};

/// The texts of the language table `kvlang` in the chosen language.
class Texts {
public:
    /// Without a table: every text is its fallback.
    Texts() = default;

    /// The column of `clang`, or the English one where the table has no such column.
    Texts(xbase::TableFile& kvlang, const QString& clang);

    /// The text of an id with "%1", "%2" and "%3" filled in that order. Unless exactly one row has the id it is the
    /// fallback, which the caller passes complete.
    QString intText(int nid, const QString& fallback = {}, const QStringList& insertions = {}) const;

    /// The caption of a label or button: in German always its own.
    QString caption(int nid, const QString& german) const;

    const QString& clang() const { return clang_; }
    QString clanguage() const;

    bool has_table() const { return has_table_; }
    /// The languages that the table's header row names; empty without that row.
    const std::vector<CaptionLanguage>& languages() const { return languages_; }

private:
    bool has_table_ = false;
    QString clang_ = "de";
    QHash<int, QString> texts_;
    std::vector<CaptionLanguage> languages_;
};

} // namespace kovelmar
