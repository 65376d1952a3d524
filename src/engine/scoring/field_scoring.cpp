/*
 * Scores a field in three steps. First each seat is reset and rows with a percentage among their
 * remarks are set apart as artificial; then the other rows are grouped by board and score group,
 * and each group is compared, given fixed scores or, if a single result counts, made artificial as
 * well. Last, artificial scores that depend on an entrant's average are corrected, which has to
 * wait until every group is scored. The steps share the rows themselves: `scoregrupp`, the remarks
 * and `mps` carry the state from one to the next.
 */
#include "engine/scoring/field_scoring.h"

#include "engine/rounding.h"
#include "engine/scoring/board_scoring.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kovelmar {
namespace {

constexpr double average_plus_percent = 60;
constexpr double average_minus_percent = 40;
constexpr int average_plus_imps = 3;
constexpr int largest_small_group = 3;

using ScoreGroup = std::vector<TableResult*>;

void give(SeatResult& seat, double mps)
{
    seat.mps = rounded(mps, mps_decimals);
}

/// The number that a remark begins with, or 0.
double percentage_in(const QString& remark)
{
    // A decimal comma is accepted: "55,5 %" gives 55.5 and "60+" gives 60. A remark that begins
    // with a sign leaves an empty number, which converts to 0.
    QString number = remark.trimmed().replace(',', '.');
    // Searching the string as const yields the iterator type that `cbegin` has, and does not
    // detach the string in between.
    const auto end = std::ranges::find_if(std::as_const(number), [](QChar c) { return !c.isDigit() && c != '.'; });
    number.truncate(end - number.cbegin());
    return number.toDouble();
}

// Matchpoints take the percentage of the top: 60 % of 10 is 6. IMPs know three steps, +3, 0 and
// -3, and cross-IMPs count them once per comparison: a top of 10 means 6 results, thus 5
// comparisons and 15 IMPs for 60 %.
double artificial_score(double percent, const ScoringRules& rules)
{
    if (rules.method == Method::matchpoints)
        return percent / 100 * rules.maxmps;
    const int comparisons = rules.method == Method::cross_imps ? rules.maxrounds() - 1 : 1;
    const int sign = percent >= average_plus_percent ? 1 : percent <= average_minus_percent ? -1 : 0;
    return sign * average_plus_imps * comparisons;
}

// Must run before the percentages are read, because a bare "+" contains no number. "60+" does not
// begin with the sign and stays as it is.
void write_out_short_remark(SeatResult& seat)
{
    if (seat.remark.startsWith('+'))
        seat.remark = average_plus;
    else if (seat.remark.startsWith('-'))
        seat.remark = average_minus;
}

/// A percentage in either remark of two opponents gives each of them an artificial score.
void score_remarks(TableResult& result, const ScoringRules& rules)
{
    // Opponents sit next to each other in `seats`, so their number must be even. An individual
    // takes two rounds, North with East and then South with West.
    for (qsizetype first = 0; first < result.seats.size(); first += 2) {
        const std::span opponents(result.seats.data() + first, 2);
        const auto has_percentage = [](const SeatResult& seat) {
            return !seat.remark.isEmpty() && percentage_in(seat.remark) > 0;
        };
        if (std::ranges::none_of(opponents, has_percentage))
            continue;
        // One percentage is enough to score both opponents; a remark without a number counts as 0
        // percent here.
        for (SeatResult& seat : opponents)
            give(seat, artificial_score(percentage_in(seat.remark), rules));
        // Takes the whole row out of the comparison and out of the averages. The mark persists, so
        // a later run treats the row as artificial again.
        result.scoregrupp = artificial_score_group;
    }
}

// With nothing to compare, every seat is given "60+", which `score_remarks` turns into a score and
// an artificial row. `korr_mp` can then still raise it to the entrant's own average at
// matchpoints.
void score_lone_result(TableResult& result, const ScoringRules& rules)
{
    for (SeatResult& seat : result.seats)
        seat.remark = average_plus;
    score_remarks(result, rules);
}

std::vector<int> scores_of(const ScoreGroup& group, Side side)
{
    std::vector<int> scores(group.size());
    std::ranges::transform(group, scores.begin(), [side](const TableResult* result) { return result->score_of(side); });
    return scores;
}

/// Both lines follow the order of the North-South scores here, even where a score is split.
void score_small_group(const ScoreGroup& group, const ScoringRules& rules)
{
    const auto results = static_cast<int>(group.size());
    // The group's own size stands in for a complete board, since `verfaelscht` expects matchpoints
    // on the small group's top and brings them to the event's top itself.
    const std::map<int, double> values = setp12(scores_of(group, Side::north_south), rules.method, results);
    for (TableResult* result : group) {
        const double mps = values.at(result->resval_ns);
        for (SeatResult& seat : result->seats)
            give(seat,
                 verfaelscht(seat.side == Side::north_south ? mps : top_of(results) - mps, results, rules.maxmps));
    }
}

// Matchpoints on the top of `results` scores are brought to the event's top. With a top of 10 and
// 8 results, 7 of 14 become 5.
double on_events_top(double mps, int results, const ScoringRules& rules)
{
    if (rules.method != Method::matchpoints)
        return mps;
    // Only a fouled group can outnumber a complete board. Neuberg's formula would take its bottom below zero.
    if (results > rules.maxrounds())
        return mps * rules.maxmps / top_of(results);
    // With 5 results on a board of 6, the best score of 8 becomes (6 * 8 + 6 - 5) / 5 = 9.8, while
    // the middle score of 4 becomes 5, again the middle.
    return neuberg(mps, results, rules.maxrounds());
}

/// Each line is ranked by its own scores, which is all that a split score needs. A row that is kept out of the
/// comparison still gets what its score is worth where a compared row has the same.
void compare_results(const ScoreGroup& group, const ScoreGroup& compared, const ScoringRules& rules)
{
    for (const Side side : {Side::north_south, Side::east_west}) {
        const std::map<int, double> values = setp12(scores_of(compared, side), rules.method, rules.maxrounds());
        for (TableResult* result : group) {
            // A row outside the comparison may have a score that no compared row has. Its seats
            // then keep the 0 that `scoren` gave them.
            const auto value = values.find(result->score_of(side));
            if (value == values.end())
                continue;
            for (SeatResult& seat : result->seats)
                if (seat.side == side)
                    give(seat, on_events_top(value->second, static_cast<int>(compared.size()), rules));
        }
    }
}

bool takes_fixed_scores(int results, const ScoringRules& rules)
{
    if (rules.method != Method::matchpoints)
        return false;
    // Two results always take fixed scores here, three do so if the field has boards with more
    // than three.
    return results == 2 || (results == largest_small_group && rules.maxrounds0 > largest_small_group);
}

// The group must not be empty. A complete board is compared normally however few results it has,
// so a field whose boards have two results at most does not end up with fixed scores throughout.
void score_group(const ScoreGroup& group, const ScoringRules& rules)
{
    ScoreGroup compared = group;
    std::erase_if(compared, [](const TableResult* result) { return result->falsch || !result->has_opponents; });
    const bool is_complete =
        group.front()->scoregrupp == standard_score_group && std::ssize(compared) == rules.maxrounds0;
    // In a group of up to three rows, all of them count when the kind of scoring is chosen, even
    // those that are kept out of comparisons.
    const ScoreGroup& counted = std::ssize(group) <= largest_small_group ? group : compared;

    if (counted.size() == 1)
        score_lone_result(*counted.front(), rules);
    else if (!is_complete && takes_fixed_scores(static_cast<int>(counted.size()), rules))
        score_small_group(counted, rules);
    else
        compare_results(group, compared, rules);
}

/// Every entrant's mean score on the boards that were compared.
class Averages {
public:
    // Reads `mps`, so the groups must have been scored before. Entrants are told apart by section
    // and number together.
    explicit Averages(std::span<const TableResult> results)
    {
        for (const TableResult& result : results) {
            if (result.scoregrupp == artificial_score_group)
                continue;
            for (const SeatResult& seat : result.seats) {
                Sum& sum = sums_[{result.section, seat.entrant}];
                sum.mps += seat.mps;
                ++sum.boards;
            }
        }
    }

