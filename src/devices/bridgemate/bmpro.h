#pragma once

namespace kovelmar {
class Club;
class Group;
} // namespace kovelmar

/// Launching and ending the Bridgemate control program.
namespace kovelmar::bridgemate {

/// What a launch does to the data in the terminals' server.
enum class Server { keep, reset };

bool bmpro_runs();

/// Launches the control program on the database of the group's session. The server is reset when asked, and always
/// when it holds another tournament, but never while the session has a result: the reset would also throw away what
/// the tables of a playing group keyed while the control program was down. A launch that fails shows only in the
/// tables, which stay red.
void launch_bmpro(Group& group, Server server, bool session_has_result);

/// Makes the control program take up changed rows at once.
void nudge_bmpro();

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
