#pragma once

namespace kovelmar {

class Group;

/// One kind of device at the tables, as the start and the restart of a group see it. The steps are listed in the order
/// in which they are taken. A device that the settings have switched off does nothing in them.
///
/// A step that returns false has told the director why, and the start ends there.
class TableDevice {
public:
    /// Before anything is checked or written.
    virtual bool look_for_server(Group&) { return true; }
    /// Once the field has been accepted, before the director is asked to confirm.
    virtual bool connect_for_start(Group&) { return true; }
    /// A first start only. The group is running, with its movement and its result rows; its play window opens next.
    virtual void load_group(Group&) {}
    /// In the place of `load_group` when the group had been started before.
    virtual bool resume_group(Group&) { return true; }
    /// After a start or a resume, with the play window open.
    virtual bool describe_event(Group&) { return true; }
    /// The last step: tells the tables who sits there.
    virtual void seat_players(Group&) {}

    /// Whether the restart button is to offer `restart_server` in the place of the group's restart.
    virtual bool offers_server_restart(const Group&) const { return false; }
    virtual void restart_server() {}
    /// The group has been reset. `others_run` says that another group of its session still needs the device's data.
    virtual void forget_group(Group&, bool /*others_run*/) {}

protected:
    ~TableDevice() = default;
};

} // namespace kovelmar
