#include "devices/score_server/queue.h"

#include "core/club.h"
#include "devices/score_server/shared_tables.h"
#include "tournament/teams/team_results.h"
#include "tournament/tournament.h"

#include <algorithm>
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

/// The server names the group by its id, so that a section of one session never takes the rows of another's.
bool is_for(const Group& group, const NewScoreRow& row)
{
    return row.section == group.section() && (row.turnierid == 0 || row.turnierid == group.turnierid());
}

} // namespace

Queue::Queue(Group& leader) : leader_(leader)
{
    if (!leader.club().basics().kvsmart)
        return;
    DataFolder& data = leader.club().data();
    newscores_ = open_shared_table<NewScoreRow>(data, "newscores");

    // A running group of another session may still have to take its rows, once the director switches back.
    const auto is_awaited = [&](const NewScoreRow& row) {
        const auto awaits = [&](const Group* group) {
            return group->state() == RunState::running && is_for(*group, row);
        };
        return !row.processed && std::ranges::any_of(leader.tournament().groups(), awaits);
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
    Session& session = leader_.session();
    return newscores_->select([&](const NewScoreRow& row) {
        const Group* group = session.group(row.section);
        return !row.processed && field.contains(row.section) && group && is_for(*group, row);
    });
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
