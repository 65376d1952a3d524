#pragma once

#include <vector>

namespace kovelmar {
class Club;
class Group;
class PlayWindows;
class TableDevice;
} // namespace kovelmar

namespace kovelmar::setup {

/// One press of the start button: starts a group, or resumes one that has been started before.
class GroupStart {
public:
    GroupStart(Group& group, PlayWindows& windows, std::vector<TableDevice*> devices);

    /// True when the play window is open. Any step may refuse, after telling the director why; what the steps before
    /// it have written stays. A group that is refused after it was marked running has no start time, and the next
    /// press takes its start up from there.
    bool run();

private:
    bool device_settings_agree();
    bool first_boards_agree() const;
    bool play_window_is_free() const;
    void store_event_values();

    bool go();
    bool begin();
    bool resume();
    void wait_for_numbers();
    bool startspiel();
    void stamp_start();
    void seat_rover();
    void open_play();

    // Teams: go_team.cpp

    bool go_team();
    bool begin_teams();
    bool resume_teams();

    bool all_devices(bool (TableDevice::*step)(Group&));
    void each_device(void (TableDevice::*step)(Group&));

    Group& group_;
    Club& club_;
    PlayWindows& windows_;
    std::vector<TableDevice*> devices_;
};

} // namespace kovelmar::setup
