/*
 * Rebuilds the ratings from finished tournaments and answers questions about them. A rebuild takes
 * the tournaments by date; for each it works out the strength of the field, enters one record per
 * rated member and puts the resulting rating back into the player's row, where the next tournament
 * finds it. The order of dates is therefore part of the result. Everything stays in memory until
 * the end, and the tournament counts are then taken from the stored records. The rating list
 * filters by those counts.
 */
#include "tournament/year/ratings.h"

#include "core/club.h"
#include "core/player_groups.h"
#include "core/tables/ergebnis.h"
#include "core/tables/teammove.h"
#include "engine/ratings.h"
#include "engine/rounding.h"
#include "tournament/session.h"
#include "tournament/year/rating_run.h"

#include <QCoreApplication>

#include <algorithm>

namespace kovelmar {
namespace {

constexpr std::size_t fewest_tournaments = 5;
constexpr int team_partner = -1;
/// A pair below this has not played the evening through.
constexpr double lowest_rated_percentage = 10;

// The day returned still counts for the callers, who compare with >=. For 2 weeks on the 20th it
// is the 6th.
QDate first_day(const Club& club, int weeks)
{
    return club.clock().today().addDays(-7 * weeks);
}

std::vector<TurnierRow> tournaments_to_rate(const DataFolder& data, QDate since)
{
    auto rows = data.turnier().select([&](const TurnierRow& row) {
        // An entry in `end_zeit` is what marks a tournament as finished here.
        return !row.end_zeit.isEmpty() && (row.t_form == Form::pairs || row.t_form == Form::teams) &&
               row.method() == Method::matchpoints && row.datum >= since;
    });
    // Tournaments of one day keep the order in which they were selected, so that the chain of
    // ratings does not depend on the sorting.
    std::ranges::stable_sort(rows, {}, &TurnierRow::datum);
    return rows;
}

struct RatedTeam {
    std::vector<int> members;
    int platz = 0;
    int cps = 0;
    int punkte = 0;
};

/// One rebuild. It works in memory, and writes each table once at its end.
class Rebuild {
public:
    explicit Rebuild(DataFolder& data) : data_(data), records_(data.clubpunkte()) {}

    void rate(const TurnierRow& tournament)
    {
        // A session's files carry the id of its group A, so the other groups are passed over here.
        const QString spielertab = tournament.spielertab.trimmed();
        // A tournament whose ranking table or player group is missing is passed over without a
        // message, and the run goes on.
        if (!DataFolder::has_table(data_.turniere(), ranking_name(tournament)) || !has_player_group(data_, spielertab))
            return;
        if (tournament.t_form == Form::pairs)
            setturnier(tournament, players_of(spielertab));
        else
            setturniert(tournament, players_of(spielertab));
    }

    void store()
    {
        records_.store();
        for (auto& [name, players] : groups_)
            players.store();
    }

private:
    static QString ranking_name(const TurnierRow& tournament) { return ranking_table_name(tournament.id, "A"); }

    RatedPlayers& players_of(const QString& spielertab)
    {
        // Spellings that differ in case must lead to the same object. Two copies of one table
        // would each miss the other's ratings, and the one stored last would overwrite the first.
        // References handed out stay valid when further groups are added, as a std::map does not
        // move its elements.
        const QString key = spielertab.toLower();
        if (!groups_.contains(key))
            groups_.emplace(key, open_player_group(data_, spielertab));
        return groups_.at(key);
    }

