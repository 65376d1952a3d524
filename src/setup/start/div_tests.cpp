/*
 * Looks for reasons why a group cannot start and tells the director the first one. Each check
 * returns a text, and an empty text means that it found nothing, so `div_tests` can run them in a
 * row and stop at the first that speaks. The checks read the group and change nothing in it. The
 * balance of the North-South marks is also offered as a test of its own, which counts the marks
 * directly and does not allow for numbers already given.
 */
#include "setup/start/div_tests.h"

#include "core/club.h"
#include "devices/bridgemate/options.h"
#include "setup/event/movement_offer.h"
#include "tournament/field.h"

#include <algorithm>
#include <set>

namespace kovelmar::setup {
namespace {

// Three pairs already need a second table, which is why the message speaks of 2 tables.
constexpr int fewest_pairs = 3;
constexpr int most_boards_per_round = 20;
constexpr int most_rounds = 32;

const QString too_many_marks = "Es gibt zu viele Markierungen für Nord/Süd Paare.";
const QString too_few_marks = "Es fehlen noch Markierungen für die Nord/Süd Paare.";

/// What is wrong, in words for the director; empty when nothing is.
using Fault = QString;

int count_lines(const Group& group, auto matches)
{
    return static_cast<int>(std::ranges::count_if(group.entrants(), matches));
}

Fault size_fault(const Group& group)
{
    const TurnierRow turnier = group.row();
    // The limits in these messages are written out, so a change to the constants above must be
    // made in the texts too.
    if (field_size(group).paarzahl < fewest_pairs)
        return "Dieses Programm läuft nur mit mindestens 2 Tischen";
    if (turnier.bpr < 1 || turnier.bpr > most_boards_per_round)
        return "Die Zahl der Boards pro Runde ist ungültig. (1 bis 20)";
    if (turnier.runden < 1 || turnier.runden > most_rounds)
        return "Die Zahl der Runden ist ungültig. (1 bis 32)";
    return {};
}

Fault movement_fault(const Group& group)
{
    // Teams get their movement in `settle_movement`, where a single offer is taken without asking.
    if (group.form() == Form::teams)
        return {};
    const QStringList movements = a_movement(group);
    if (movements.isEmpty())
        return "Es gibt in diesem Programm kein Movement für diese Kombination aus Tischzahl und Runden.";
    // A movement chosen earlier may no longer be on offer after the number of tables or rounds has
    // changed.
    if (!movements.contains(group.row().movement, Qt::CaseInsensitive))
        return "Bitte wählen Sie ein Movement aus.";
    return {};
}

Fault seat_fault(const Group& group)
{
    if (group.form() != Form::pairs)
        return {};
    // The set is sorted by table and direction, so two pairs on one seat are neighbours. Two lines
    // for table 4, both North-South, are reported as table 4. Lines with table 0 are not placed
    // yet and would otherwise collide with each other.
    std::multiset<std::pair<int, bool>> seats;
    for (const TeilnehmRow& line : group.entrants()) {
        if (line.t_nummer > 0)
            seats.emplace(line.t_nummer, line.ns);
    }
    const auto shared = std::ranges::adjacent_find(seats);
    if (shared == seats.end())
        return {};
    return QString("Am Tisch %1 wurde mehr als 1 Paare in einer Richtung platziert.").arg(shared->first);
}

bool numbers_come_from_tables(const Group& group)
{
    const BasicsRow& basics = group.club().basics();
    // Where both kinds of device are switched on, the Bridgemate settings decide alone.
    return basics.bridgemate ? bridgemate::asks_member_numbers(basics, group.form()) : basics.kvsmart;
}

Fault pair_number_fault(const Group& group)
{
    // A table number is enough here, and so is a pair number. Incomplete lines do not count.
    const int unplaced = count_lines(group, [](const TeilnehmRow& line) {
        return line.is_complete(Form::pairs) && line.t_nummer == 0 && line.p_nummer == 0;
    });
    if (unplaced > 0) {
        group.club().dialogs().showhint(Tip::entrants_without_numbers);
        return QString("Es gibt noch %1 Teilnehmer ohne Tisch- oder Paarnummer.\n"
                       "Wenn Sie ohne Tischeingabegeräte spielen oder die Nummern-Eingabe für die Geräte abgeschaltet "
                       "ist , müssen Sie vor dem Beginn alle Paarnummern angeben.")
            .arg(unplaced);
    }

    // Which line a numbered pair sits on is not known before the movement is built.
    const int paarzahl = field_size(group).paarzahl;
    // The true number of North-South pairs lies between these two counts. Marked pairs without a
    // number are certain, and numbered ones may turn out to be on either line.
    const int at_least = count_lines(group, [](const TeilnehmRow& line) { return line.ns && line.p_nummer == 0; });
    const int at_most = count_lines(
        group, [](const TeilnehmRow& line) { return (line.ns || line.p_nummer > 0) && line.p_nummer != rover_pair; });
    // A difference of 1 is allowed for odd fields. With 10 pairs, 6 certain marks are too many (12
    // - 10 = 2). If at most 4 pairs can be North-South, marks are missing (10 - 8 = 2).
    if (2 * at_least - paarzahl > 1)
        return too_many_marks;
    return paarzahl - 2 * at_most > 1 ? too_few_marks : Fault();
}

Fault player_number_fault(const Group& group)
{
    // In an individual each named line needs its own number, and a table number does not replace
    // it.
    const int unnumbered =
        count_lines(group, [](const TeilnehmRow& line) { return !line.name1.isEmpty() && line.p_nummer == 0; });
    if (unnumbered == 0)
        return {};
    group.club().dialogs().showhint(Tip::entrants_without_numbers);
    return QString("Es gibt noch %1 Teilnehmer ohne Spielernummer.\n"
                   "Wenn Sie ohne Tischeingabegeräte spielen, müssen Sie vor dem Beginn alle Spielernummern angeben.\n"
                   "Tipp: Mit Klick auf 'Setzte S-Nr.=Nr.' können Sie die laufende Nummer als Spielernummer "
                   "übernehmen.")
        .arg(unnumbered);
}

Fault number_fault(const Group& group)
{
    // Numbers that the players key in at the tables cannot be demanded before the start.
    if (group.form() == Form::teams || numbers_come_from_tables(group))
        return {};
    return group.form() == Form::pairs ? pair_number_fault(group) : player_number_fault(group);
}

} // namespace

bool div_tests(const Group& group)
{
    // The order matters to the director: a wrong number of rounds is reported as such, and not as
    // a missing movement.
    for (const auto check : {size_fault, movement_fault, seat_fault, number_fault}) {
        if (const Fault fault = check(group); !fault.isEmpty()) {
            group.club().dialogs().tell(fault);
            return false;
        }
    }
    return true;
}

bool lines_are_balanced(const Group& group)
{
    const int marked =
        count_lines(group, [](const TeilnehmRow& line) { return line.ns && line.p_nummer != rover_pair; });
    // In an individual the marks are compared with `paarzahl` as they are, otherwise doubled. For
    // 9 pairs, 5 marks give 10 - 9 = 1 and pass, while 6 give 3 and are too many.
    const int surplus = (group.form() == Form::individual ? marked : 2 * marked) - field_size(group).paarzahl;
    if (std::abs(surplus) <= 1)
        return true;
    group.club().dialogs().tell(surplus > 0 ? too_many_marks : too_few_marks);
    return false;
}

} // namespace kovelmar::setup
