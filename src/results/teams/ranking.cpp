#include "results/teams/ranking.h"

#include "core/club.h"
#include "core/tables/spieler.h"
#include "engine/rounding.h"
#include "engine/teams/swiss.h"
#include "engine/teams/team_club_points.h"
#include "results/common/changed_sessions.h"
#include "results/common/missing_session.h"
#include "results/common/overall_list.h"
#include "tournament/club_point_records.h"
#include "tournament/ranked_on.h"
#include "tournament/teams/team_group.h"
#include "tournament/teams/team_names.h"
#include "tournament/teams/team_results.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <span>

namespace kovelmar::results {
namespace {

/// The stored field has no room for more, which only some forty teams reach while they are all level, or for less,
/// which a tied team reaches that has lost a thousand IMPs more than it won. The teams are ranked on the true value;
/// the places stored beside it keep the order of those that share an end of the field.
constexpr double highest_tie_value = 999.9;
constexpr double lowest_tie_value = -99.9;

/// Teams and their matches, of one session or of several.
class Field {
public:
    void add(const TeamGroup& session)
    {
        for (const TeamStandingRow& team : session.standings()) {
            TeamRankingRow& total = teams_[team.team_nr];
            total.section = session.section;
            total.team_nr = team.team_nr;
            total.cps += team.cps;
            for (int round = 1; round <= session.turnier.runden; ++round)
                total.punkte = rounded(total.punkte + team.round(round).punkte, 2);
        }
        for (const TeamScoreRow& match : session.summaries())
            matches_.push_back({match.home_ns, match.visit_ew, match.imps_h, match.imps_v});
    }

