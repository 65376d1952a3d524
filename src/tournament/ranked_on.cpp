#include "tournament/ranked_on.h"

#include "core/club.h"
#include "core/tables/strafscore.h"
#include "tournament/session.h"
#include "tournament/teams/team_group.h"
#include "tournament/tournament.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <set>

namespace kovelmar {
namespace {

/// What a run of the field reads of each result row. The points are left out: the intermediate ranking gives them
/// too, without ranking anything.
void add_pairs_results(QDataStream& digest, const Group& group)
{
    for (const ResultRow& row : group.field_results())
        digest << row.section << row.id << row.table << row.round << row.board << row.pairns << row.pairew << row.n
               << row.s << row.e << row.w << row.resval_ns << row.resval_ew << row.rem_ns << row.rem_ew << row.rem_s
               << row.rem_w << row.status << row.scoregrupp << row.falsch;

    const std::set<int> turnierids = group.field_turnierids();
    // The run values each penalty anew, so only what was typed counts.
    for (const StrafscoreRow& penalty : group.tournament().strafscore().rows())
        if (turnierids.contains(penalty.turnierid))
            digest << penalty.gruppe << penalty.p_nummer << penalty.prozent;
}

/// What the team ranking reads: the matches and the victory points of each round. Places, totals, tie values and club
/// points are what it writes.
void add_team_results(QDataStream& digest, Group& group)
{
    const TeamGroup teams = team_group(group);
    for (const TeamScoreRow& match : teams.summaries())
        digest << match.runde << match.rueckru << match.home_ns << match.visit_ew << match.imps_h << match.imps_v
               << match.spielp_h << match.spielp_v << match.contract_h << match.contract_v;
    // By number, as the standings stand in the order of the places that the ranking gives.
    std::vector<TeamStandingRow> standings = teams.standings();
    std::ranges::sort(standings, {}, &TeamStandingRow::team_nr);
    for (const TeamStandingRow& team : standings) {
        digest << team.team_nr;
        for (int round = 1; round <= std::min(teams.turnier.runden, TeamStandingRow::max_rounds); ++round)
            digest << team.round(round).gegner << team.round(round).punkte;
    }
}

QString digest_of(Group& group)
{
    QByteArray bytes;
    QDataStream digest(&bytes, QIODevice::WriteOnly);
    // The digest travels with the tournament, so it is the same whatever version of the library writes it.
    digest.setVersion(QDataStream::Qt_6_0);
    if (group.form() == Form::teams) {
        if (has_matches(group))
            add_team_results(digest, group);
    } else if (group.session().has_score_table()) {
        add_pairs_results(digest, group);
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

void note_ranked(Group& group)
{
    const QString digest = digest_of(group);
    for (Group* member : group.session().groups())
        if (group.field().contains(member->section()))
            member->change([&](TurnierRow& row) { row.ranked_on = digest; });
}

bool changed_since_ranked(Group& group)
{
    const QString noted = group.row().ranked_on;
    return !noted.isEmpty() && noted != digest_of(group);
}

} // namespace kovelmar
