/*
 * Tests a movement by counting number pairs that may occur only once and by looking for zeros,
 * with a separate list of checks for pairs, individuals and teams. Each check yields a finished
 * message or nothing. All checks of the chosen list run, and first_of then returns the first
 * message, so the order within a list decides which fault the director reads.
 */
#include "engine/movements/checks.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace kovelmar {
namespace {

using Fault = std::optional<QString>;

/// Two numbers that may occur together only once, such as a pair and a board set.
using Key = std::pair<int, int>;
using Keys = std::vector<Key>;

/// `message` with the lowest key that occurs more than once as %1 and %2, and with how often it does as %3.
Fault repeated(const Movement& movement, const std::function<Keys(const MovementRow&)>& keys_of, const QString& message)
{
    // Sorted by key, so that the search below meets the lowest repeated key first, whatever the
    // order of the rows.
    std::map<Key, int> counts;
    for (const MovementRow& row : movement) {
        for (const Key& key : keys_of(row))
            ++counts[key];
    }
    const auto repeat = std::ranges::find_if(counts, [](const auto& entry) { return entry.second > 1; });
    if (repeat == counts.end())
        return std::nullopt;
    // Some messages have no %3. Here replace changes nothing, where a third arg would log a
    // warning about a missing place marker.
    return message.arg(repeat->first.first).arg(repeat->first.second).replace("%3", QString::number(repeat->second));
}

Fault repeated(const Movement& movement, int MovementRow::*first, int MovementRow::*second, const QString& message)
{
    return repeated(
        movement,
        [&](const MovementRow& row) {
            return Keys{{row.*first, row.*second}};
        },
        message);
}

/// `message` with the table and round of the first row that has 0 in one of `fields`.
Fault left_empty(const Movement& movement, std::initializer_list<int MovementRow::*> fields, const QString& message)
{
    for (const MovementRow& row : movement) {
        if (std::ranges::any_of(fields, [&](auto field) { return row.*field == 0; }))
            return message.arg(row.tischnr).arg(row.runde);
    }
    return std::nullopt;
}

Fault first_of(std::initializer_list<Fault> faults)
{
    const auto fault = std::ranges::find_if(faults, &Fault::has_value);
    return fault == faults.end() ? std::nullopt : *fault;
}

// Makes the order of two numbers irrelevant: 3 against 7 and 7 against 3 both give the key {7, 3}.
Key higher_first(int a, int b)
{
    return {std::max(a, b), std::min(a, b)};
}

Fault wrong_pair_count(const Movement& movement, int tables)
{
    // Five tables need ten different numbers; two lines both numbered 1 to 5 yield only five and
    // are a fault. A 0 would count as a number too, but the check for zeros stands earlier in the
    // list and takes precedence.
    std::set<int> pairs;
    for (const MovementRow& row : movement)
        pairs.insert({row.ns, row.ew});
    if (std::ssize(pairs) == 2 * tables)
        return std::nullopt;
    return QString("Sie haben für %1 Tische %2 unterschiedliche Paarnummern vergeben.\r\nRichtig wären %3 Paarnummern.")
        .arg(tables)
        .arg(pairs.size())
        .arg(2 * tables);
}

Fault pairs_fault(const Movement& rows, int tables)
{
    using Row = MovementRow;
    // The checks of NS and EW alone stand earlier in the list, so a repeat reported from these
    // keys is once on each side, as the message says. The same holds for seats_taken.
    const auto sets_played = [](const Row& row) { return Keys{{row.boardsatz, row.ns}, {row.boardsatz, row.ew}}; };
    const auto meeting = [](const Row& row) { return Keys{higher_first(row.ns, row.ew)}; };
    const auto seats_taken = [](const Row& row) { return Keys{{row.runde, row.ns}, {row.runde, row.ew}}; };
    // The zeros are looked for before pairs are counted; otherwise two empty seats in one round
    // would be reported as pair 0 playing twice.
    return first_of({
        repeated(rows, &Row::tischnr, &Row::runde, "Die Tischnr %1 kommt in Runde %2 %3 mal vor."),
        left_empty(rows, {&Row::ns, &Row::ew}, "Mindestens am Tisch %1 in Runde %2 ist eine Paarnummer gleich Null."),
        left_empty(rows, {&Row::boardsatz}, "Mindestens am Tisch %1 in Runde %2 ist der Boardsatz gleich Null."),
        repeated(rows, &Row::runde, &Row::ns, "In Runde %1 kommt das Paar %2 %3 mal auf NS vor."),
        repeated(rows, &Row::runde, &Row::ew, "In Runde %1 kommt das Paar %2 %3 mal auf OW vor."),
        repeated(rows, &Row::ns, &Row::boardsatz, "Paar Nr. %1 spielt den Boardsatz %2 %3 mal auf NS."),
        repeated(rows, &Row::ew, &Row::boardsatz, "Paar Nr. %1 spielt den Boardsatz %2 %3 mal auf EW."),
        wrong_pair_count(rows, tables),
        repeated(rows, sets_played, "Paar Nr. %2 spielt den Boardsatz %1 %3 mal. Einmal auf NS und einmal auf OW."),
        repeated(rows, meeting, "Paar %1 und Paar %2 spielen mehrmals gegeneinander."),
        repeated(rows, seats_taken, "In Runde %1 kommt das Paar %2 %3 mal vor. Einmal auf NS und einmal auf OW."),
    });
}

Fault individual_fault(const Movement& rows)
{
    using Row = MovementRow;
    // Somebody entered twice at one table plays its boards once; his fault is the second seat.
    const auto sets_played = [](const Row& row) {
        Keys keys;
        for (const int player : std::set{row.n, row.s, row.e, row.w})
            keys.emplace_back(player, row.boardsatz);
        return keys;
    };
    // All four seats stay separate keys, so player 5 sitting at both n and e gives the same key
    // twice and is caught.
    const auto seats_taken = [](const Row& row) {
        return Keys{{row.n, row.runde}, {row.s, row.runde}, {row.e, row.runde}, {row.w, row.runde}};
    };
    // Only partnerships are counted. Players may meet as opponents any number of times.
    const auto partners = [](const Row& row) { return Keys{higher_first(row.n, row.s), higher_first(row.e, row.w)}; };
    return first_of({
        repeated(rows, sets_played, "Der Spieler %1 spielt das Board %2 mehrmals."),
        repeated(rows, seats_taken, "Der Spieler %1 spielt in der Runde %2 mehrmals."),
        left_empty(rows, {&Row::n, &Row::s, &Row::e, &Row::w},
                   "Am Tisch %1 in der %2 ist eine Spielernummer gleich Null."),
        left_empty(rows, {&Row::boardsatz}, "Am Tisch %1 in der %2 ist eine Boardsatz gleich Null."),
        repeated(rows, partners, "Die Spieler %1 und %2 spielen mehrmals miteinander."),
    });
}

// NS and EW are checked apart, so a team may play a board set once on each side, which is a fault
// for pairs. The teams' meeting is not put higher first either: 3 against 7 and 7 against 3 count
// as different, and only the same seating twice is a fault.
Fault teams_fault(const Movement& rows)
{
    using Row = MovementRow;
    return first_of({
        repeated(rows, &Row::ns, &Row::boardsatz, "NS des Teams %1 spielt den Boardsatz %2 mehrmals."),
        repeated(rows, &Row::ew, &Row::boardsatz, "OW des Teams %1 spielt den Boardsatz %2 mehrmals."),
        repeated(rows, &Row::ns, &Row::ew, "Die Teams %1 und %2 spielen mehrmals gegeneinander."),
    });
}

} // namespace

