#pragma once

#include <vector>

namespace kovelmar {
class Dialogs;
class Group;
} // namespace kovelmar

namespace kovelmar::results {

/// Asks once, where any of the groups that an overall result counts has results changed since it was ranked, whether
/// to rank those again before they are added up. Returns the groups to rank again: none where nothing has changed or
/// the director answers "Nein".
std::vector<Group*> groups_to_rank_again(Dialogs& dialogs, const std::vector<Group*>& counted);

} // namespace kovelmar::results