    double getavg(int section, int entrant) const
    {
        if (entrant == 0)
            return 1;
        const auto sum = sums_.find({section, entrant});
        // An entry exists once a board has been added, so the division is never by zero. An
        // entrant without any compared board averages 0.
        return sum == sums_.end() ? 0 : sum->second.mps / sum->second.boards;
    }

private:
    struct Sum {
        double mps = 0;
        int boards = 0;
    };

    std::map<std::pair<int, int>, Sum> sums_;
};

bool depends_on_average(const QString& remark)
{
    return remark.contains('+') || remark.contains('-') || remark.contains('=');
}

void score_by_average(SeatResult& seat, double average, const ScoringRules& rules)
{
    if (seat.remark.contains('='))
        give(seat, average);
    // IMPs stop here: their artificial scores for "+" and "-" do not move with the average.
    if (rules.method != Method::matchpoints)
        return;
    const double percent = percentage_in(seat.remark);
    // The percentage is a floor for "+" and a ceiling for "-", and a sign without a number means
    // 60 or 40. With a top of 10, "60+" gives an average of 6.5 those 6.5 and an average of 5 the
    // 6.
    if (seat.remark.contains('+'))
        give(seat, std::max(average, artificial_score(percent > 0 ? percent : average_plus_percent, rules)));
    if (seat.remark.contains('-'))
        give(seat, std::min(average, artificial_score(percent > 0 ? percent : average_minus_percent, rules)));
}

ScoringNotes korr_mp(std::span<TableResult> results, const ScoringRules& rules)
{
    ScoringNotes notes;
    // Taken once before any correction, so the result does not depend on the order of the rows.
    const Averages averages(results);
    for (TableResult& result : results) {
        if (result.scoregrupp != artificial_score_group)
            continue;
        for (SeatResult& seat : result.seats) {
            if (!depends_on_average(seat.remark))
                continue;
            notes.average_of_entrant_zero |= seat.entrant == 0;
            score_by_average(seat, averages.getavg(result.section, seat.entrant), rules);
        }
    }
    return notes;
}

} // namespace

