#include "devices/score_server/queue.h"

#include "core/club.h"
#include "devices/score_server/shared_tables.h"
#include "tournament/session.h"
#include "tournament/teams/team_results.h"

#include <set>

namespace kovelmar::score_server {
namespace {

/// The server writes the score of North-South only.
void complete_pair_rows(Session& session, const std::vector<NewScoreRow>& written)
{
    std::set<std::pair<int, int>> keys;
    for (const NewScoreRow& row : written)
        keys.emplace(row.section, row.id);
    session.results().change_where(
        [&](const ResultRow& row) {
            return keys.contains({row.section, row.id});
        },
        [](ResultRow& row) { row.resval_ew = -row.resval_ns; });
}

} // namespace

Queue::Queue(Group& leader) : leader_(leader)
{
    if (!leader.club().basics().kvsmart)
        return;
    DataFolder& data = leader.club().data();
    newscores_ = open_shared_table<NewScoreRow>(data, "newscores");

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

bool Queue::take_results()
{
    const std::vector<NewScoreRow> rows = waiting();
    if (rows.empty())
        return false;

    if (leader_.form() != Form::teams)
        complete_pair_rows(leader_.session(), rows);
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
    return true;
}

} // namespace kovelmar::score_server