    void setturnier(const TurnierRow& tournament, RatedPlayers& players)
    {
        const auto ranking = data_.open_dat<ErgebnisRow>(data_.turniere(), ranking_name(tournament))->rows();
        std::vector<int> field;
        for (const ErgebnisRow& pair : ranking)
            field.insert(field.end(), {pair.dbv_nr_s1, pair.dbv_nr_s2});
        // Taken once, before any result is entered, so that all pairs are measured against the
        // same field although the ratings change during the loop.
        const std::optional<double> dprozfe = players.mean_rating(field);
        if (!dprozfe)
            return;

        for (const ErgebnisRow& pair : ranking) {
            // Both ratings are read before either partner is entered, or the first one's new
            // rating would flow into the pair's mean. Partners at 52 and 48 make 50; if only the
            // 52 is known, the pair counts as 52. A pair with neither rating is left out.
            const auto first = players.rating_of(pair.dbv_nr_s1);
            const auto second = players.rating_of(pair.dbv_nr_s2);
            if (pair.prozent < lowest_rated_percentage || (!first && !second))
                continue;
            const ClubpunkteRow result{.turnier_id = tournament.id,
                                       .cps = pair.cps,
                                       .platz = pair.platz,
                                       .prozent = pair.prozent,
                                       .datum = tournament.datum,
                                       .dprozpa = first && second ? (*first + *second) / 2
                                                  : first         ? *first
                                                                  : *second,
                                       .dprozfe = *dprozfe};
            setoneplayer(result, pair.dbv_nr_s1, pair.dbv_nr_s2, players);
            setoneplayer(result, pair.dbv_nr_s2, pair.dbv_nr_s1, players);
        }
    }

    void setturniert(const TurnierRow& tournament, RatedPlayers& players)
    {
        // The check for an empty list must stay ahead of minmax, which needs at least one element.
        const std::vector<RatedTeam> teams = maketeam(tournament);
        if (teams.empty())
            return;
        std::vector<int> field;
        for (const RatedTeam& team : teams)
            field.insert(field.end(), team.members.begin(), team.members.end());
        // If no member of the field is known, no team has a mean either, and the loop below enters
        // nothing; the starting rating then reaches no record.
        const double dprozfe = players.mean_rating(field).value_or(starting_rating);
        // The lowest and highest scores give the scale on which each team's points become a
        // percentage.
        const auto [last, winner] = std::ranges::minmax(teams, {}, &RatedTeam::punkte);

        for (const RatedTeam& team : teams) {
            const std::optional<double> dprozpa = players.mean_rating(team.members);
            if (!dprozpa)
                continue;
            const ClubpunkteRow result{.turnier_id = tournament.id,
                                       .cps = team.cps,
                                       .platz = team.platz,
                                       .prozent = team_percentage(team.punkte, last.punkte, winner.punkte),
                                       .datum = tournament.datum,
                                       .dprozpa = *dprozpa,
                                       .dprozfe = dprozfe};
            // All members share the team's result; their corrected percentages differ through
            // their own ratings.
            for (const int dbv_nr : team.members)
                setoneplayer(result, dbv_nr, team_partner, players);
        }
    }

    // Joins the standings with the entrants: the pairs of this group whose number equals the team
    // number supply the members. Two pairs numbered 3 give team 3 four entries.
    std::vector<RatedTeam> maketeam(const TurnierRow& tournament) const
    {
        const QString entrants = entrants_table_name(tournament.id);
        if (!DataFolder::has_table(data_.turniere(), entrants))
            return {};
        const auto pairs = data_.open_dat<TeilnehmRow>(data_.turniere(), entrants)->rows();
        auto standings =
            data_.open_dat<TeamStandingRow>(data_.turniere(), ranking_name(tournament))
                ->select([&](const TeamStandingRow& row) { return row.section == section_of(tournament.gruppe); });
        std::ranges::sort(standings, {}, &TeamStandingRow::team_nr);

        std::vector<RatedTeam> teams;
        for (const TeamStandingRow& standing : standings) {
            RatedTeam team{
                .platz = standing.platz, .cps = standing.cps, .punkte = static_cast<int>(rounded(standing.punkte))};
            for (const TeilnehmRow& pair : pairs) {
                // Without the test for a positive number, entrants who have none would be gathered
                // under a standing with team number 0.
                if (pair.gruppe == tournament.gruppe && pair.p_nummer > 0 && pair.p_nummer == standing.team_nr)
                    team.members.insert(team.members.end(), {pair.dbv_nr_s1, pair.dbv_nr_s2});
            }
            // A team without entrants is dropped here, so its points do not stretch the scale
            // between last and winner.
            if (!team.members.empty())
                teams.push_back(std::move(team));
        }
        return teams;
    }

