#pragma once

#include "setup/entrants/entrant_grid.h"
#include "setup/names/name_entry.h"

namespace kovelmar::setup {

/// Joins the name cells of the entrant grid to their rules, and shows the two pick lists that follow what is typed
/// there. A click into a list leaves the keyboard with the grid.
class NameCells : public QWidget {
public:
    NameCells(uni_form& form, ShownGroup& group, EntrantGrid& grid);

    /// Runs with each key that changes a name, so that the polling timers can hold off.
    Action on_typing;
    /// After a player entered while the group plays has been made known to the tables.
    Action on_late_player;

private:
    void set_up_player_list();
    void set_up_partnership_list();
    void connect_grid();

    void reload();
    void nameinput();
    NameEntry entry_for(const TeilnehmRow& line);
    std::optional<SpielerRow> open_newmem(const SpielerRow& player, const QString& old_name);

    bool takeone(const TeilnehmRow& line, NameField field, const QString& typed, bool by_enter);
    void pick_player();
    void pick_partnership();
    void go_on(NextCell next);

    uni_form& form_;
    ShownGroup& group_;
    EntrantGrid& grid_;
    PickLists lists_;
    QString spielertab_; ///< the player group whose tables have been repaired
    bool is_unique_ = false;

    Grid<const SpielerRow*> gridname_{form_, "Gridname"};
    Grid<const Partnership*> gridpaarung_{form_, "gridpaarung"};
};

} // namespace kovelmar::setup
