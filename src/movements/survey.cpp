/*
 * Turns the rows of a movement into the facts and German phrases that describe it.
 * `stationary_text` words what `stationary` counts, and `exchange_sentence` words the table pairs
 * that `dblti` derives from the shared board sets. The functions keep no state, so they can be
 * called in any order.
 */
#include "movements/survey.h"

#include "engine/movements/board_sets.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace kovelmar::movements {
namespace {

constexpr int longest_stationary_text = 250;

bool starts_north_south(const Movement& movement, Stationary pair)
{
    return std::ranges::any_of(movement, [&](const MovementRow& row) {
        return row.runde == 1 && row.tischnr == pair.tischnr && row.ns == pair.number;
    });
}

} // namespace

int tables_of(const MovementId& id)
{
    // The size of an individual counts players, four to a table: 12 players need 3 tables.
    return id.form == Form::individual ? id.size / 4 : id.size;
}

bool is_mitchell(const MovementId& id)
{
    return id.form == Form::pairs && id.typ == "M";
}

QString boards_text(int boardsatz, int boards_per_round, int firstboard)
{
    // Sets count from 1. Set 3 at 2 boards a round gives "5-6" from first board 1, and "21-22"
    // from first board 17.
    const int first = firstboard + (boardsatz - 1) * boards_per_round;
    return QString("%1-%2").arg(first).arg(first + boards_per_round - 1);
}

std::vector<BoardExchange> dblti(const Movement& movement)
{
    std::vector<BoardExchange> exchanges;
    for (const SharedBoardSet& shared : shared_board_sets(movement)) {
        // Links neighbours in the list: tables 1, 4 and 6 give 1-4 and 4-6, but not 1-6.
        for (std::size_t next = 1; next < shared.tables.size(); ++next)
            exchanges.push_back({shared.tables[next - 1], shared.tables[next], shared.runde});
    }
    return exchanges;
}

std::vector<Stationary> stationary(const Movement& movement, const MovementId& id)
{
    // The table leads the key, which gives the result its order.
    std::map<std::pair<int, int>, int> visits;
    for (const MovementRow& row : movement) {
        const bool individual = id.form == Form::individual;
        for (const int number : individual ? std::vector{row.n, row.s, row.e, row.w} : std::vector{row.ns, row.ew})
            ++visits[{row.tischnr, number}];
    }
    std::vector<Stationary> found;
    for (const auto& [who, count] : visits) {
        // One row per table and round is assumed, so a count equal to the rounds means the
        // contestant never left.
        if (count == id.runden)
            found.push_back({who.first, who.second});
    }
    return found;
}

QString stationary_text(const Movement& movement, const MovementId& id)
{
    QString text;
    for (const Stationary& entry : stationary(movement, id)) {
        // A pair is labelled by its seat in round 1, as in "1N/S; 2O/W; ".
        if (id.form == Form::individual)
            text += QString("Ti:%1 Sp:%2; ").arg(entry.tischnr).arg(entry.number);
        else
            text += QString::number(entry.tischnr) + (starts_north_south(movement, entry) ? "N/S; " : "O/W; ");
    }
    return text.isEmpty() ? "Keine" : text.left(longest_stationary_text);
}

QString exchange_sentence(const Movement& movement, int tables)
{
    // The set drops the round, so tables that share boards in several rounds are named once.
    std::set<std::pair<int, int>> partners;
    for (const BoardExchange& exchange : dblti(movement))
        partners.emplace(exchange.t1, exchange.t2);
    if (partners.empty())
        return {};
    if (std::ssize(partners) + 1 == tables)
        return "An allen Tischen werden die Boards im Austausch gespielt.";

    QStringList list;
    for (const auto& [t1, t2] : partners)
        list << QString("%1+%2").arg(t1).arg(t2);
    return "An den Tischen " + list.join(" und ") + " werden die Boards im Austausch gespielt.";
}

} // namespace kovelmar::movements
