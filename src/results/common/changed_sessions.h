#pragma once

#include <functional>
#include <vector>

namespace kovelmar {
class Dialogs;
class Group;
} // namespace kovelmar

namespace kovelmar::results {

/// Asks once, where any of the groups that an overall result counts has results changed since it was ranked, whether
/// to rank those again before they are added up. Returns the groups to rank again: none where nothing has changed or
/// the director answers "Nein". What the phones wrote while the question showed is brought whole after the answer;
/// where that changed a counted group, the question is asked again about all that has changed by then. Nothing is
/// asked, and none are returned, once `still_open` says that the window which asks has closed, as what the phones
/// brought whole may have closed it.
std::vector<Group*> groups_to_rank_again(Dialogs& dialogs, const std::vector<Group*>& counted,
                                         const std::function<bool()>& still_open);

} // namespace kovelmar::results
