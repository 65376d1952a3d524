#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace kovelmar::xbase {

/// A file may hold fields with other letters. They read as null and their bytes are kept.
enum class FieldType : char {
    character = 'C', ///< QString, without the blanks at its end.
    numeric = 'N',   ///< double; null when blank.
    integer = 'I',   ///< int
    logical = 'L',   ///< bool
    date = 'D',      ///< QDate; invalid when blank.
    datetime = 'T',  ///< QDateTime; invalid when blank.
    memo = 'M',      ///< QString of any length.
};

struct Field {
    /// At most ten characters, in lower case.
    QString name;
    FieldType type = FieldType::character;
    /// Needed for texts and numbers only.
    int width = 0;
    int decimals = 0;

    /// Whether the field can hold `value`: a text uncut and with all its characters, a number but for its decimals.
    bool fits(const QVariant& value) const;

    bool operator==(const Field&) const = default;
};

/// An order in the index file, which is kept for other programs.
struct Tag {
    QString name;
    /// One field, or texts joined by "+": a text field, UPPER(field), DTOS(field), STR(field[,width[,decimals]]).
    QString expression;
    bool descending = false;

    bool operator==(const Tag&) const = default;
};

/// What a table is made of. Names are looked up without regard to case.
struct Schema {
    std::vector<Field> fields;
    std::vector<Tag> tags;

    std::optional<int> index_of(const QString& field) const;
    bool has_tag(const QString& name) const;

    /// The same without the fields named.
    Schema without(const QStringList& names) const;
};

} // namespace kovelmar::xbase
