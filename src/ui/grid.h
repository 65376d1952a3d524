#pragma once

#include "core/formats.h"
#include "ui/meingrid.h"

#include <algorithm>

namespace kovelmar {

/// A grid over a vector of rows:
///
///     grid_.set_key(&Player::id);
///     grid_.set_columns({
///         {.header = "Name", .width = 160, .text = &Player::name, .grows = true},
///         {.header = "Nr.", .width = 40, .text = number_text(&Player::number), .align = Qt::AlignRight},
///     });
///     grid_.set_rows(players.all());
template <typename Row>
class Grid : public meingrid {
public:
    using Column = GridColumn<Row>;
    using meingrid::meingrid;

    void set_columns(const std::vector<Column>& columns)
    {
        std::vector<GridModel::Column> positional;
        for (const Column& column : columns)
            positional.push_back(by_position(column));
        set_positional_columns(std::move(positional));
    }

    /// What identifies a row. Without a key its position does.
    void set_key(std::function<qint64(const Row&)> key) { key_ = std::move(key); }

    /// Shows other rows. The current cell, the scroll position and an open editor stay with their row.
    void set_rows(std::vector<Row> rows)
    {
        const std::vector<Row> before = std::exchange(rows_, std::move(rows));
        const int count = static_cast<int>(rows_.size());
        rows_replaced(count, [&](int old) {
            if (old >= std::ssize(before))
                return -1;
            if (old < count && (!key_ || key_(rows_[old]) == key_(before[old])))
                return old;
            return key_ ? position_of(key_(before[old])) : -1;
        });
    }

    const std::vector<Row>& rows() const { return rows_; }

    /// A copy of the current row, which outlasts a refresh.
    std::optional<Row> current() const
    {
        const int row = current_row();
        return row >= 0 && row < std::ssize(rows_) ? std::optional(rows_[row]) : std::nullopt;
    }

    /// The position of the row with this key, or -1.
    int position_of(qint64 key) const
    {
        const auto found = std::ranges::find(rows_, key, std::cref(key_));
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }

private:
    template <typename Result>
    std::function<Result(const int&)> reading(const std::function<Result(const Row&)>& function)
    {
        if (!function)
            return {};
        return [this, function](int row) { return function(rows_.at(row)); };
    }

    template <typename Result, typename... Rest>
    std::function<Result(const int&, Rest...)> changing(const std::function<Result(const Row&, Rest...)>& function)
    {
        if (!function)
            return {};
        return [this, function](int row, Rest... rest) { return function(Row(rows_.at(row)), rest...); };
    }

    GridModel::Column by_position(const Column& column)
    {
        return {.header = column.header,
                .width = column.width,
                .text = reading(column.text),
                .align = column.align,
                .grows = column.grows,
                .tip = column.tip,
                .background = reading(column.background),
                .foreground = reading(column.foreground),
                .align_by_row = reading(column.align_by_row),
                .look = reading(column.look),
                .input = column.input,
                .store = changing(column.store),
                .editable = reading(column.editable),
                .press = changing(column.press),
                .checked = reading(column.checked),
                .icon = column.icon,
                .header_click = column.header_click,
                .header_colour = column.header_colour,
                .header_look = column.header_look};
    }

    std::vector<Row> rows_;
    std::function<qint64(const Row&)> key_;
};

/// A column's text from a number member, or from a function of the row.
auto number_text(auto number, int decimals = 0)
{
    return [=](const auto& row) { return format_number(std::invoke(number, row), decimals); };
}

/// Like `number_text`, but empty for 0.
auto number_or_blank(auto number, int decimals = 0)
{
    return [=](const auto& row) {
        const double value = std::invoke(number, row);
        return value == 0 ? QString() : format_number(value, decimals);
    };
}

} // namespace kovelmar
