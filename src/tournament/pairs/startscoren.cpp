#include "tournament/pairs/startscoren.h"

#include "core/club.h"
#include "core/tables/strafscore.h"
#include "engine/comparison.h"
#include "engine/scoring/board_scoring.h"
#include "engine/scoring/ranking.h"
#include "tournament/club_point_records.h"
#include "tournament/entrant_index.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/points_given.h"
#include "tournament/pairs/result_seats.h"
#include "tournament/ranked_on.h"
#include "tournament/row_completion.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

namespace kovelmar {
namespace {

constexpr int fewest_tables = 2;
constexpr double no_percentage = -1;
/// IMPs, taken as a share of the top, can fall below what the club-point record has room for.
constexpr double lowest_recorded_percentage = -999;

int tables_of(const TurnierRow& group)
{
    return (group.teilnehmer + 2) / 4;
}

TableResult table_result(const ResultRow& row, Form form)
{
    TableResult result{.section = row.section,
                       .board = row.board,
                       .resval_ns = row.resval_ns,
                       .resval_ew = row.resval_ew,
                       .scoregrupp = row.scoregrupp,
                       .falsch = row.falsch,
                       .has_opponents = row.pairns != row.pairew};
    for (const ResultSeat& seat : result_seats(form))
        result.seats.push_back({side_of(seat.seat), row.*seat.entrant, row.*seat.remark});
    return result;
}

void take_scores(ResultRow& row, const TableResult& result, Form form)
{
    row.scoregrupp = result.scoregrupp;
    const SeatResult* scored = result.seats.begin();
    for (const ResultSeat& seat : result_seats(form)) {
        row.*seat.remark = scored->remark;
        row.*seat.mps = scored->mps;
        ++scored;
    }
}

ErgebnisRow ranking_row(const RankedContestant& line, const TeilnehmRow& entrant, Form form)
{
    const bool is_pair = form != Form::individual;
    return {.platz = line.platz,
            .paarnr = entrant.p_nummer,
            .paar = EntrantIndex::ranking_text(entrant, form),
            .prozent = line.prozent,
            .punkte = line.punkte,
            .runden = line.runden,
            .cps = line.cps,
            .dbv_nr_s1 = entrant.dbv_nr_s1,
            .dbv_nr_s2 = is_pair ? entrant.dbv_nr_s2 : 0,
            .zahl = line.zahl,
            .gruppe = entrant.gruppe,
            .prozlang = line.prozlang};
}

/// Only the groups of this session share the boards: an earlier session's tables are no part of the field.
int field_tables(const Group& group)
{
    if (!group.row().dbl_boards)
        return tables_of(group.row());
    int tables = 0;
    for (const Group* member : group.session().groups())
        if (group.field().contains(member->section()))
            tables += tables_of(member->row());
    return tables;
}

std::vector<TeilnehmRow> field_entrants(const Group& group)
{
    return group.session().teilnehm().select([&group](const TeilnehmRow& row) {
        return row.p_nummer > 0 && group.field().contains(section_of(row.gruppe));
    });
}

/// The members who played in the group's section in any session, whether or not they are entered in this one.
std::set<int> members_of_section(const Group& group)
{
    std::set<int> members;
    for (const Session* session : group.tournament().sessions())
        if (const Group* own = session->group(group.section()))
            for (const TeilnehmRow& entrant : own->entrants())
                members.insert({entrant.dbv_nr_s1, entrant.dbv_nr_s2});
    return members;
}

/// The players who hold the award of an overall result in this session: those of the groups whose `overall_by` names
/// a window, the pairs among them that missed the session too. Only what was booked tells: no record is made for a
/// player of the section but by a ranking of the session or by the overall list, and the file of that list may be an
/// older one, or damaged.
std::set<int> overall_award_holders(const Group& group)
{
    std::set<int> members;
    for (const Group* holder : group.session().groups()) {
        const QString by = holder->row().overall_by;
        if (by.isEmpty() || group.session().group(section_of(by)) == nullptr)
            continue;
        const std::set<int> of_section = members_of_section(*holder);
        members.insert(of_section.begin(), of_section.end());
    }
    return members;
}

/// Goes by the entrants, as a former entrant has no line in the ranking.
void drop_stale_records(const Group& group, int booking_id)
{
    std::set<int> members = overall_award_holders(group);
    for (const TeilnehmRow& entrant : field_entrants(group))
        members.insert({entrant.dbv_nr_s1, entrant.dbv_nr_s2});
    const std::set<int> turnierids = group.field_turnierids();
    group.club().data().clubpunkte().remove_where([&](const ClubpunkteRow& record) {
        return record.turnier_id == booking_id ? !members.contains(record.dbv_nr)
                                               : turnierids.contains(record.turnier_id);
    });
}

/// A pair that missed the session holds the overall award of its group under the row of the window that made it. Where
/// that was another group's window, the group's own award given back must take the pair's away, as it has none there.
/// As with the holders, the records tell which pairs those are, not the list's file.
void drop_overall_awards_of_absentees(Group& group)
{
    const QString by = group.row().overall_by;
    Group* window = by.isEmpty() || by == group.gruppe() ? nullptr : group.session().group(section_of(by));
    if (window == nullptr)
        return;
    std::set<int> entered;
    for (const Group* member : group.session().groups())
        for (const TeilnehmRow& entrant : member->entrants())
            entered.insert({entrant.dbv_nr_s1, entrant.dbv_nr_s2});
    std::set<int> absentees;
    for (const int member : members_of_section(group))
        if (member > 0 && !entered.contains(member))
            absentees.insert(member);
    const int booked = window->leader().turnierid();
    group.club().data().clubpunkte().remove_where(
        [&](const ClubpunkteRow& record) { return record.turnier_id == booked && absentees.contains(record.dbv_nr); });
}

/// Whether the players of the line's group hold the award of an overall result in the session in place of its own.
bool holds_overall_award(const Session& session, const ErgebnisRow& line)
{
    const Group* own = session.group(section_of(line.gruppe));
    return own && !own->row().overall_by.isEmpty();
}

/// Boards that a pair misses because of the rover pair have no number, but earn it its average.
bool is_scored(const ResultRow& row)
{
    return row.board > 0 || row.table == rover_table;
}

/// Whether a run has left the row's top. A row that none has scored holds only the top of the row it was made from,
/// which for an added group is another group's.
bool has_been_scored(const Group& group)
{
    return DataFolder::has_table(group.club().data().turniere(), group.dbres());
}

/// All sessions are scored on the same top, so that their points can be added up: the highest that a run of the
/// field has left, or `own_top`, that of the group's own results.
int event_top(const Group& group, int own_top)
{
    const Sections field = group.field();
    int top = own_top;
    for (const Group* other : group.tournament().groups())
        if (other != &group && field.contains(other->section()) && has_been_scored(*other))
            top = std::max(top, other->row().maxmps);
    return top;
}

/// One run over a field: a group, or with shared boards all groups of its session.
class ScoringRun {
public:
    ScoringRun(Group& group, OverallAwardOfGroup overall_award)
        : group_(group), overall_award_(overall_award), turnierids_(group.field_turnierids()), turnier_(group.row())
    {
    }

