#include "devices/score_server/queue.h"

#include "core/club.h"
#include "devices/score_server/shared_tables.h"
#include "tournament/session.h"
#include "tournament/teams/team_results.h"

#include <set>

namespace kovelmar::score_server {

Queue::Queue(Group& leader) : leader_(leader)
{
    if (!leader.club().basics().kvsmart)
        return;
    DataFolder& data = leader.club().data();
    newscores_ = data.open_or_create<NewScoreRow>(data.turniere(), "newscores");

    const auto is_awaited = [&](const NewScoreRow& row) {
        const Group* group = leader.session().group(row.section);
        return !row.processed && group && group->state() == RunState::running &&
               (row.turnierid == 0 || row.turnierid == group->turnierid());
    };
    if (newscores_->find(is_awaited)) {
        newscores_->change_where([&](const NewScoreRow& row) { return !is_awaited(row); },
                                 [](NewScoreRow& row) { row.processed = true; });
    } else {
        newscores_->replace_all({});
    }
}

std::vector<NewScoreRow> Queue::waiting() const
{
    if (!newscores_)
        return {};
    const Sections field = leader_.form() == Form::teams ? Sections::only(leader_.section()) : leader_.field();
    return newscores_->select(
        [field](const NewScoreRow& row) { return !row.processed && field.contains(row.section); });
}

bool Queue::has_results() const
{
    return !waiting().empty();
}

void Queue::take_results()
{
    const std::vector<NewScoreRow> rows = waiting();
    if (rows.empty())
        return;

    std::set<int> rounds;
    for (const NewScoreRow& row : rows) {
        if (leader_.form() != Form::teams || complete_team_row(leader_, row.id, row.round))
            rounds.insert(row.round);
    }
    leader_.club().data().sync();
    for (const NewScoreRow& row : rows)
        newscores_->change(row, [](NewScoreRow& taken) { taken.processed = true; });
    for (const int round : rounds)
        emit leader_.results_arrived(round);
}

} // namespace kovelmar::score_server
