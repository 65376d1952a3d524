#pragma once

#include <functional>

namespace kovelmar {

class Group;
class Tournament;

/// A device that writes results straight into the score table and says so only afterwards, as the score server does
/// for the phones, leaves rows half-written or unchecked until it is heard. This step, which the device's link fills
/// in, brings the rows of a group's field whole: it completes or refuses each as during play. It returns true when it
/// changed a row that a ranking may have counted, and has then emitted `device_results_changed` of the group's leader.
/// A row that it completes or refuses changes the regular scores of its board, so the note of given points no longer
/// vouches for that board: it counts as changed since the last scoring run.
using RowCompletion = std::function<bool(Group& group)>;

/// The one door through which whatever counts a group's rows passes first: every scoring run, overall result, export,
/// upload, printout and line switch, and again after each question asked on the way. True when a row changed, so that
/// what was counted before no longer holds.
bool bring_rows_whole(Group& group);

/// The same for every group of every session.
bool bring_rows_whole(Tournament& tournament);

} // namespace kovelmar
