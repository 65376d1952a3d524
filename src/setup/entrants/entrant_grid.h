#pragma once

#include "setup/entrants/entrant_list.h"
#include "setup/names/name_field.h"
#include "setup/shown_group.h"
#include "ui/grid.h"

namespace kovelmar::setup {

/// The entrant list of the shown group, with the columns of its form.
class EntrantGrid : public Grid<TeilnehmRow> {
public:
    using Player = NameField;
    static constexpr Player first = first_name_field;
    static constexpr Player second = second_name_field;

    /// What happens in the two name columns.
    struct NameHooks {
        std::function<void(const TeilnehmRow&, Player, const QString& typed)> store;
        /// Enter in a cell that was not changed. True when it has made the move.
        std::function<bool(const TeilnehmRow&, Player)> enter;
        Action typed;
        std::function<void(const TeilnehmRow&, Player)> right_click;
    };

    /// Where the pair or player number stands, except in a team event.
    static constexpr int number_column = 7;

    EntrantGrid(uni_form& form, ShownGroup& group);

    void refresh();

    int name_column(const Player& player) const { return (form_shown_ == Form::teams ? 1 : 0) + player.number; }
    int money_column(const Player& player) const { return name_column(player) + 2; }

    /// Null unless the current cell is a name.
    const Player* player_named_here() const;

    /// Makes the first name cell of the first line without a name current.
    void go_to_free_line();

    /// The director has typed this line's number, which the devices should learn.
    std::function<void(const TeilnehmRow&)> on_renumbered;
    NameHooks names;

private:
    std::vector<Column> columns();
    Column running_number();
    Column name(const Player& player);
    Column money(const Player& player);
    Column table();
    Column direction();
    Column number();
    Column member_number(const Player& player);
    Column average();

    bool is_unused(const Player& player) const { return form_shown_ == Form::individual && player.number == 2; }
    QColor band_colour(const TeilnehmRow& line) const;
    Action sorting_by(EntrantOrder order);
    const Player* player_paying_here() const;
    bool handle_key(const QKeyEvent& key);
    bool handle_tab();
    std::optional<int> column_for(int key) const;
    bool step_to(int column);
    void cycle_money(const Player& player);
    void leave_by_enter();
    void clear_error_mark();

    uni_form& form_;
    ShownGroup& group_;
    std::optional<Form> form_shown_;
    EntrantOrder order_ = EntrantOrder::id;
};

} // namespace kovelmar::setup
