#pragma once

#include <QString>
#include <QValidator>

#include <optional>

namespace kovelmar {

/// What may be typed into a field or a cell.
struct Input {
    enum class Kind { text, capitals, number, date };

    /// At most `length` characters that a table can store; 0 is any length.
    static constexpr Input text(int length = 0) { return {Kind::text, length}; }
    static constexpr Input capitals(int length) { return {Kind::capitals, length}; }
    /// At most `digits` before the decimal comma and `decimals` after it. A typed point becomes the comma.
    static constexpr Input number(int digits, int decimals = 0) { return {Kind::number, digits, decimals}; }
    static constexpr Input signed_number(int digits, int decimals = 0)
    {
        return {Kind::number, digits, decimals, true};
    }
    /// Day.month.year, or nothing.
    static constexpr Input date() { return {Kind::date, 10}; }

    /// Why a finished entry cannot be taken, in words for the director.
    std::optional<QString> complaint(const QString& typed) const;

    Kind kind = Kind::text;
    int length = 0;
    int decimals = 0;
    bool may_be_negative = false;
};

/// Keeps out the keys that can never lead to what an `Input` allows.
class InputValidator : public QValidator {
public:
    State validate(QString& typed, int& position) const override;

    Input input;
};

} // namespace kovelmar