    TeamRanking ranked() const
    {
        std::vector<TeamStanding> standings;
        for (const auto& [team_nr, team] : teams_)
            standings.push_back({team_nr, team.punkte});
        standings = gleichpunkt(std::move(standings), matches_);
        std::ranges::sort(standings, ranks_above);

        TeamRanking ranking;
        for (const TeamStanding& team : standings) {
            TeamRankingRow& line = ranking.emplace_back(teams_.at(team.team_nr));
            line.platz = static_cast<int>(ranking.size());
            line.gleichdiff = std::clamp(team.gleichdiff, lowest_tie_value, highest_tie_value);
            line.v_flag = team.v_flag;
        }
        return ranking;
    }

private:
    std::map<int, TeamRankingRow> teams_;
    std::vector<MatchImps> matches_;
};

std::vector<TeilnehmRow> pairs_of(std::vector<TeilnehmRow> entrants, int team_nr)
{
    std::erase_if(entrants, [&](const TeilnehmRow& line) { return line.p_nummer != team_nr; });
    return entrants;
}

/// The member numbers of those who played for each team, each once: the players of its two pairs in each of these
/// entrant lists. A team that has not exactly two pairs in a list has nobody there whom its points could be given to.
using Lineups = std::map<int, std::vector<int>>;

Lineups lineups(std::span<const std::vector<TeilnehmRow>> sessions)
{
    Lineups teams;
    for (const std::vector<TeilnehmRow>& entrants : sessions) {
        std::map<int, std::vector<TeilnehmRow>> pairs;
        for (const TeilnehmRow& line : entrants)
            pairs[line.p_nummer].push_back(line);
        for (const auto& [team_nr, both] : pairs) {
            if (both.size() != 2)
                continue;
            std::vector<int>& members = teams[team_nr];
            for (const int member : {both[0].dbv_nr_s1, both[0].dbv_nr_s2, both[1].dbv_nr_s1, both[1].dbv_nr_s2})
                if (member > 0 && std::ranges::find(members, member) == members.end())
                    members.push_back(member);
        }
    }
    return teams;
}

void give_club_points(TeamRanking& ranking, const TurnierRow& turnier)
{
    for (TeamRankingRow& team : ranking)
        team.cps = team_club_points(static_cast<int>(ranking.size()), team.platz, turnier.cp_faktor);
}

/// Books each team's club points under `turnier_id` for those who played for it, in place of what that row held. A
/// member who played for two teams holds the award of the better place; one who no longer plays for any holds none.
void award_club_points(const TeamRanking& ranking, Group& group, int turnier_id, const Lineups& players)
{
    std::set<int> members;
    for (const std::vector<int>& team : players | std::views::values)
        members.insert(team.begin(), team.end());
    xbase::Table<ClubpunkteRow>& clubpunkte = group.club().data().clubpunkte();
    clubpunkte.remove_where([&](const ClubpunkteRow& record) {
        return record.turnier_id == turnier_id && !members.contains(record.dbv_nr);
    });

    std::vector<ClubpunkteRow> awards;
    std::set<int> awarded;
    for (const TeamRankingRow& team : ranking) {
        const auto members = players.find(team.team_nr);
        if (members == players.end())
            continue;
        for (const int member : members->second)
            if (awarded.insert(member).second)
                awards.push_back({.turnier_id = turnier_id, .dbv_nr = member, .cps = team.cps, .platz = team.platz});
    }

    book_club_points(clubpunkte, awards, [](ClubpunkteRow& stored, const ClubpunkteRow& award) {
        stored.cps = award.cps;
        stored.platz = award.platz;
    });
    refresh_club_point_totals(clubpunkte, group.tournament().spieler());
}

/// The overall award is one for the whole tournament, whichever session's window makes it and however often: it is
/// booked under the group's row of the first session for everyone who played for the team in any session, and
/// replaces all else that was booked for the group's sessions before. The sessions themselves book none while the
/// tournament gives club points for the overall result only.
void award_overall_club_points(const TeamRanking& ranking, Group& group)
{
    std::set<int> turnierids;
    std::vector<std::vector<TeilnehmRow>> entrants;
    for (const Session* session : group.tournament().sessions()) {
        if (Group* played = session->group(group.section())) {
            turnierids.insert(played->turnierid());
            entrants.push_back(played->entrants());
        }
    }
    const int turnier_id = group.tournament().sessions().front()->group(group.section())->turnierid();
    group.club().data().clubpunkte().remove_where([&](const ClubpunkteRow& record) {
        return turnierids.contains(record.turnier_id) && record.turnier_id != turnier_id;
    });
    award_club_points(ranking, group, turnier_id, lineups(entrants));
}

bool has_first_result(const TeamGroup& session)
{
    constexpr double drawn_match = 10;
    const std::vector<TeamStandingRow> teams = session.standings();
    double first_round = 0;
    for (const TeamStandingRow& team : teams)
        first_round += team.round(1).punkte;
    return teams.size() >= 2 && rounded(first_round, 2) > drawn_match;
}

QString full_names(const std::vector<TeilnehmRow>& pairs)
{
    QStringList names;
    for (const TeilnehmRow& pair : pairs)
        names << pair.name1 + '/' + pair.name2;
    return names.join("   ");
}

} // namespace

const xbase::Layout<TeamRankingRow>& TeamRankingRow::layout()
{
    using namespace xbase;
    using R = TeamRankingRow;
    static const Layout<R> layout({
        numeric("section", &R::section, 2),
        numeric("platz", &R::platz, 3),
        numeric("team_nr", &R::team_nr, 5),
        numeric("punkte", &R::punkte, 8, 2),
        numeric("cps", &R::cps, 5),
        character("namen", &R::namen, 120),
        character("v_flag", &R::v_flag, 1),
        numeric("gleichdiff", &R::gleichdiff, 5, 1),
    });
    return layout;
}

void calcall(Group& group)
{
    bring_rows_whole(group);
    const TeamGroup session = team_group(group);
    Field field;
    field.add(session);
    TeamRanking ranking = field.ranked();

    if (!has_first_result(session)) {
        for (TeamRankingRow& team : ranking)
            team.platz = team.cps = 0;
    } else if (!session.turnier.cpsforall) {
        const std::vector<std::vector<TeilnehmRow>> entrants{group.entrants()};
        give_club_points(ranking, session.turnier);
        award_club_points(ranking, group, session.turnier.id, lineups(entrants));
    }

    for (const TeamRankingRow& team : ranking) {
        session.change_team(team.team_nr, [&](TeamStandingRow& row) {
            row.platz = team.platz;
            row.punkte = team.punkte;
            row.gleichdiff = team.gleichdiff;
            row.v_flag = team.v_flag;
            row.cps = team.cps;
        });
    }
    group.club().data().sync();
    note_ranked(group);
}

TeamRanking session_ranking(Group& group)
{
    const TeamNames teammembers = maketeamnames(group);
    TeamRanking ranking;
    for (const TeamStandingRow& team : team_group(group).standings()) {
        ranking.push_back({.section = team.section,
                           .platz = team.platz,
                           .team_nr = team.team_nr,
                           .punkte = team.punkte,
                           .cps = team.cps,
                           .namen = names_of(teammembers, team.team_nr),
                           .v_flag = team.v_flag,
                           .gleichdiff = team.gleichdiff});
    }
    return ranking;
}

std::optional<TeamRanking> rank_teams_overall(Group& group, const std::function<bool()>& still_open)
{
    // A row that the phones complete now counts as changed since its session was ranked.
    bring_rows_whole(group.tournament());
    std::vector<Group*> counted;
    for (const Session* session : group.tournament().sessions()) {
        Group* played = session->group(group.section());
        if (!played || !has_matches(*played) || !has_first_result(team_group(*played))) {
            group.club().dialogs().tell(missing_session_message(session->durchgang(), group.gruppe()));
            return std::nullopt;
        }
        counted.push_back(played);
    }
    const std::vector<Group*> changed = groups_to_rank_again(group.club().dialogs(), counted, still_open);
    if (!still_open())
        return std::nullopt;
    for (Group* played : changed)
        calcall(*played);

    Field field;
    for (Group* played : counted)
        field.add(team_group(*played));
    TeamRanking ges_ergeb = field.ranked();
    const std::vector<TeilnehmRow> entrants = group.entrants();
    for (TeamRankingRow& team : ges_ergeb)
        team.namen = full_names(pairs_of(entrants, team.team_nr));
    const bool cpsforall = group.row().cpsforall;
    if (cpsforall)
        give_club_points(ges_ergeb, group.row());
    write_overall_list(group, ges_ergeb);
    if (cpsforall)
        award_overall_club_points(ges_ergeb, group);
    group.club().data().sync();
    return ges_ergeb;
}

bool has_open_matches(Group& group, Sections sections)
{
    const auto is_open = [&](const TeamScoreRow& row) {
        return sections.contains(row.section) && row.is_summary() &&
               (row.contract_h.isEmpty() || row.contract_v.isEmpty());
    };
    return group.session().team_all().find(is_open).has_value();
}

void end_play_if_over(Group& group)
{
    const bool pairs_on = is_swiss(group.row().movement) && last_paired_round(group) < group.g_runden();
    if (pairs_on || has_open_matches(group, Sections::only(group.section())))
        return;
    group.end_play();
    group.club().data().turnier().sync();
}

} // namespace kovelmar::results