int largest_standard_count(std::span<const TableResult> results)
{
    // Counts per board while the maximum is kept along the way; without a row that qualifies it
    // stays 0.
    std::map<int, int> db_boards;
    int largest = 0;
    for (const TableResult& result : results)
        if (result.scoregrupp == standard_score_group && result.has_opponents)
            largest = std::max(largest, ++db_boards[result.board]);
    return largest;
}

ScoringNotes scoren(std::span<TableResult> results, const ScoringRules& rules)
{
    // The groups hold pointers into `results`, so changes made while scoring a group reach the
    // caller's rows.
    std::map<std::pair<int, int>, ScoreGroup> groups;
    for (TableResult& result : results) {
        for (SeatResult& seat : result.seats) {
            seat.mps = 0;
            write_out_short_remark(seat);
        }
        // Remarks of a fouled board's groups are not read for percentages. This step precedes the
        // grouping because it can turn a standard row into an artificial one.
        if (result.scoregrupp <= standard_score_group)
            score_remarks(result, rules);
        if (result.scoregrupp != artificial_score_group)
            groups[{result.board, result.scoregrupp}].push_back(&result);
    }
    for (const auto& [board_and_group, group] : groups)
        score_group(group, rules);
    return korr_mp(results, rules);
}

} // namespace kovelmar