    std::optional<std::vector<ErgebnisRow>> run(Side line)
    {
        count_field();
        if (tables() < fewest_tables)
            return std::nullopt;
        load_results();
        const int maxrounds0 = largest_standard_count(results_);
        if (maxrounds0 < 2) {
            group_.club().dialogs().tell(
                "Die Boards wurden alle höchstens einmal gespielt. Es kann nichts verglichen werden.");
            return std::nullopt;
        }
        settle_top(top_of(maxrounds0));
        score_boards(maxrounds0);
        value_penalties();
        if (overall_award_ == OverallAwardOfGroup::give_back) {
            drop_overall_awards_of_absentees(group_);
            change_row([](TurnierRow& row) { row.overall_by.clear(); });
        }
        if (!ranks_lines_apart(turnier_))
            return rank_and_store({rank(std::nullopt)}).front();
        return rank_and_store({rank(Side::north_south), rank(Side::east_west)}).at(line == Side::east_west);
    }

private:
    int tables() const { return field_tables(group_); }

    void change_row(const std::function<void(TurnierRow&)>& edit)
    {
        group_.change(edit);
        turnier_ = group_.row();
    }

    void count_field()
    {
        entrants_ = field_entrants(group_);
        const auto own = static_cast<int>(std::ranges::count(entrants_, group_.gruppe(), &TeilnehmRow::gruppe));
        change_row([own](TurnierRow& row) { row.teilnehmer = row.t_form == Form::individual ? own : 2 * own; });
    }

