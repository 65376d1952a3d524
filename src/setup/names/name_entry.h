#pragma once

#include "setup/names/name_field.h"
#include "setup/names/pick_lists.h"

#include <functional>

namespace kovelmar {
class Club;
class Group;
} // namespace kovelmar

namespace kovelmar::setup {

/// Where the director goes on after an entry.
enum class NextCell {
    usual,     ///< wherever the key leads
    same,      ///< the entry was refused
    undecided, ///< the text fits no single player: it stays in the editor
    name2,
    geld1,
    free_line, ///< the first name of the first line that has none
};

/// Opens the player dialog on this data, and returns the player as he was saved.
using PlayerDialog = std::function<std::optional<SpielerRow>(const SpielerRow& proposal, const QString& old_name)>;

/// The rules for filling in the names of one entrant line. Made for a single action of the director.
class NameEntry {
public:
    NameEntry(Group& group, TeilnehmRow line, const PickLists& lists, PlayerDialog newmem);

    /// The leaving of a name cell. Only Enter looks the text up.
    NextCell takeone(NameField field, const QString& typed, bool by_enter);
    /// A pick from the player list.
    NextCell take_player(NameField field, const SpielerRow& player);
    /// A pick from the partnership list. In a started group only the rover pair takes one.
    NextCell take_pair(const Partnership& partnership);

    /// Opens the player dialog for the player in the cell, and follows what is saved there.
    void correct_record(NameField field);
    /// Reverses the mark for moving to another group; of a whole team in a team event.
    void toggle_move_mark();

    /// Called when a player has been taken into a group that is running.
    std::function<void(NameField)> on_late_player;

private:
    Club& club() const;
    bool is_individual() const;
    bool has_started() const;
    bool takes_pairs() const;
    bool is_paid_for(NameField field) const;
    const QString& partner_of(NameField field) const;

    bool may_replace(NameField field, const QString& name);
    NextCell look_up(NameField field, const QString& typed);
    NextCell take_new_player(NameField field, const QString& name);
    SpielerRow proposal_for(const QString& name, const QString& old_name);
    SpielerRow find_or_add(const QString& name);
    NextCell take(NameField field, const QString& name, int dbv_nr);
    void keep_as_typed(NameField field, const QString& name);
    void warn_of_table_money(NameField field, const QString& name);
    void give_up_spare_tables();
    double average_club_points(int dbv_nr1, int dbv_nr2, double extra_days);
    void store(const std::function<void(TeilnehmRow&)>& edit);
    NextCell cell_after(NameField field) const;

    Group& group_;
    TeilnehmRow line_;
    const PickLists& lists_;
    PlayerDialog newmem_;
};

} // namespace kovelmar::setup
