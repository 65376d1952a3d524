/*
 * Turns the boards of a team match, or the totals on its summary row, into victory points and
 * places. The way leads from the summary row through the IMP totals and `score_match` to
 * `book_score`, which writes the summary in `team_all` and a round for each of the two teams in
 * `teammove`. Both entry points end in `store_standings`, which numbers the group's places anew
 * and syncs both tables, so it must come after the last change.
 */
#include "tournament/teams/calcteamround.h"

#include "engine/comparison.h"
#include "engine/teams/victory_points.h"
#include "tournament/teams/team_group.h"

#include <algorithm>

namespace kovelmar {
namespace {

std::optional<TeamScoreRow> find_summary(const TeamGroup& group, int round, TeamCouple teams)
{
    const std::vector<TeamScoreRow> summaries = group.summaries();
    // The order of the teams is the outer loop, so a match with the home team named first wins
    // over an earlier row with the two reversed.
    for (const TeamCouple& home_first : {teams, TeamCouple(teams.second, teams.first)})
        for (const TeamScoreRow& row : summaries)
            if (row.belongs_to_round(round) && TeamCouple(row.home_ns, row.visit_ns) == home_first)
                return row;
    return std::nullopt;
}

std::pair<int, int> imps_of_boards(const TeamGroup& group, const TeamScoreRow& summary)
{
    std::pair<int, int> totals;
    for (const TeamScoreRow& row : group.team_all.rows()) {
        // The summary row holds totals itself and would count the match twice.
        if (!row.is_summary() && is_same_match(row, summary)) {
            totals.first += row.imps_h;
            totals.second += row.imps_v;
        }
    }
    return totals;
}

void book_round(const TeamGroup& group, int team, int round, int opponent, double points)
{
    group.change_team(team, [&](TeamStandingRow& row) {
        row.round(round).gegner = opponent;
        row.round(round).punkte = points;
        // The total is rebuilt from all rounds, not added to, so a match can be scored again: with
        // 12 and 8 booked, a second round corrected to 15 gives 27, not 35.
        row.punkte = 0;
        for (int each = 1; each <= group.turnier.runden; ++each)
            row.punkte += row.round(each).punkte;
    });
}

/// Whether some board of the match has a say in it yet.
bool has_counting_board(const TeamGroup& group, const TeamScoreRow& summary)
{
    return std::ranges::any_of(group.team_all.rows(), [&](const TeamScoreRow& row) {
        return !row.is_summary() && is_same_match(row, summary) && counts_in_match(row);
    });
}

void book_score(const TeamGroup& group, const TeamScoreRow& summary, const MatchScore& score)
{
    const TeamMatch match = match_of(summary);
    // Each team's points go to the round of its own half. In a match over rounds 3 and 4 the home
    // team is booked in round 3, the visitors in round 4.
    book_round(group, match.home, match.runde, match.visitors, score.spielp_h);
    book_round(group, match.visitors, match.rueckru, match.home, score.spielp_v);
    group.team_all.change(summary, [&](TeamScoreRow& row) {
        row.imps_h = score.imps_h;
        row.imps_v = score.imps_v;
        row.spielp_h = score.spielp_h;
        row.spielp_v = score.spielp_v;
    });
}

void score_summary(const TeamGroup& group, const TeamScoreRow& summary, MatchTotals totals)
{
    const auto [imps_h, imps_v] = totals == MatchTotals::from_summary ? std::pair(summary.imps_h, summary.imps_v)
                                                                      : imps_of_boards(group, summary);
    book_score(group, summary, score_match(group.turnier.bpr, imps_h, imps_v));
}

/// The ties are broken only in the result window; during play the higher team number comes first, whatever places the
/// last ranking gave.
void store_standings(const TeamGroup& group)
{
    group.teammove.change_where([&](const TeamStandingRow& row) { return row.section == group.section; },
                                [](TeamStandingRow& row) {
                                    row.gleichdiff = 0;
                                    row.v_flag.clear();
                                    row.platz = 0;
                                });
    // The order is asked for only after the old tie values and places are cleared. Places run on
    // without gaps, so teams with equal points still get different ones.
    int place = 0;
    for (const TeamStandingRow& team : group.standings())
        group.teammove.change(team, [&](TeamStandingRow& row) { row.platz = ++place; });
    group.teammove.sync();
    group.team_all.sync();
}

bool is_complete(const TeamScoreRow& summary)
{
    return same_text(summary.contract_h, half_complete) && same_text(summary.contract_v, half_complete);
}

} // namespace

bool calcteamround(const TeamGroup& group, int round, TeamCouple teams, MatchTotals totals)
{
    const std::optional<TeamScoreRow> summary = find_summary(group, round, teams);
    if (summary) {
        score_summary(group, *summary, totals);
        // Marked only after scoring; these marks are what `is_complete` looks for.
        group.team_all.change(*summary, [](TeamScoreRow& row) { row.contract_h = row.contract_v = half_complete; });
    }
    store_standings(group);
    // The summaries are read afresh, so the match just marked counts as complete. If no summary
    // was found, the answer is false, though the standings have been stored all the same.
    return summary && summary->runde >= group.turnier.runden && std::ranges::all_of(group.summaries(), is_complete);
}

void score_match_so_far(const TeamGroup& group, const TeamScoreRow& summary)
{
    // Without a board to go by the match is not a draw: it has not been played yet.
    if (has_counting_board(group, summary))
        score_summary(group, summary, MatchTotals::from_boards);
    else
        book_score(group, summary, {});
    store_standings(group);
}

} // namespace kovelmar
