/*
 * Carries a changed board through to its match, the marks of complete halves and the end of play,
 * and reads back from those marks which round is being played. The `contract` field of a summary
 * row serves as the mark of its half: `mark_complete_halves` sets it, `reopen_half` clears it and
 * `first_open_round` looks for halves without it. All of this state lies in `team_all`, so the
 * current round can be found again from the rows alone.
 */
#include "tournament/teams/team_results.h"

#include "core/club.h"
#include "tournament/session.h"
#include "tournament/teams/team_group.h"

#include <algorithm>

namespace kovelmar {
namespace {

std::vector<TeamScoreRow> boards_of_match(Group& group, const TeamScoreRow& match)
{
    return group.session().team_all().select(
        [&](const TeamScoreRow& row) { return !row.is_summary() && is_same_match(row, match); });
}

void mark_complete_halves(Group& group, const TeamScoreRow& match, int round)
{
    // The boards are read before the change begins; only the summary is written, so this list
    // stays valid meanwhile.
    const std::vector<TeamScoreRow> boards = boards_of_match(group, match);
    group.session().team_all().change_where(
        [&](const TeamScoreRow& row) { return row.is_summary() && is_same_match(row, match); },
        [&](TeamScoreRow& summary) {
            for (const Half half : both_halves) {
                const auto is_open = [&](const TeamScoreRow& row) { return is_open_in(row, half, round); };
                // A half already marked is passed over, which makes a repeated call harmless to
                // the row.
                if (is_open(summary) && std::ranges::none_of(boards, is_open))
                    summary.*fields_of(half).contract = half_complete;
            }
        });
}

} // namespace

std::vector<TeamScoreRow> team_rows(Group& group)
{
    return group.session().team_all().select([&](const TeamScoreRow& row) { return row.section == group.section(); });
}

void score_team_match(Group& group, const TeamScoreRow& row, MatchTotals totals)
{
    // A true result means that play is over for the group. The `turnier` table is synced here
    // because the callers sync only `team_all`.
    if (calcteamround(team_group(group), row.runde, {row.home_ns, row.visit_ns}, totals)) {
        group.end_play();
        group.club().data().turnier().sync();
    }
}

void score_if_complete(Group& group, const TeamScoreRow& row)
{
    if (std::ranges::all_of(boards_of_match(group, row), is_board_complete))
        score_team_match(group, row, MatchTotals::from_boards);
    group.session().team_all().sync();
}

void complete_team_board(Group& group, const TeamScoreRow& board, int round)
{
    xbase::Table<TeamScoreRow>& team_all = group.session().team_all();
    const TeamScoreRow written = team_all.change(board, compare_halves);
    // Both halves are looked at, whatever `round` says, since a device may have emptied either of
    // them. `written` is the row after the comparison, and a half with a result leaves
    // `reopen_half` at its first test.
    for (const Half half : both_halves)
        reopen_half(group, written, half);
    // The match comes before the marks: until it is scored, it must look open to a run that follows a crash.
    score_if_complete(group, board);
    mark_complete_halves(group, board, round);
    team_all.sync();
}

bool complete_team_row(Group& group, int id, int round)
{
    xbase::Table<TeamScoreRow>& team_all = group.session().team_all();
    // Summary rows carry ids as well, and other groups share the table, so the id alone would not
    // do.
    const auto board = team_all.find(
        [&](const TeamScoreRow& row) { return row.id == id && row.section == group.section() && !row.is_summary(); });
    if (!board)
        return false;
    if (is_board_complete(*board))
        team_all.change(*board, [](TeamScoreRow& row) { row.status = "ok"; });
    complete_team_board(group, *board, round);
    return true;
}

bool reopen_half(Group& group, const TeamScoreRow& board, Half half)
{
    const HalfFields& fields = fields_of(half);
    // The half is asked about in the round that it is itself booked for, not in the round the
    // caller is working on.
    if (!is_open_in(board, half, board.*fields.round))
        return false;
    xbase::Table<TeamScoreRow>& team_all = group.session().team_all();
    // The status goes even if the match turns out to have no mark to lose.
    team_all.change(board, [](TeamScoreRow& row) { row.status.clear(); });
    const auto summary =
        team_all.find([&](const TeamScoreRow& row) { return row.is_summary() && is_same_match(row, board); });
    // Without a mark there is nothing to undo. This is also where a second call for the same half
    // ends.
    if (!summary || (*summary.*fields.contract).isEmpty())
        return false;
    // The mark goes first: a run that follows a crash must not take the match for complete.
    const TeamScoreRow reopened = team_all.change(*summary, [&](TeamScoreRow& row) { (row.*fields.contract).clear(); });
    score_match_so_far(team_group(group), reopened);
    return true;
}

void rescore_match(Group& group, const TeamScoreRow& summary, bool boards_changed)
{
    const std::vector<TeamScoreRow> boards = boards_of_match(group, summary);
    if (std::ranges::all_of(boards, is_board_complete)) {
        // Totals of 0 and 0 count as not entered and are worked out from the boards, while 12 and
        // 8 stand unless a board has changed.
        const bool totals_stand = !boards_changed && summary.spielp_h + summary.spielp_v > 0;
        score_team_match(group, summary, totals_stand ? MatchTotals::from_summary : MatchTotals::from_boards);
    } else if (std::ranges::any_of(boards, counts_in_match)) {
        score_match_so_far(team_group(group), summary);
    }
}

int getaktround(Group& group)
{
    return first_open_round(group, 1);
}

int first_open_round(Group& group, int first)
{
    // One past the last round means that nothing is open: 6 in an event of 5 rounds. Both searches
    // start from it.
    int lowest = group.g_runden() + 1;
    int from_first = lowest;
    for (const TeamScoreRow& summary : team_group(group).summaries()) {
        for (const Half half : both_halves) {
            const int round = summary.*fields_of(half).round;
            if (!(summary.*fields_of(half).contract).isEmpty())
                continue;
            lowest = std::min(lowest, round);
            if (round >= first)
                from_first = std::min(from_first, round);
        }
    }
    // With rounds 2 and 4 open, a search from 3 gives 4. A search from 5 finds nothing there and
    // falls back to 2.
    return from_first <= group.g_runden() ? from_first : lowest;
}

int round_at_the_tables(Group& group)
{
    // Without any result the search starts at round 1. With results up to round 3, the answer is 3
    // while a half of that round is unmarked, and otherwise the next open round.
    int last_played = 1;
    for (const TeamScoreRow& board : team_rows(group)) {
        for (const Half half : both_halves) {
            const int round = board.*fields_of(half).round;
            if (!board.is_summary() && !is_open_in(board, half, round))
                last_played = std::max(last_played, round);
        }
    }
    // An earlier round comes back only when none from there on is left open.
    return first_open_round(group, last_played);
}

int last_paired_round(Group& group)
{
    const std::vector<TeamScoreRow> summaries = team_group(group).summaries();
    // Only the round in which a match begins counts: a match with `runde` 2 and `rueckru` 3 gives
    // 2. Without matches the answer is 0, as `max` may not be asked of an empty list.
    return summaries.empty() ? 0 : std::ranges::max(summaries, {}, &TeamScoreRow::runde).runde;
}

bool is_round_complete(Group& group, int round)
{
    // The search is for a board that is still open, so a round without any board rows counts as
    // complete.
    return !group.session().team_all().find([&](const TeamScoreRow& row) {
        return row.section == group.section() && !row.is_summary() &&
               (is_open_in(row, Half::home, round) || is_open_in(row, Half::visiting, round));
    });
}

} // namespace kovelmar
