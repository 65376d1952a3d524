/*
 * Builds the guide card of a rover pair. Games that the group's rows already hold for the rover
 * come first; only without them is a way planned, through the group's rows or else through the
 * bare movement. Both sources yield movement rows, so the same loop turns either into card lines.
 */
#include "movements/cards/rover_card.h"

#include "core/dialogs.h"
#include "engine/movements/rover.h"
#include "movements/survey.h"
#include "tournament/group.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/group_movement.h"

#include <algorithm>

namespace kovelmar::movements {
namespace {

constexpr int first_rover_round = 2;

Movement games_with_rover(Movement movement)
{
    std::erase_if(movement, [](const MovementRow& game) { return game.ns != rover_pair && game.ew != rover_pair; });
    return movement;
}

Movement planned_games(const Movement& seating, int rounds)
{
    Movement games;
    for (const RoverSeat& seat : makerover(seating, first_rover_round, rounds)) {
        const bool north_south = seat.side == Side::north_south;
        // The rover takes the side of its seat and the opponent the other one, so that these rows
        // read like played ones.
        games.push_back({.runde = seat.runde,
                         .tischnr = seat.tischnr,
                         .ns = north_south ? rover_pair : seat.opponent,
                         .ew = north_south ? seat.opponent : rover_pair,
                         .boardsatz = seat.boardsatz});
    }
    return games;
}

} // namespace

std::optional<GuideCard> rover_card(const Movement& movement, const MovementId& id, int boards_per_round,
                                    const Group* group, Dialogs& dialogs)
{
    // Without a group the seating stays empty, and the planning below falls back to `movement`.
    const TurnierRow turnier = group ? group->row() : TurnierRow{};
    Movement seating = group ? played_movement(*group) : Movement();
    std::erase_if(seating, [](const MovementRow& game) { return game.tischnr >= rover_table; });

    Movement games = games_with_rover(seating);
    if (games.empty()) {
        const bool roams = is_mitchell(id) || kovelmar::is_mitchell(turnier.movement);
        // A Mitchell, by the id or by the group's own movement, is not asked for a fixed table.
        // Elsewhere such a table ends the search with a message and no card.
        if (const auto table = roams ? std::nullopt : fixed_rover_table(movement, id.size, id.runden)) {
            dialogs.tell(QString("Das Roverpaar wird am Tisch %1 auf NS platziert.\n"
                                 "Es verurteilt alle Paare, die dort spielen wollen, zu einer Sitzrunde.")
                             .arg(*table));
            return std::nullopt;
        }
        games = planned_games(seating.empty() ? movement : seating, id.runden);
    }
    if (games.empty()) {
        dialogs.tell("In diesem Movement gibt es keinen Weg für ein Roverpaar.");
        return std::nullopt;
    }

    GuideCard card{.number = rover_pair};
    for (const MovementRow& game : games) {
        const Side side = game.ns == rover_pair ? Side::north_south : Side::east_west;
        // A first board below 1 counts as 1.
        card.lines.push_back(pair_line(game, side, boards_per_round, std::max(turnier.firstboard, 1)));
    }
    return card;
}

} // namespace kovelmar::movements
