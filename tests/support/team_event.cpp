/*
 * Sets up team tournaments and plays their matches. enter_teams fills in the row and the entrants,
 * and start_teams goes on to pair round 1 and mark the group as running. The play functions need
 * those paired matches, since they find them in the team rows and score them from typed totals
 * instead of boards.
 */
#include "support/team_event.h"

#include "tournament/field.h"
#include "tournament/teams/team_results.h"
#include "tournament/teams/team_start.h"

#include <stdexcept>

namespace kovelmar::test {

std::unique_ptr<Tournament> enter_teams(Club& club, const TeamPlan& plan)
{
    auto tournament = Tournament::create(club);
    Group& group = tournament->first_group();
    group.change([&](TurnierRow& row) {
        row.t_form = Form::teams;
        row.leiter = "Leiter, Lena";
        row.teilnehmer = 4 * plan.teams;
        row.movement = plan.movement;
        row.runden = plan.runden;
        row.bpr = plan.bpr;
    });
    change_entrants(group, [&](TeilnehmRow& line) {
        line.p_nummer = (line.id + 1) / 2;
        if (line.p_nummer > plan.teams)
            return;
        line.ns = line.id % 2 == 1;
        line.name1 = QString(line.ns ? "Nord%1, Nina" : "Ost%1, Olga").arg(line.p_nummer);
        line.name2 = QString(line.ns ? "Süd%1, Sven" : "West%1, Willi").arg(line.p_nummer);
        // Team 3 gets 301 and 302 for its North-South pair, and 303 and 304 for the other.
        line.dbv_nr_s1 = 100 * line.p_nummer + (line.ns ? 1 : 3);
        line.dbv_nr_s2 = line.dbv_nr_s1 + 1;
    });
    return tournament;
}

std::unique_ptr<Tournament> start_teams(Club& club, const TeamPlan& plan)
{
    auto tournament = enter_teams(club, plan);
    // Pairing comes before the group is marked as running. A plan without matches throws here, so
    // a test does not continue with an empty round.
    if (!make_first_team_round(tournament->first_group()))
        throw std::logic_error("The plan gives no matches.");
    tournament->first_group().change([](TurnierRow& row) {
        row.running = true;
        row.start_zeit = "19:00:00";
    });
    return tournament;
}

TeamScoreRow match_row(Group& group, int team, int other, int board)
{
    for (const TeamScoreRow& row : team_rows(group)) {
        // Compares the teams regardless of order, so callers need not know which is at home. If
        // two teams meet more than once, the first fitting row is returned.
        if (row.board == board && std::minmax(row.home_ns, row.visit_ns) == std::minmax(team, other))
            return row;
    }
    throw std::logic_error("These teams do not play that board.");
}

void play_match(Group& group, int team, int other, int imps, int other_imps)
{
    const TeamScoreRow summary = match_row(group, team, other);
    // The totals come in the caller's order and are turned to home and visitors. For team 3
    // against team 1 with 20 to 5, and team 1 at home, imps_h is 5 and imps_v is 20.
    const auto [imps_h, imps_v] = summary.home_ns == team ? std::pair(imps, other_imps) : std::pair(other_imps, imps);
    group.session().team_all().change_where([&](const TeamScoreRow& row) { return is_same_match(row, summary); },
                                            [&, imps_h = imps_h, imps_v = imps_v](TeamScoreRow& row) {
                                                // Applies to all rows of the match, whereas the
                                                // totals go into the summary row alone.
                                                fill_empty_contracts(row);
                                                if (row.is_summary()) {
                                                    row.imps_h = imps_h;
                                                    row.imps_v = imps_v;
                                                }
                                            });
    // Has to follow the change, because it takes the totals from the summary in the table.
    score_team_match(group, summary, MatchTotals::from_summary);
}

void play_all_matches(Group& group)
{
    for (const TeamScoreRow& match : team_rows(group)) {
        // Each side gets the other's number as its IMPs: team 1 against team 4 ends 4 to 1, a win
        // by 3. Board rows are skipped, so a match is scored once.
        if (match.is_summary())
            play_match(group, match.home_ns, match.visit_ns, match.visit_ns, match.home_ns);
    }
}

} // namespace kovelmar::test
