#pragma once

#include "core/update/release_files.h"

#include <chrono>

namespace kovelmar {
class Club;
}

/// The last step of an update. A program cannot replace itself, so it leaves that to "copyupdate".
namespace kovelmar::update {

/// The program's last act: starts the updater, a downloaded one only if it is signed. When that fails, the director is
/// told what to do by hand.
void launch_updater(Club& club);

/// The updater's work. Waits up to `patience` for the program to end, checks the files of the copy list once more and
/// puts them in place, all or none. Returns why it could not, which `report_failed_installation` will find too.
std::optional<QString> install_downloads(const Places& places, std::chrono::milliseconds patience);

/// Tells the director, once, that the updater has failed since the last start.
void report_failed_installation(Club& club);

} // namespace kovelmar::update