    void load_results()
    {
        for (const ResultRow& row : group_.field_results()) {
            if (is_scored(row)) {
                result_of_record_[row.recno] = results_.size();
                results_.push_back(table_result(row, turnier_.t_form));
            }
        }
    }

    void settle_top(int top)
    {
        change_row([top = event_top(group_, top)](TurnierRow& row) { row.maxmps = top; });
    }

    void score_boards(int maxrounds0)
    {
        const ScoringNotes notes = scoren(results_, {turnier_.method(), maxrounds0, turnier_.maxmps});
        group_.session().results().change_where(
            [this](const ResultRow& row) { return result_of_record_.contains(row.recno); },
            [this](ResultRow& row) { take_scores(row, results_[result_of_record_.at(row.recno)], turnier_.t_form); });
        note_points_given(group_);
        if (notes.average_of_entrant_zero)
            group_.club().dialogs().notice("Paarnummer=0");
    }

    /// A penalty's points were worked out on the top that its group had when it was entered, which may have been
    /// copied from another group or left by a run before more boards were played or the groups shared their boards.
    /// Each run therefore values them anew, and stores that value for the grid and the printouts. A penalty of the
    /// version before penalty groups has no letter: it belongs to the group of its row, and gets that group's letter.
    void value_penalties()
    {
        group_.tournament().strafscore().change_where(
            [this](const StrafscoreRow& row) { return turnierids_.contains(row.turnierid); },
            [this](StrafscoreRow& row) {
                row.mps = penalty_points(row.prozent, turnier_.maxmps);
                if (row.gruppe.isEmpty())
                    row.gruppe = letter_of(row.turnierid);
                penalties_.push_back(row);
            });
    }

    QString letter_of(int turnierid) const
    {
        for (const Group* member : group_.session().groups())
            if (member->turnierid() == turnierid)
                return member->gruppe();
        return {};
    }

    std::vector<Contestant> contestants() const
    {
        std::vector<Contestant> contestants;
        for (const TeilnehmRow& entrant : entrants_) {
            contestants.push_back({section_of(entrant.gruppe), entrant.p_nummer, entrant.name1});
            for (const StrafscoreRow& penalty : penalties_)
                if (penalty.p_nummer == entrant.p_nummer && penalty.gruppe == entrant.gruppe)
                    contestants.back().penalty += penalty.mps;
        }
        return contestants;
    }

    /// Every reader of the ranking table finds the whole field in it, so both lines of a Mitchell are stored,
    /// North-South first, each with its own places and club points.
    std::vector<std::vector<ErgebnisRow>> rank_and_store(std::vector<std::vector<ErgebnisRow>> rankings)
    {
        const auto whole = [&rankings] {
            std::vector<ErgebnisRow> field;
            for (const std::vector<ErgebnisRow>& ranking : rankings)
                field.insert(field.end(), ranking.begin(), ranking.end());
            return field;
        };
        record_club_points(group_, whole());
        // The records keep the percentage that IMPs make of the top; the ranking shows none.
        if (turnier_.method() != Method::matchpoints)
            for (std::vector<ErgebnisRow>& ranking : rankings)
                for (ErgebnisRow& line : ranking)
                    line.prozent = no_percentage;
        store(whole());
        note_ranked(group_);
        return rankings;
    }

    std::vector<ErgebnisRow> rank(std::optional<Side> only_line)
    {
        const RankingRules rules{.form = turnier_.t_form,
                                 .only_line = only_line,
                                 .maxmps = turnier_.maxmps,
                                 .bpr = std::max(turnier_.bpr, 1),
                                 .tables = tables(),
                                 .pairs = turnier_.dbl_boards ? 2 * tables() : turnier_.teilnehmer / 2,
                                 .cp_faktor = group_.leader().row().cp_faktor};
        std::vector<ErgebnisRow> ranking;
        for (const RankedContestant& ranked : rank_field(results_, contestants(), rules))
            ranking.push_back(ranking_row(ranked, entrants_[ranked.contestant], turnier_.t_form));
        return ranking;
    }