std::optional<QString> movement_fault(const Movement& movement, Form form, int tables)
{
    if (form == Form::teams)
        return teams_fault(movement);
    return form == Form::individual ? individual_fault(movement) : pairs_fault(movement, tables);
}

// The text is fixed and tests nothing itself. It holds only after movement_fault has returned
// nothing, and has to change together with the lists above.
QString movement_check_summary(Form form)
{
    if (form == Form::teams)
        return {};
    if (form == Form::individual) {
        return "Kein Spieler spielt ein Board doppelt: ok\r"
               "Keine Spieler-Paarung mehrmals: ok\r"
               "Spielernummern alle größer als 0: ok\r"
               "Boardsätze an allen Tischen in allen Runden größer als 0: ok\r"
               "Jeder Spieler spielt in jeder Runde nur an einem Platz: ok\r";
    }
    // A pair against itself has no check of its own: such a row gives the same board set and pair
    // twice in sets_played.
    return "Tischnummer pro Runde nur einmal: ok\r"
           "Paarnummern an allen Tischen auf NS und OW größer als 0: ok\r"
           "Boardsätze an allen Tischen in allen Runden größer als 0: ok\r"
           "Paar spielen in jeder Runde nur an einem Tisch: ok\r"
           "Jedes Paar spielt jeden Boardsatz höchstens einmal: ok\r"
           "Paare spielen nicht gegen sich selbst: ok\r"
           "Paar spielen nicht mehrmals gegeneinander: ok\r";
}

} // namespace kovelmar
