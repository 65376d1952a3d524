/*
 * Brings the entrants' numbers and first tables into line with the movement. tidy_entrants() runs
 * first and frees lines that cannot play; seat_entrants() then builds the movement and flattens it
 * into a list of places. Numbers are checked against all rounds, after which round 1 alone
 * supplies tables for numbers and, for pairs, numbers for tables. Each step writes straight to the
 * entrants, so a later refusal does not undo an earlier step.
 */
#include "setup/start/seating.h"

#include "core/club.h"
#include "engine/comparison.h"
#include "setup/start/div_tests.h"
#include "tournament/field.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/pairs/testpnummern.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

/// Where the movement puts one number in one round.
struct Place {
    int number;
    int runde;
    int table;
    bool ns;
};

std::vector<Place> places_of(const Movement& db_move, Form form)
{
    // A pairs game gives two places: pair 3 against pair 8 at table 2 in round 1 becomes {3, 1, 2,
    // true} and {8, 1, 2, false}. An individual game gives one place for each seat, with the side
    // taken from the seat.
    std::vector<Place> places;
    for (const MovementRow& game : db_move) {
        if (form == Form::individual) {
            for (const Seat seat : all_seats)
                places.push_back({game.player(seat), game.runde, game.tischnr, side_of(seat) == Side::north_south});
        } else {
            places.push_back({game.ns, game.runde, game.tischnr, true});
            places.push_back({game.ew, game.runde, game.tischnr, false});
        }
    }
    return places;
}

bool stands_for_sit_out(const QString& name)
{
    return begins_with(name, "aussetz") || begins_with(name, "sitztisch") || begins_with(name, "sitzpaar");
}

bool numbers_are_in_movement(const Group& group, const std::vector<Place>& places)
{
    const bool pairs = group.form() == Form::pairs;
    for (const TeilnehmRow& line : group.entrants()) {
        // Lines without a number are still to be completed, and numbers from rover_pair upwards
        // are not expected in a pairs movement. For the rest, one place in some round is enough,
        // so a pair that sits out round 1 passes.
        const bool exempt = line.p_nummer <= 0 || (pairs && line.p_nummer >= rover_pair);
        if (exempt || std::ranges::count(places, line.p_nummer, &Place::number) > 0)
            continue;
        const QString who = pairs ? "Mindestens das Paar mit der laufenden Nummer %1 hat eine Paarnummer,"
                                  : "Mindestens der Spieler mit der laufenden Nummer %1 hat eine Spielernummer,";
        group.club().dialogs().tell(who.arg(line.id) +
                                    "\ndie nicht Bestandteil des aktuellen Movements ist. Bitte korrigieren. ");
        return false;
    }
    return true;
}

void take_tables_from_numbers(Group& group, const std::vector<Place>& first_round)
{
    change_entrants(group, [&](TeilnehmRow& line) {
        // A number with no place in round 1, or with several, has no single first table, so its
        // line keeps what it has. Otherwise the movement overrules a table entered by hand.
        if (line.p_nummer <= 0 || std::ranges::count(first_round, line.p_nummer, &Place::number) != 1)
            return;
        const Place& place = *std::ranges::find(first_round, line.p_nummer, &Place::number);
        line.t_nummer = place.table;
        line.ns = place.ns;
    });
}

bool take_numbers_from_tables(Group& group, const std::vector<Place>& first_round)
{
    bool all_found = true;
    change_entrants(group, [&](TeilnehmRow& line) {
        // Only a line with a table and no number is filled. One at table 4 East-West takes the
        // number that the movement puts there in round 1, say 12.
        if (line.t_nummer <= 0 || line.p_nummer != 0)
            return;
        const auto place = std::ranges::find_if(
            first_round, [&](const Place& seat) { return seat.table == line.t_nummer && seat.ns == line.ns; });
        // The loop goes on after a miss, so the other lines still get their numbers and the
        // director is told once.
        if (place == first_round.end())
            all_found = false;
        else
            line.p_nummer = place->number;
    });
    if (!all_found)
        group.club().dialogs().tell("Movementfehler, Tisch fehlt.");
    return all_found;
}

bool no_table_is_crowded(const Group& group)
{
    const int crowded = crowded_tables(group);
    if (crowded > 0) {
        group.club().dialogs().tell(
            QString("Es gibt %1 Tisch(e) mit mehr als 2 Paaren. Bitte korrigieren.").arg(crowded));
    }
    return crowded == 0;
}

} // namespace

void tidy_entrants(Group& group)
{
    change_entrants(group, [form = group.form()](TeilnehmRow& line) {
        // A placeholder takes its numbers along, also where the row stays complete without it, as in an individual.
        bool placeholder = false;
        for (QString* name : {&line.name1, &line.name2}) {
            if (stands_for_sit_out(*name)) {
                name->clear();
                placeholder = true;
            }
        }
        // Clearing a name is not enough: a line that kept its number would still hold a place in
        // the movement.
        if (placeholder || !line.is_complete(form))
            unseat(line);
        line.sitztisch1 = false;
    });
}

bool seat_entrants(Group& group)
{
    // No value means that the movement could not be built, and the start ends. An empty text is
    // success with nothing to report; other text is shown as a warning in a pairs group.
    const std::optional<QString> exchange_notice = build_movement(group);
    if (!exchange_notice)
        return false;
    const bool pairs = group.form() == Form::pairs;
    std::vector<Place> places = places_of(group.db_move, group.form());
    if (!numbers_are_in_movement(group, places))
        return false;
    if (pairs && !exchange_notice->isEmpty())
        group.club().dialogs().tell(*exchange_notice, Icon::warning);

    // The number check above needed all rounds; from here on a place means a seat in round 1.
    std::erase_if(places, [](const Place& place) { return place.runde != 1; });
    // Tables are taken from numbers before numbers from tables, so a line that has both follows
    // its number. Crowding is counted last, when the tables are settled.
    take_tables_from_numbers(group, places);
    if (!tableinput(group.club()) && !lines_are_balanced(group))
        return false;
    return !pairs || (take_numbers_from_tables(group, places) && no_table_is_crowded(group));
}

} // namespace kovelmar::setup
