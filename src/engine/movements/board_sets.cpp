/*
 * Finds the board sets that more than one table plays in the same round, words the notice about
 * them, and can renumber a movement so that all tables play one set per round.
 */
#include "engine/movements/board_sets.h"

#include <QStringList>

#include <map>
#include <set>

namespace kovelmar {

std::vector<SharedBoardSet> shared_board_sets(const Movement& movement)
{
    // The sorted containers give the promised order whatever the order of the rows, and a table
    // listed twice counts once.
    std::map<std::pair<int, int>, std::set<int>> tables_playing;
    for (const MovementRow& row : movement)
        tables_playing[{row.runde, row.boardsatz}].insert(row.tischnr);

    std::vector<SharedBoardSet> shared;
    for (const auto& [key, tables] : tables_playing) {
        if (tables.size() > 1)
            shared.push_back({.runde = key.first, .boardsatz = key.second, .tables = {tables.begin(), tables.end()}});
    }
    return shared;
}

QString exchange_notice(const std::vector<SharedBoardSet>& shared)
{
    if (shared.empty())
        return {};
    QStringList tables;
    for (const int table : shared.front().tables)
        tables << QString::number(table);
    // The round is named only when there is a single shared set.
    const QString when = shared.size() == 1 ? QString(" in Runde %1").arg(shared.front().runde) : QString();
    return QString("An den Tischen %1 werden die Boards%2 im Austausch gespielt.!").arg(tables.join(" und "), when);
}

Movement as_barometer(Movement movement)
{
    for (MovementRow& row : movement)
        row.boardsatz = row.runde;
    return movement;
}

} // namespace kovelmar
