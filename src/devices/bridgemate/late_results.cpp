#include "devices/bridgemate/late_results.h"

#include "core/club.h"
#include "devices/bridgemate/intake.h"
#include "devices/bridgemate/link.h"
#include "tournament/group.h"

#include <QStringList>

#include <algorithm>
#include <ranges>

namespace kovelmar::bridgemate {
namespace {

/// The contract and result, or the remark, as the table keyed them.
QString keyed(const ReceivedRow& row)
{
    if (!row.remarks.isEmpty())
        return row.remarks;
    return QStringList{row.contract, row.result}.join(' ').trimmed();
}

QString describe(const WaitingResult& waiting, bool with_group)
{
    const ReceivedRow& row = waiting.sent;
    QString line =
        QString("Tisch %1, Runde %2, Board %3: %4").arg(row.table).arg(row.round).arg(row.board).arg(keyed(row));
    if (with_group)
        line.prepend(QString("Gruppe %1, ").arg(letter_of(row.section)));
    // The terminals hold every team round under one number, so only the teams tell the matches apart.
    if (waiting.match)
        line += QString(" (Team %1 gegen Team %2)").arg(waiting.match->first).arg(waiting.match->second);
    return line;
}

/// As many rows as a message box shows on the smallest screen, with its buttons still on it.
constexpr int rows_listed = 20;

QString question_about(const std::vector<WaitingResult>& waiting)
{
    const int section = waiting.front().sent.section;
    const bool several_groups =
        std::ranges::any_of(waiting, [&](const WaitingResult& row) { return row.sent.section != section; });
    QStringList lines{"Nach Spielende wurden an den Tischen diese Ergebnisse eingegeben:"};
    for (const WaitingResult& row : waiting | std::views::take(rows_listed))
        lines << describe(row, several_groups);
    if (const auto more = std::ssize(waiting) - rows_listed; more > 0)
        lines << QString("und %1 weitere").arg(more);
    lines << "Übernehmen?";
    return lines.join('\n');
}

} // namespace

void offer_late_results(Link& link, Group& group)
{
    Group& leader = group.leader();
    if (leader.state() != RunState::finished || !link.serves(leader))
        return;

    // No tick may take the rows while the director thinks about them.
    const BusyGuard busy(leader.club());
    // A correction typed during play that could not be written over what waited supersedes it all the same.
    link.retry_write_backs();
    Intake intake(link.con_hand(), leader);
    std::optional<std::vector<WaitingResult>> waiting = intake.waiting_results();
    if (waiting)
        std::erase_if(*waiting, [&](const WaitingResult& row) { return link.is_superseded(row.sent); });
    // A correction may wait unread, and the director is to know that the ranking could lack it.
    if (!waiting)
        return leader.club().dialogs().tell(database_problem);
    if (!waiting->empty() && leader.club().dialogs().ask(question_about(*waiting), Answer::yes))
        intake.take_late_results(*waiting);
}

} // namespace kovelmar::bridgemate
