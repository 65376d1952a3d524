/*
 * Scores the group's boards from their regular results, either for a ranking in memory or to store
 * the points in the result rows. Both paths begin with regular_scores, which sorts the results by
 * board, and pass each board they score to calconeboard. ergebnis_z then adds up the points per
 * entrant and gives out the places. score_changed_boards first leaves out the boards whose points
 * still hold, writes the points of the others and finally renews the note that later calls
 * consult.
 */
#include "play/pairs/live_ranking.h"

#include "engine/rounding.h"
#include "engine/scoring/board_scoring.h"
#include "engine/scoring/field_scoring.h"
#include "engine/scoring/places.h"
#include "tournament/pairs/points_given.h"
#include "tournament/pairs/result_seats.h"
#include "tournament/session.h"

namespace kovelmar::play {
namespace {

constexpr double average_percentage = 50;

/// What one table gets from a board.
struct BoardPoints {
    double north_south = 0;
    double east_west = 0;

    double of(Seat seat) const { return side_of(seat) == Side::north_south ? north_south : east_west; }
};

/// The points of each regular row of a board, by record number. A single result has none.
std::map<int, BoardPoints> calconeboard(const std::map<int, int>& scores, Method method)
{
    const int results = static_cast<int>(scores.size());
    if (results < 2)
        return {};
    const auto values = scores | std::views::values;
    const std::vector<int> north_south(values.begin(), values.end());
    const std::map<int, double> worth = setp12(north_south, method, results, Datum::exact);
    // At matchpoints the two lines share a fixed total: if that is 6 and North-South gets 4,
    // East-West gets 2. At IMPs the total is 0, so 5 for one line is -5 for the other.
    const double both_lines = method == Method::matchpoints ? top_of(results) : 0;

    std::map<int, BoardPoints> points;
    for (const auto& [recno, score] : scores)
        points[recno] = {worth.at(score), both_lines - worth.at(score)};
    return points;
}

/// An entrant's boards so far: shares of the top, or IMPs.
struct Account {
    double sum = 0;
    int boards = 0;

