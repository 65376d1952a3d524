/*
 * Changes the movement of a section that is already in the database when a pair joins late, either
 * in the place of the missing pair or as a rover. The changes and the request to reload from
 * `from_round` are made in one transaction, so the terminals are not sent after a movement that is
 * half written.
 */
#include "devices/bridgemate/newcomers.h"

#include "core/tables/results.h"
#include "devices/bridgemate/bmpro.h"

#include <algorithm>

namespace kovelmar::bridgemate {
namespace {

// The rover takes North-South where the game names it there, and East-West otherwise. The column
// name is put into the text because SQL parameters can stand for values only; it comes from the
// two constants here.
bool seat_rover(const Section& section, const MovementRow& game)
{
    const char* column = game.ns == rover_pair ? "NSPair" : "EWPair";
    return section.database().execute(
        QString("UPDATE [RoundData] SET [%1] = ? WHERE [Section] = ? AND [Table] = ? AND [Round] = ?").arg(column),
        {rover_pair, section.id(), game.tischnr, game.runde});
}

// The counter follows the list, so North becomes "Rover1", South "Rover2", East "Rover3" and West
// "Rover4". The first refused insert ends the loop.
bool add_rover_seats(const Section& section)
{
    int player = 0;
    return std::ranges::all_of(QStringList{"N", "S", "E", "W"}, [&](const QString& direction) {
        return section.database().insert("PlayerNumbers", {{"Section", section.id()},
                                                           {"Table", rover_table},
                                                           {"Direction", direction},
                                                           {"Name", QString("Rover%1").arg(++player)},
                                                           {"Updated", 1},
                                                           {"Processed", 1},
                                                           {"Round", 0}});
    });
}

bool add_rover_table(Section& section)
{
    Database& database = section.database();
    // The new table takes over computer and group from table 1 of the section; without that row
    // nothing is added.
    const auto first = database.select("SELECT [ComputerID], [Group] FROM [Tables] WHERE [Section] = ? AND [Table] = 1",
                                       {section.id()});
    const RoundData round{.table = rover_table, .round = 1, .ns_pair = rover_pair};
    return first && !first->empty() &&
           database.execute("UPDATE [Section] SET [Tables] = [Tables] + 1 WHERE [ID] = ?", {section.id()}) &&
           section.add_rounds({&round, 1}) && add_rover_seats(section) &&
           database.insert("Tables", {{"Section", section.id()},
                                      {"Table", rover_table},
                                      {"ComputerID", first->front()[0]},
                                      {"Group", first->front()[1]},
                                      {"Status", 1},
                                      {"LogOnOff", 1}});
}

} // namespace

bool send_latecomer(Section section, int from_round)
{
    // Setting the missing pair to 0 comes before the reload, as the terminals are to fetch the
    // movement with that seat filled.
    const bool sent =
        section.database().transaction([&] { return section.set_missing_pair(0) && section.reload_from(from_round); });
    // Comes after the transaction, when the change is complete, and happens whether or not it
    // succeeded.
    nudge_bmpro();
    return sent;
}

bool send_rover(Section section, const Movement& rover_games, int from_round)
{
    return section.database().transaction([&] {
        // Each step runs only if the one before succeeded, and the reload is last. An empty
        // `rover_games` passes the first step, so the extra table is added all the same.
        return std::ranges::all_of(rover_games, [&](const MovementRow& game) { return seat_rover(section, game); }) &&
               add_rover_table(section) && section.reload_from(from_round);
    });
}

} // namespace kovelmar::bridgemate
