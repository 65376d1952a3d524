#pragma once

#include <functional>

namespace kovelmar {
class Club;
}

namespace kovelmar::update {

enum class Outcome {
    ready,    ///< The new files wait for the updater, so the program should end.
    current,  ///< Nothing is newer.
    declined, ///< The director does not want them.
    failed,   ///< Nothing is installed, and the director has been told why.
};

/// Called again and again while the program file comes in, with the share that is there. False cancels.
using GiveFeedback = std::function<bool(double fraction)>;

/// Fetches the files that are newer than ours, once the director has agreed, and checks them against the maker's
/// signature. The movement libraries are taken over at once; all else is left to the updater.
Outcome myupdate(Club& club, const GiveFeedback& feedback);

} // namespace kovelmar::update