    void store(const std::vector<ErgebnisRow>& ranking)
    {
        DataFolder& data = group_.club().data();
        const auto ergebnis_p = data.open_or_create<ErgebnisRow>(data.turniere(), group_.dbres());
        ergebnis_p->replace_all(ranking);
        data.sync();
    }

    Group& group_;
    OverallAwardOfGroup overall_award_;
    std::set<int> turnierids_; ///< Of the field's groups.
    TurnierRow turnier_;
    std::vector<TeilnehmRow> entrants_;
    std::vector<TableResult> results_;
    std::unordered_map<int, std::size_t> result_of_record_;
    std::vector<StrafscoreRow> penalties_; ///< Of the field's groups, valued on this run's top.
};

} // namespace

bool ranks_lines_apart(const TurnierRow& group)
{
    return group.t_form == Form::pairs && begins_with(group.movement, "Mitchell") && !scrambles(group.scram_nach);
}

void record_club_points(Group& group, std::span<const ErgebnisRow> ranking)
{
    if (field_tables(group) > most_tables_with_club_points)
        return;
    // With shared boards all players are booked under group A.
    const TurnierRow booked = group.leader().row();
    std::vector<ClubpunkteRow> awards;
    // The players of a group that holds an overall award keep its club points, which a new ranking does not change,
    // and take their places from this one; a player whom that list does not name has none of its points.
    std::vector<ClubpunkteRow> placings;
    for (const ErgebnisRow& line : ranking) {
        const bool holds_overall = holds_overall_award(group.session(), line);
        for (const auto& [player, partner] :
             {std::pair(line.dbv_nr_s1, line.dbv_nr_s2), {line.dbv_nr_s2, line.dbv_nr_s1}})
            (holds_overall ? placings : awards)
                .push_back({.turnier_id = booked.id,
                            .dbv_nr = player,
                            .cps = holds_overall ? 0 : line.cps,
                            .platz = line.platz,
                            .prozent = std::max(line.prozent, lowest_recorded_percentage),
                            .partner_nr = partner,
                            .datum = booked.datum});
    }

    xbase::Table<ClubpunkteRow>& clubpunkte = group.club().data().clubpunkte();
    drop_stale_records(group, booked.id);
    const auto take_place = [](ClubpunkteRow& stored, const ClubpunkteRow& award) {
        stored.platz = award.platz;
        stored.prozent = award.prozent;
        stored.partner_nr = award.partner_nr;
    };
    book_club_points(clubpunkte, awards, [&](ClubpunkteRow& stored, const ClubpunkteRow& award) {
        stored.cps = award.cps;
        take_place(stored, award);
    });
    book_club_points(clubpunkte, placings, take_place);
    refresh_club_point_totals(clubpunkte, group.tournament().spieler());
}

std::optional<std::vector<ErgebnisRow>> startscoren(Group& group, Side line, OverallAwardOfGroup overall_award)
{
    bring_rows_whole(group);
    auto ranking = ScoringRun(group, overall_award).run(line);
    if (ranking)
        emit group.leader().results_changed();
    return ranking;
}

int scoring_top(const Group& group)
{
    std::vector<TableResult> results;
    for (const ResultRow& row : group.field_results())
        if (is_scored(row))
            results.push_back(table_result(row, group.form()));
    const int maxrounds0 = largest_standard_count(results);
    return event_top(group, maxrounds0 < 2 ? 0 : top_of(maxrounds0));
}

std::optional<std::vector<ErgebnisRow>> stored_ranking(const Group& group)
{
    DataFolder& data = group.club().data();
    if (!DataFolder::has_table(data.turniere(), group.dbres()))
        return std::nullopt;
    return data.open_dat<ErgebnisRow>(data.turniere(), group.dbres())->rows().to_vector();
}

} // namespace kovelmar
