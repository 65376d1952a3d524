#pragma once

namespace kovelmar {
class Club;
}

/// Ending the Bridgemate control program.
namespace kovelmar::bridgemate {

bool bmpro_runs();

/// Asks the control program to quit, and waits up to five seconds for that.
void end_bmpro();

/// `end_bmpro`, where the settings name the control program's folder.
void killbmpro(const Club& club);

/// Before an old, unfinished tournament is opened: a control program that runs may serve another one, so it is ended,
/// after a question where its folder is not set. False when the director says no.
bool end_bmpro_of_other_tournament(const Club& club);

/// The test at start-up: switches Bridgemates off in the settings, with a message, when their database cannot be used.
void test_database_driver(Club& club);

} // namespace kovelmar::bridgemate
