#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace kovelmar {

class Group;
class TableDevice;
struct MovementId;

/// The part of the `Navigator` that the start of a group needs.
class PlayWindows {
public:
    /// Opens the group's play window or brings it to the front. With shared boards that is the window of group A.
    virtual void show_play(Group& group) = 0;
    /// These two mean the group's own window, also with shared boards.
    virtual bool is_play_open(const Group& group) const = 0;
    virtual void close_play(const Group& group) = 0;

protected:
    ~PlayWindows() = default;
};

namespace score_server {
class Registry;
}

namespace hub {
class Link;
}

namespace bridgemate {
class Link;
}

/// How the rooms open each other's windows. The application implements it, and owns the windows.
class Navigator : public PlayWindows {
public:
    // Setup

    /// Brings the entrants window to the front and switches it to this group.
    virtual void show_entrants(Group& group) = 0;

    // Play: see also `PlayWindows`

    /// Puts off the next tick of every play window, while the director types a name.
    virtual void slowtimer() = 0;

    // Results

    /// Scores a group of pairs or individuals and opens its result window afresh; for teams it opens the result window
    /// or brings it to the front. False when there was nothing to rank.
    virtual bool show_result(Group& group) = 0;
    /// Closes the result window, if one is open, because what it shows no longer holds.
    virtual void close_result() = 0;
    /// Writes the open tournament's transfer file and offers to save a copy.
    virtual void export_tournament() = 0;

    // Movements and deals

    /// Opens the movement editor for viewing; the type "M" is the group's Mitchell. With `take`, the editor offers to
    /// use the movement, and calls it for that.
    virtual void show_movement(Group& group, const MovementId& id, std::function<void()> take) = 0;
    /// Opens the editor on a movement of the library or on a copy of it; without a size, on a new one of that kind.
    virtual void edit_movement(const MovementId& id, bool as_copy) = 0;

    /// "Weitere Turnierdaten"; returns when the dialog is closed.
    virtual void show_extras(Group& group) = 0;

    // Devices

    /// All that take part in the start of a group, whether switched on or not.
    virtual std::vector<TableDevice*> table_devices() = 0;
    virtual bridgemate::Link& bridgemate_link() = 0;
    virtual hub::Link& hub_link() = 0;
    virtual score_server::Registry& phone_registry() = 0;

    // Settings and help

    /// Opens a further help window on a page of the folder "hilfe", such as "teilnehm.html".
    virtual void show_help(const QString& page) = 0;

    // The whole program

    /// Closes every window of the open tournament, and the tournament.
    virtual void t_init() = 0;

    /// What "Beenden" does.
    virtual void quit() = 0;

protected:
    ~Navigator() = default;
};

} // namespace kovelmar
