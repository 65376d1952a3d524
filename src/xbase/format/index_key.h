#pragma once

#include "xbase/schema.h"

#include <QByteArray>

namespace kovelmar::xbase {

class Header;

/// A tag's expression, ready to make keys whose bytes sort in the tag's order.
class IndexKey {
public:
    /// Nothing for an expression beyond what `Tag` describes, or on a field that the table lacks.
    static std::optional<IndexKey> compile(const QString& expression, const Header& header);

    int size() const;
    /// The byte that is left out at the end of a stored key.
    char padding() const;
    bool uses(int field) const;

    /// The keys of all `records`, one after the other.
    QByteArray keys_of(QByteArrayView records, int record_size) const;

private:
    enum class Form { text, upper_text, digits, integer, number };

    struct Term {
        Form form;
        int index;
        Field field;
        int offset;
        int size;
        int decimals = 0;
    };

    static std::optional<Term> compile_term(const QString& text, const Header& header);
    static void write_term(const Term& term, QByteArrayView bytes, char* key);

    std::vector<Term> terms_;
};

} // namespace kovelmar::xbase
