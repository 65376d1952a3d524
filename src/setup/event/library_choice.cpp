/*
 * Finds the library movements that suit a group's field and puts the chosen one into force. The
 * special case is an individual with one player too few for a full table: it may play the next
 * larger movement if a placeholder can take a number that never changes its seat. `cu_movtemp`
 * offers those movements, and `selectmovement` enters the placeholder before it sets rounds and
 * movement, so that the field is already complete when they are worked out.
 */
#include "setup/event/library_choice.h"

#include "core/club.h"
#include "setup/event/movement_offer.h"
#include "tournament/field.h"
#include "tournament/session.h"

#include <algorithm>
#include <map>

namespace kovelmar::setup {
namespace {

bool is_one_player_short(const Group& group)
{
    // Four players fill a table, so 11 are one short of 12, while 10 are two short and get no
    // placeholder.
    return group.form() == Form::individual && field_size(group).entrants % 4 == 3;
}

bool enter_placeholder(Group& group, const MovementId& id)
{
    // Looked up before anything is written, so that a refusal leaves the entrants as they were.
    const auto number = stationary_player(MovementLibrary(group.club().data()).load(id), id.runden);
    if (!number) {
        group.club().dialogs().tell("Leider gibt es keinen Sitztisch im Movement mit der nächsthöheren Tischzahl.\n"
                                    "Deshalb kann dieses Movement nicht verwendet werden.");
        return false;
    }

    xbase::Table<TeilnehmRow>& teilnehm = group.session().teilnehm();
    const std::vector<TeilnehmRow> lines = group.entrants();
    const auto blank = std::ranges::find_if(lines, &QString::isEmpty, &TeilnehmRow::name1);
    // A line with an empty name is used first; otherwise one is appended with the next `id`.
    // `lines.back()` relies on the list not being empty, which fits the caller's condition of 3,
    // 7, 11 and so on entrants.
    const TeilnehmRow line =
        blank != lines.end() ? *blank : teilnehm.append({.id = lines.back().id + 1, .gruppe = group.gruppe()});
    teilnehm.change(line, [&](TeilnehmRow& placeholder) {
        placeholder.name1 = "Fehlt";
        placeholder.p_nummer = *number;
    });
    // Sent after the line is stored, so that listeners read the placeholder with its name and
    // number.
    emit group.entrants_changed();
    return true;
}

} // namespace

std::optional<int> stationary_player(const Movement& movement, int runden)
{
    for (const Seat seat : {Seat::north, Seat::south, Seat::east, Seat::west}) {
        std::map<int, int> rounds_there;
        // Counts for each player how many games he plays in this seat. In a movement of 7 rounds,
        // a player counted 7 times at North never leaves it.
        for (const MovementRow& game : movement)
            ++rounds_there[game.player(seat)];
        for (const auto& [player, rounds] : rounds_there) {
            // Numbers of 0 or below are no players. The map is ordered, so the lowest number wins
            // within a seat, and North is tried first.
            if (player > 0 && rounds == runden)
                return player;
        }
    }
    return std::nullopt;
}

bool has_entrants(const Group& group)
{
    if (field_size(group).entrants > 0)
        return true;
    group.club().dialogs().tell("Ohne Teilnehmer kein Turnier.");
    return false;
}

std::vector<StoredMovement> cu_movtemp(const Group& group)
{
    const int size = field_size(group).library_size;
    const int largest = is_one_player_short(group) ? size + 1 : size;
    std::vector<StoredMovement> movements = MovementLibrary(group.club().data()).list(group.form());
    // With a `library_size` of 11 and one player short, sizes 11 and 12 pass; otherwise just the
    // exact size does.
    std::erase_if(movements, [&](const StoredMovement& line) { return line.id.size < size || line.id.size > largest; });
    std::ranges::stable_sort(movements, {},
                             [](const StoredMovement& line) { return std::tie(line.id.runden, line.id.typ); });

    if (movements.empty()) {
        const QString complaint = group.form() == Form::individual
                                      ? "Es gibt in diesem Programm leider kein Individual-Movement für %1 Spieler."
                                      : "Es gibt in diesem Programm kein Movement für %1 Tische.";
        group.club().dialogs().tell(complaint.arg(size));
    }
    return movements;
}

bool selectmovement(Group& group, const StoredMovement& movement)
{
    const QString warning = "Achtung: Sie haben ein deaktiviertes Movement gewählt. Trotzdem einsetzen?";
    // The chooser also lists deactivated movements, so the question is asked here, before anything
    // changes.
    if (movement.inaktiv && !group.club().dialogs().ask(warning))
        return false;
    const bool lacks_player = is_one_player_short(group) && movement.id.size == field_size(group).entrants + 1;
    if (lacks_player && !enter_placeholder(group, movement.id))
        return false;

    // The order matters: `get_movement` reads the stored rounds and blanks a movement that is not
    // among the fitting ones, which would also hit a deactivated one. The type is therefore set
    // last.
    group.change([&](TurnierRow& turnier) { turnier.runden = movement.id.runden; });
    get_movement(group);
    choose_movement(group, movement.id.typ);
    return true;
}

} // namespace kovelmar::setup