    double value(Method method) const
    {
        if (method != Method::matchpoints)
            return rounded(sum, 1);
        // Shares of 0.6 and 0.5 on two boards give 100 * 1.1 / 2 = 55. An entrant who has not
        // played yet stands at the average, which also avoids a division by zero.
        return boards == 0 ? average_percentage : rounded(100 * sum / boards, 1);
    }
};

QString label_of(const TeilnehmRow& line, Form form)
{
    const QString first = QString::number(line.p_nummer) + '-' + line.name1;
    return form == Form::individual ? first : first + '/' + line.name2;
}

void give_places(std::vector<LiveRankingRow>& ranking)
{
    // Values are compared as fixed-point numbers with one decimal, so tiny differences between
    // doubles do not break a tie. The id and the section only order the lines within a tie; they
    // do not affect the place.
    const auto value = [](const LiveRankingRow& row) { return fixed_point(row.prozent, 1); };
    std::ranges::sort(ranking, {}, [&](const auto& row) { return std::tuple(-value(row), row.id, row.section); });
    for (const Tie& tie : ties_of(ranking, value)) {
        for (const int line : tie.lines())
            ranking[line].platz = tie.place;
    }
}

} // namespace

LiveRanking::LiveRanking(Group& group) : group_(group) {}

std::vector<LiveRankingRow> LiveRanking::ergebnis_z() const
{
    const TurnierRow event = group_.row();
    std::map<int, BoardPoints> points;
    // Record numbers differ from board to board, so merge finds no key twice and loses nothing.
    for (const auto& [board, scores] : regular_scores())
        points.merge(calconeboard(scores, event.method()));

    std::map<std::pair<int, int>, Account> accounts;
    for (const ResultRow& row : group_.session().results().rows()) {
        const auto found = points.find(row.recno);
        // Skips open and adjusted rows, single results and rows outside the field, none of which
        // got points above.
        if (found == points.end())
            continue;
        const BoardPoints& won = found->second;
        // The two lines' points add up to the top, so dividing by it makes boards with different
        // numbers of results count alike. At IMPs the points are summed as they are.
        const double top = event.method() == Method::matchpoints ? won.north_south + won.east_west : 1;
        for (const ResultSeat& seat : result_seats(event.t_form)) {
            Account& account = accounts[{row.section, row.*seat.entrant}];
            account.sum += won.of(seat.seat) / top;
            ++account.boards;
        }
    }

    std::vector<LiveRankingRow> ranking;
    const Sections field = group_.field();
    for (const TeilnehmRow& line : group_.session().teilnehm().rows()) {
        if (!field.contains(line.gruppe) || line.name1.isEmpty() || line.p_nummer <= 0)
            continue;
        const int section = section_of(line.gruppe);
        // The lookup creates an empty account for an entrant without a scored board, who is then
        // listed with 50 percent or 0 IMPs.
        ranking.push_back({.paar = label_of(line, event.t_form),
                           .prozent = accounts[{section, line.p_nummer}].value(event.method()),
                           .p_nummer = line.p_nummer,
                           .section = section,
                           .id = line.id});
    }
    give_places(ranking);
    return ranking;
}

void LiveRanking::score_changed_boards()
{
    const TurnierRow event = group_.row();
    const Boards boards = regular_scores();
    const PointsGiven given(group_);
    const std::set<int> kept = boards_with_points(boards, given);
    std::set<int> changed;
    std::map<int, BoardPoints> points;
    for (const auto& [board, scores] : boards) {
        if (!kept.contains(board)) {
            changed.insert(board);
            points.merge(calconeboard(scores, event.method()));
        }
    }

    // Only a run gives an adjusted row its points, which it keeps until the next run while it is as the run found it.
    const Sections field = group_.field();
    const auto is_scored_here = [&](const ResultRow& row) {
        const bool adjusted = !row.is_open() && !is_regular_result(row);
        return field.contains(row.section) && changed.contains(row.board) && !(adjusted && given.gave_points_to(row));
    };
    group_.session().results().change_where(is_scored_here, [&](ResultRow& row) {
        // A row without an entry in points gets zeros here. This clears what is left in a row that
        // has been opened again, or in one that is now its board's only result.
        for (const ResultSeat& seat : result_seats(event.t_form))
            row.*seat.mps = points[row.recno].of(seat.seat);
    });
    // Follows the storing, because the note is what boards_with_points relies on at the next call.
    note_live_points_given(group_, given);
}

std::set<int> LiveRanking::boards_with_points(const Boards& boards, const PointsGiven& given) const
{
    const FieldScores now = regular_field_scores(group_);
    std::set<int> kept;
    for (const int board : boards | std::views::keys)
        if (given.vouch_for(board, now))
            kept.insert(board);
    if (group_.state() == RunState::finished)
        return kept;

    const Sections field = group_.field();
    for (const ResultRow& row : group_.session().results().rows()) {
        const auto board = boards.find(row.board);
        // Two zeros mark a row that has not been given points. A flat board at IMPs looks the same
        // and is merely scored again, with the same outcome.
        const bool lacks_points = field.contains(row.section) && row.mps_ns == 0 && row.mps_ew == 0 &&
                                  board != boards.end() && board->second.contains(row.recno);
        if (lacks_points)
            kept.erase(row.board);
    }
    return kept;
}

LiveRanking::Boards LiveRanking::regular_scores() const
{
    Boards boards;
    const Sections field = group_.field();
    for (const ResultRow& row : group_.session().results().rows()) {
        if (!field.contains(row.section) || row.board <= 0)
            continue;
        // Makes an entry even if the row is not regular. A board that has lost its last regular
        // result thus stays in the map, and its old points can be cleared.
        auto& scores = boards[row.board];
        if (is_regular_result(row))
            scores[row.recno] = row.resval_ns;
    }
    return boards;
}

} // namespace kovelmar::play