    // Takes the result by value, since each member completes a copy of his own.
    void setoneplayer(ClubpunkteRow result, int dbv_nr, int partner_nr, RatedPlayers& players)
    {
        if (dbv_nr <= 0)
            return;
        // A number that is unknown in this group, or carried twice, is reckoned with the starting
        // rating, and its record is entered all the same.
        const double own_rating = players.rating_of(dbv_nr).value_or(starting_rating);
        result.dbv_nr = dbv_nr;
        result.partner_nr = partner_nr;
        result.korrproz = korrproz(result.prozent, result.dprozfe, own_rating, result.dprozpa);
        // When none of his results counts, the player keeps his old rating and his number of
        // tournaments does not rise.
        if (const std::optional<double> rating = records_.enter(result))
            players.set_rating(dbv_nr, *rating);
    }

    DataFolder& data_;
    RatedRecords records_;
    std::map<QString, RatedPlayers> groups_;
};

void recount_tournaments(DataFolder& data, const QString& spielertab, QDate since)
{
    std::unordered_map<int, int> rated;
    // Reads the table and not the rebuild's memory, so the records must have been stored before.
    for (const ClubpunkteRow& record : data.clubpunkte().rows()) {
        if (record.datum >= since && record.dprozsp > 0)
            ++rated[record.dbv_nr];
    }
    for (const QString& group : chosen_player_groups(data, spielertab)) {
        if (!has_player_group(data, group))
            continue;
        const auto spieler = open_player_group(data, group);
        // Every player is written, not just those with records: the lookup yields 0 for a number
        // that was not counted, which clears a count from an earlier period.
        spieler->change_where([](const SpielerRow&) { return true; },
                              [&](SpielerRow& player) { player.turnierewe = rated[player.dbv_nr]; });
        spieler->sync();
    }
}

} // namespace

bool rebuild_ratings(Club& club, int weeks, const QString& spielertab)
{
    if (weeks < 1)
        return false;
    const QDate since = first_day(club, weeks);
    const std::vector<TurnierRow> tournaments = tournaments_to_rate(club.data(), since);
    if (tournaments.size() < fewest_tournaments) {
        club.dialogs().tell("Die Auswertung läuft erst, wenn mindestens 5 Turniere abgerechnet wurden.");
        return false;
    }

    ProgressNotice progress(club.dialogs(), "Die Rangliste wird erstellt …");
    Rebuild rebuild(club.data());
    constexpr int tournaments_per_notice = 25;
    for (int done = 0; const TurnierRow& tournament : tournaments) {
        rebuild.rate(tournament);
        if (++done % tournaments_per_notice == 0) {
            progress.update(
                QString("Die Rangliste wird erstellt: Turnier %1 von %2").arg(done).arg(tournaments.size()));
            // Lets the window repaint during the long run, while keys and clicks are held back so
            // that no other action can start in the middle of it.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    // The recount below depends on this. Ratings are stored for all groups that the tournaments
    // named, the counts just for those that `spielertab` stands for.
    rebuild.store();
    recount_tournaments(club.data(), spielertab, since);
    return true;
}

std::optional<std::vector<SpielerRow>> rating_list(DataFolder& data, const PlayerChoice& players, int least_tournaments)
{
    std::optional<std::vector<SpielerRow>> list = makeallsp(data, players);
    if (!list)
        return std::nullopt;
    std::erase_if(*list, [&](const SpielerRow& player) { return player.turnierewe < least_tournaments; });
    // The list arrives sorted by name, and the stable sort keeps that order among equal ratings.
    std::ranges::stable_sort(*list, std::greater(), &SpielerRow::dprozsp);
    return list;
}

std::vector<ClubpunkteRow> rating_history(Club& club, int dbv_nr, int weeks)
{
    const QDate since = first_day(club, weeks);
    auto records = club.data().clubpunkte().select(
        [&](const ClubpunkteRow& record) { return dbv_nr > 0 && record.dbv_nr == dbv_nr && record.datum >= since; });
    std::ranges::stable_sort(records, {}, &ClubpunkteRow::datum);
    return records;
}

} // namespace kovelmar
