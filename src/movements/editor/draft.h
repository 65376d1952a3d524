#pragma once

#include "core/movement_library.h"
#include "core/tables/turnier.h"

#include <functional>
#include <optional>

namespace kovelmar {
class Club;
class Dialogs;
class Group;
} // namespace kovelmar

namespace kovelmar::movements {

/// What the editor is opened for.
struct EditorTask {
    MovementId id;                     ///< Without a size, a new movement is wanted, or a Mitchell is to be set up.
    bool movecopy = false;             ///< The movement is the source of a new one.
    const Group* group = nullptr;      ///< The group that looks at the movement, and lends the cards its names.
    std::optional<TurnierRow> turnier; ///< That group's row, or else the open tournament's.
    std::function<void()> take;        ///< Makes the movement the group's own.
    std::function<bool()> is_polling;  ///< Whether a play window is taking in results.
};

/// The editor's own copy of a movement, and all that may be done with it. Whatever is refused is explained to the
/// director, and changes nothing.
class Draft {
public:
    /// A row of the grid.
    struct Line {
        MovementRow shown;
        int stored_boardsatz = 0; ///< Differs where a barometer shows its own board sets.
        int key = 0;
    };

    /// Nothing, after a message, for a team movement that cannot be shown.
    static std::optional<Draft> open(Club& club, const EditorTask& task);

    const MovementId& id() const { return id_; }
    /// Whether the library does not have this movement yet.
    bool newmove() const { return newmove_; }
    bool is_mitchell() const { return mitchell_; }
    bool is_barometer() const { return barometer_; }
    const std::vector<Line>& lines() const { return temp_; }
    Movement shown() const;
    /// False, after a message, while there are no rows.
    bool require_rows() const;

    /// A copy gains or loses rows with its size. Rows that come back have their values again.
    bool set_size(int size, int runden);
    void set_type(const QString& typ) { id_.typ = typ; }
    void set_value(int key, int MovementRow::*field, int value);
    void sort_by(const std::function<int(const MovementRow&)>& rank);

    /// "Werte eintragen": a blank row for each table and round.
    bool make_blank_rows();
    /// Whether there are enough tables for the rounds of a Mitchell.
    bool suits_mitchell() const;
    /// While a Mitchell is set up, the scramble and skip rounds that suit its size, once it has enough tables.
    void propose_scramble_and_skip();
    bool make_mitchell();
    /// The number of the made Mitchell's relay table, to which "a" is added.
    std::optional<int> relay_table() const;
    void discard_mitchell();

    /// With `silent`, success goes without saying.
    bool check(bool silent) const;
    bool save();
    /// Stores the rows as a pairs movement of that letter, which is the one being edited from then on.
    bool copy_to(const QString& letter);
    /// Asks first. True when there is nothing left to edit.
    bool remove();

    int scram_nach = 0; ///< These two are 0 unless the movement is a Mitchell.
    int hamm_nach = 0;

private:
    Draft(Club& club, const EditorTask& task);

    Dialogs& dialogs() const;
    MovementLibrary library() const;
    bool refuse(const QString& why) const;

    std::optional<Movement> team_movement() const;
    Movement mitchell_rows(const Group* group);
    void show(const Movement& movement);
    void fit_rows();
    Movement stored() const;
    std::optional<QString> obstacle_to_new_movement() const;
    std::optional<QString> obstacle_to_copy(const QString& letter) const;

    Club& club_;
    TurnierRow turnier_;
    MovementId id_;
    std::optional<MovementId> copied_from_;
    bool newmove_;
    bool mitchell_;
    bool barometer_ = false;
    bool inaktiv_ = false;
    std::vector<Line> temp_;
    std::vector<Line> cut_off_; ///< what a smaller size has left out
    int last_key_ = 0;
};

} // namespace kovelmar::movements
