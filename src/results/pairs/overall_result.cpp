#include "results/pairs/overall_result.h"

#include "core/club.h"
#include "core/tables/spieler.h"
#include "engine/comparison.h"
#include "engine/rounding.h"
#include "engine/scoring/club_points.h"
#include "results/common/changed_sessions.h"
#include "results/common/missing_session.h"
#include "results/common/overall_list.h"
#include "tournament/club_point_records.h"
#include "tournament/entrant_index.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/ranked_on.h"
#include "tournament/sections.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <map>
#include <set>

namespace kovelmar::results {
namespace {

constexpr double no_percentage = -1;

/// The one entrant that a ranking line stands for, whose names may have been edited since it was ranked.
const TeilnehmRow* entrant_of(const ErgebnisRow& line, const std::vector<TeilnehmRow>& entrants, Form form)
{
    const QString paar = line.paar.trimmed();
    const std::function<bool(const TeilnehmRow&)> tests[]{
        [&](const TeilnehmRow& entrant) { return EntrantIndex::ranking_text(entrant, form).trimmed() == paar; },
        [&](const TeilnehmRow& entrant) {
            return (line.dbv_nr_s1 > 0 && entrant.dbv_nr_s1 == line.dbv_nr_s1) ||
                   (line.dbv_nr_s2 > 0 && entrant.dbv_nr_s2 == line.dbv_nr_s2);
        },
        [&](const TeilnehmRow& entrant) { return begins_with(EntrantIndex::ranking_text(entrant, form), paar); }};
    for (const auto& test : tests) {
        if (const auto found = std::ranges::find_if(entrants, test); found != entrants.end())
            return &*found;
    }
    return nullptr;
}

/// An overall line while the sessions are added up.
struct Sum {
    ErgebnisRow line;
    /// The boards' worth of tops that the line has made: each session's points as a share of its own top.
    double tops = 0;
};

/// Adds the group's own lines of a ranking, which on shared boards holds the other groups' too. A line of the session
/// whose window makes the overall result keeps its group, under whose row its award is booked.
void add_group(std::vector<Sum>& sums, const Group& group, const Ranking& ranking, const Session& booked)
{
    const Form form = group.form();
    const std::vector<TeilnehmRow> entrants = group.entrants();
    for (const ErgebnisRow& line : ranking) {
        const TeilnehmRow* entrant = line.gruppe == group.gruppe() ? entrant_of(line, entrants, form) : nullptr;
        if (!entrant)
            continue;
        const auto known = std::ranges::find(sums, line.paar, [](const Sum& sum) { return sum.line.paar; });
        Sum& sum = known != sums.end() ? *known : sums.emplace_back(Sum{.line{.paar = line.paar}});
        ErgebnisRow& total = sum.line;
        total.punkte += line.punkte;
        total.runden += line.runden;
        total.zahl += line.zahl;
        if (&group.session() == &booked)
            total.gruppe = line.gruppe;
        sum.tops += line.prozlang / 100 * line.zahl;
        if (entrant->dbv_nr_s1 > 0)
            total.dbv_nr_s1 = entrant->dbv_nr_s1;
        if (entrant->dbv_nr_s2 > 0 && form != Form::individual)
            total.dbv_nr_s2 = entrant->dbv_nr_s2;
    }
}

std::vector<Group*> groups_added(Group& group, OverallField field)
{
    return field == OverallField::all_groups ? group.session().groups() : std::vector{&group};
}

/// Each session's groups that the overall result adds up, in the order of the sessions; nothing, as the director is
/// then told, while one of them has no ranking.
std::optional<std::vector<Group*>> groups_counted(Group& group, const std::vector<Group*>& added)
{
    std::vector<Group*> counted;
    int position = 0;
    for (const Session* session : group.tournament().sessions()) {
        ++position;
        for (const Group* wanted : added) {
            Group* played = session->group(wanted->section());
            if (!played || !stored_ranking(*played)) {
                group.club().dialogs().tell(missing_session_message(position, wanted->gruppe()));
                return std::nullopt;
            }
            counted.push_back(played);
        }
    }
    return counted;
}

/// Ranks each group again as "Ergebnis" would. On shared boards a run of one group ranks the others of its field
/// too. False where a group cannot be ranked now, which its run has said where there is anything to say.
bool rank_again(const std::vector<Group*>& groups, const Group& window, const OverallAsker& asker)
{
    for (Group* group : groups) {
        if (!changed_since_ranked(*group))
            continue;
        const std::optional<Ranking> ranking = startscoren(*group);
        if (!ranking)
            return false;
        if (&group->session() == &window.session() && group->field().contains(window.section()))
            asker.own_ranked(*ranking);
    }
    return true;
}

std::vector<Sum> add_sessions(const std::vector<Group*>& counted, const Session& booked)
{
    std::vector<Sum> sums;
    for (const Group* played : counted)
        add_group(sums, *played, stored_ranking(*played).value_or(Ranking()), booked);
    return sums;
}

/// The top that every line's points count against where a board's score does not grow with the field: Butler gives
/// IMPs a board, however many tables played it. Matchpoints and cross-IMPs grow with the comparisons on a board, and
/// there each line counts against its own session's and group's top.
std::optional<int> one_top_of(const Group& window)
{
    if (window.row().method() != Method::butler)
        return std::nullopt;
    return window.row().maxmps;
}

/// Sessions and groups may differ in their tops and their boards: a line with the same result a board in every
/// session, on the scale of its method, has it overall.
Ranking rank(std::vector<Sum>& sums, std::optional<int> one_top)
{
    std::erase_if(sums, [](const Sum& sum) { return sum.line.zahl <= 0; });
    for (Sum& sum : sums) {
        const double tops = one_top ? rounded(sum.line.punkte, 1) / *one_top : sum.tops;
        sum.line.prozent = rounded(tops / sum.line.zahl * 100, 1);
    }
    Ranking totals;
    for (const Sum& sum : sums)
        totals.push_back(sum.line);
    std::ranges::stable_sort(totals, std::greater{}, &ErgebnisRow::prozent);
    return totals;
}

std::vector<int> club_point_list(const TurnierRow& turnier, int lines)
{
    if (turnier.t_form == Form::individual)
        return cpsli(ClubPointScale::individual, (lines + 3) / 4);
    return cpsli(ranks_lines_apart(turnier) ? ClubPointScale::mitchell : ClubPointScale::pairs, (lines + 1) / 2);
}

void award_places(Ranking& totals, const TurnierRow& turnier)
{
    const std::vector<int> list = club_point_list(turnier, static_cast<int>(totals.size()));
    for (const Tie& tie : ties_of(totals, [](const ErgebnisRow& total) { return fixed_point(total.prozent, 1); })) {
        for (const int line : tie.lines()) {
            totals[line].platz = tie.place;
            totals[line].cps = static_cast<int>(rounded(points_of(tie, list) * turnier.cp_faktor / tie.size));
        }
    }
}

/// The row of the window's session under which a line's award is booked: that of its own group, so that a player of
/// another group added up gets it in place of his session's award and not beside it.
int booking_row(const ErgebnisRow& total, Group& window)
{
    Group* own = window.session().group(section_of(total.gruppe));
    return (own ? *own : window).leader().turnierid();
}

/// Every line of the list, 0 included, takes the place of the session's own award of its players; a player who has no
/// record there is booked only for points.
void book(const Ranking& totals, Group& window)
{
    Club& club = window.club();
    xbase::Table<ClubpunkteRow>& clubpunkte = club.data().clubpunkte();
    std::set<std::pair<int, int>> recorded;
    for (const ClubpunkteRow& record : clubpunkte.rows())
        recorded.emplace(record.turnier_id, record.dbv_nr);
    std::vector<ClubpunkteRow> awards;
    for (const ErgebnisRow& total : totals) {
        // A pair that missed the session is known by its record alone, which names the partner as a session's does.
        for (const auto& [member, partner] :
             {std::pair(total.dbv_nr_s1, total.dbv_nr_s2), {total.dbv_nr_s2, total.dbv_nr_s1}}) {
            const int turnier_id = booking_row(total, window);
            if (total.cps <= 0 && !recorded.contains({turnier_id, member}))
                continue;
            awards.push_back({.turnier_id = turnier_id,
                              .dbv_nr = member,
                              .cps = total.cps,
                              .platz = total.platz,
                              .prozent = total.prozent,
                              .partner_nr = partner,
                              .datum = club.clock().now().date()});
        }
    }
    book_club_points(clubpunkte, awards,
                     [](ClubpunkteRow& stored, const ClubpunkteRow& award) { stored.cps = award.cps; });
    refresh_club_point_totals(clubpunkte, window.tournament().spieler());
}

/// Gives the players of the named groups of a session their session's own award back.
void give_back_session_awards(const Session& session, const std::set<QString>& gruppen)
{
    std::vector<Group*> groups = session.groups();
    std::erase_if(groups, [&](const Group* group) { return !gruppen.contains(group->gruppe()); });
    // Before any is booked, so that none of them keeps a player of its former list as one who holds its award.
    for (Group* group : groups)
        group->change([](TurnierRow& row) { row.overall_by.clear(); });
    std::set<QString> given_back; // on shared boards one ranking holds every group
    for (Group* group : groups) {
        std::optional<Ranking> ranking = stored_ranking(*group);
        if (!ranking || !given_back.insert(group->dbres()).second)
            continue;
        std::erase_if(*ranking, [&](const ErgebnisRow& line) { return !gruppen.contains(line.gruppe); });
        // A ranking under IMPs is stored without the percentage that the records keep.
        if (group->row().method() != Method::matchpoints)
            for (ErgebnisRow& line : *ranking)
                line.prozent = rounded(line.prozlang, 1);
        record_club_points(*group, *ranking);
    }
}

/// A member of the list who is not entered in a session holds no award of his own there, only that of an earlier
/// overall result, which this one replaces. Such an award stands under the row of the window that made it, which may
/// be another group's; in the window's session this list books it under the window's row.
void drop_awards_of_absentees(const Ranking& totals, Group& window)
{
    std::set<int> members;
    for (const ErgebnisRow& total : totals)
        members.insert({total.dbv_nr_s1, total.dbv_nr_s2});
    members.erase(0);
    std::map<int, std::set<int>> entered_by_row; // the members entered in the session of each `turnier` row
    for (const Session* session : window.tournament().sessions()) {
        std::set<int> entered;
        for (const Group* group : session->groups())
            for (const TeilnehmRow& entrant : group->entrants())
                entered.insert({entrant.dbv_nr_s1, entrant.dbv_nr_s2});
        for (const Group* group : session->groups())
            entered_by_row[group->turnierid()] = entered;
    }
    entered_by_row.erase(window.leader().turnierid());
    window.club().data().clubpunkte().remove_where([&](const ClubpunkteRow& record) {
        const auto entered = entered_by_row.find(record.turnier_id);
        return entered != entered_by_row.end() && members.contains(record.dbv_nr) &&
               !entered->second.contains(record.dbv_nr);
    });
}

/// The overall award takes the place of the own award of the window's session only. So every session first gives the
/// groups added up their own award back, and the window's session also the groups that an earlier press of this
/// window booked; then the players of the groups added up hold this list's award in the window's session.
void book_overall_award(const Ranking& totals, Group& window, const std::vector<Group*>& added)
{
    std::set<QString> gruppen;
    for (const Group* group : added)
        gruppen.insert(group->gruppe());
    for (const Session* session : window.tournament().sessions()) {
        std::set<QString> given_back = gruppen;
        if (session == &window.session())
            for (const Group* group : session->groups())
                if (group->row().overall_by == window.gruppe())
                    given_back.insert(group->gruppe());
        give_back_session_awards(*session, given_back);
    }
    drop_awards_of_absentees(totals, window);
    book(totals, window);
    for (const QString& gruppe : gruppen)
        window.session().group(section_of(gruppe))->change([&](TurnierRow& row) { row.overall_by = window.gruppe(); });
}

} // namespace

std::optional<Ranking> rank_overall(Group& group, OverallField field, const OverallAsker& asker)
{
    // A row that the phones complete now counts as changed since its session was ranked.
    bring_rows_whole(group.tournament());
    const std::vector<Group*> added = groups_added(group, field);
    const std::optional<std::vector<Group*>> counted = groups_counted(group, added);
    if (!counted)
        return std::nullopt;
    const std::vector<Group*> changed = groups_to_rank_again(group.club().dialogs(), *counted, asker.still_open);
    if (!asker.still_open() || !rank_again(changed, group, asker))
        return std::nullopt;

    std::vector<Sum> sums = add_sessions(*counted, group.session());
    Ranking totals = rank(sums, one_top_of(group));
    award_places(totals, group.leader().row());
    // Like a session's ranking, which the records keep the percentage of.
    Ranking ges_ergeb = totals;
    if (group.row().method() != Method::matchpoints)
        for (ErgebnisRow& total : ges_ergeb)
            total.prozent = no_percentage;
    write_overall_list(group, ges_ergeb);
    book_overall_award(totals, group, added);
    group.club().data().sync();
    return ges_ergeb;
}

} // namespace kovelmar::results
