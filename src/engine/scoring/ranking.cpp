/*
 * Board scores are added up per section and entrant, turned into one line per contestant, sorted
 * by exact points per board, and given places and club points. In an individual the missed rounds
 * are filled in after the first sort, so the field is sorted once more. Places come last because
 * they are read off equal neighbours in the final order.
 */
#include "engine/scoring/ranking.h"

#include "engine/comparison.h"
#include "engine/rounding.h"

#include <algorithm>
#include <compare>
#include <map>

namespace kovelmar {
namespace {

constexpr int total_decimals = 1;
constexpr int rate_decimals = 5;

/// Points per board as an exact fraction, so that a tie never hangs on a binary rounding error.
class Rate {
public:
    Rate(double points, int boards) : points_(fixed_point(points, rate_decimals)), boards_(boards) {}

    std::strong_ordering operator<=>(const Rate& other) const
    {
        // Cross-multiplying avoids a division: 10 points on 4 boards and 5 on 2 give 1000000 * 2
        // and 500000 * 4, a tie. Both board counts must be positive, or the order would turn
        // round.
        return points_ * other.boards_ <=> other.points_ * boards_;
    }
    bool operator==(const Rate& other) const { return std::is_eq(*this <=> other); }

private:
    std::int64_t points_;
    int boards_;
};

struct Line : RankedContestant {
    Rate rate;
    QString name_key;
};

struct Total {
    double points = 0;
    int boards = 0;
    int played_boards = 0;
};

/// By section and entrant.
using Totals = std::map<std::pair<int, int>, Total>;

Totals add_up(std::span<const TableResult> results, const RankingRules& rules)
{
    Totals totals;
    for (const TableResult& result : results) {
        const bool is_artificial = result.scoregrupp == artificial_score_group;
        for (const SeatResult& seat : result.seats) {
            // Without only_line the side is compared with itself, so no seat is dropped for its
            // side.
            if ((is_artificial && seat.remark.isEmpty()) || seat.side != rules.only_line.value_or(seat.side))
                continue;
            // The first seat that counts creates the entry, so an entrant in the map has at least
            // one board and percentage() can divide by it.
            Total& total = totals[{result.section, seat.entrant}];
            total.points += seat.mps;
            ++total.boards;
            if (!is_artificial || rules.form == Form::individual)
                ++total.played_boards;
        }
    }
    return totals;
}

double percentage(double points, int boards, const RankingRules& rules)
{
    return points / rules.maxmps / boards * 100;
}

Line line_of(std::size_t index, const Contestant& contestant, const Total& total, const RankingRules& rules)
{
    // Each score is kept to seven decimals; their sum must not miss a half by what that loses.
    const double punkte = rounded(total.points - contestant.penalty, rate_decimals);
    // Order and percentage rest on one decimal, so 12.04 and 12.01 on equally many boards tie,
    // while punkte keeps five.
    const double ranked_points = rounded(punkte, total_decimals);
    const double prozlang = percentage(ranked_points, total.boards, rules);
    // Whole-number division drops an unfinished round: 7 boards at 2 a round are 3 rounds.
    return {{.contestant = index,
             .punkte = punkte,
             .prozent = rounded(prozlang, 1),
             .prozlang = prozlang,
             .zahl = total.boards,
             .runden = total.played_boards / rules.bpr},
            Rate(ranked_points, total.boards),
            collation_key(contestant.name)};
}

void make_up_missed_rounds(std::vector<Line>& db_paar, const RankingRules& rules)
{
    const int most_rounds = std::ranges::max_element(db_paar, {}, &Line::runden)->runden;
    const int boards = most_rounds * rules.bpr;
    for (Line& line : db_paar) {
        if (line.runden == most_rounds)
            continue;
        // With maxmps 2 and bpr 2, a player with 10 points on 8 boards in 4 of 5 rounds has 62.5
        // percent, so 1.25 a board; the missed round adds 2.5, which makes 12.5 on 10 boards.
        const double points_per_board = rounded(rules.maxmps * line.prozlang / 100, rate_decimals);
        line.punkte += points_per_board * (most_rounds - line.runden) * rules.bpr;
        // The made-up boards count, so that the points over the boards give the percentage, as in every other line.
        line.zahl = boards;
        line.prozlang = percentage(line.punkte, boards, rules);
        line.rate = Rate(line.punkte, boards);
    }
}

ClubPointScale scale_of(const RankingRules& rules)
{
    if (rules.form == Form::individual)
        return ClubPointScale::individual;
    return rules.only_line ? ClubPointScale::mitchell : ClubPointScale::pairs;
}

void award_places(std::vector<Line>& db_paar, const RankingRules& rules)
{
    const std::vector<Tie> ties = ties_of(db_paar, &Line::rate);
    const std::vector<int> cps = award_club_points(ties, {scale_of(rules), rules.tables, rules.pairs, rules.cp_faktor});
    for (const Tie& tie : ties) {
        for (const int line : tie.lines()) {
            db_paar[line].platz = tie.place;
            db_paar[line].cps = cps[line];
        }
    }
}

} // namespace

std::vector<RankedContestant> rank_field(std::span<const TableResult> results, std::span<const Contestant> contestants,
                                         const RankingRules& rules)
{
    const Totals totals = add_up(results, rules);
    std::vector<Line> db_paar;
    for (std::size_t index = 0; index < contestants.size(); ++index) {
        const Contestant& contestant = contestants[index];
        if (const auto total = totals.find({contestant.section, contestant.number}); total != totals.end())
            db_paar.push_back(line_of(index, contestant, total->second, rules));
    }
    if (db_paar.empty())
        return {};

    // The next sort is stable, so it keeps this name order among equal rates.
    std::ranges::stable_sort(db_paar, {}, &Line::name_key);
    std::ranges::stable_sort(db_paar, std::greater(), &Line::rate);
    if (rules.form == Form::individual) {
        make_up_missed_rounds(db_paar, rules);
        // A filled-up rate is built from the five-decimal points instead of the one-decimal ones,
        // so it can move past a neighbour's.
        std::ranges::stable_sort(db_paar, std::greater(), &Line::rate);
    }
    award_places(db_paar, rules);
    return {db_paar.begin(), db_paar.end()};
}

} // namespace kovelmar
