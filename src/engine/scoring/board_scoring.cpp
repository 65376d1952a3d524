#include "engine/scoring/board_scoring.h"

#include "engine/rounding.h"
#include "engine/scoring/contract.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace kovelmar {
namespace {

/// The scores of a board in ascending order.
using Ascending = std::span<const int>;

// The limits are wider than a score, so that they cannot wrap round whatever a score holds.

int count_up_to(Ascending scores, std::int64_t limit)
{
    return static_cast<int>(std::ranges::upper_bound(scores, limit) - scores.begin());
}

int count_from(Ascending scores, std::int64_t limit)
{
    return static_cast<int>(scores.end() - std::ranges::lower_bound(scores, limit));
}

/// How many more results `score` beats than it loses to, counting only those at least `margin` away.
int balance(Ascending scores, int score, int margin)
{
    return count_up_to(scores, std::int64_t{score} - margin) - count_from(scores, std::int64_t{score} + margin);
}

int matchpoints(Ascending scores, int score)
{
    return static_cast<int>(scores.size()) - 1 + balance(scores, score, 1);
}

/// Every step of the scale that a difference reaches is one IMP, so no two results need be compared one by one.
int cross_imps(Ascending scores, int score)
{
    int sum = 0;
    for (const int step : imp_scale)
        sum += balance(scores, score, step);
    return sum;
}

/// The mean without the best and the worst seventh.
double butler_datum(Ascending scores, Datum datum)
{
    const std::size_t dropped = (scores.size() + 3) / 7;
    const Ascending middle = scores.subspan(dropped, scores.size() - 2 * dropped);
    const double mean = std::accumulate(middle.begin(), middle.end(), 0.0) / static_cast<double>(middle.size());
    return datum == Datum::exact ? mean : rounded(mean, -1);
}

int butler_imps(int score, double datum)
{
    // Beyond the scale every difference is worth the same, and one that large would not fit an int.
    const double largest = imp_scale.back();
    const double difference = std::clamp(score - datum, -largest, largest);
    return imps(static_cast<int>(difference < 0 ? std::floor(difference) : std::ceil(difference)));
}

} // namespace

std::map<int, double> setp12(std::span<const int> scores, Method method, int maxrounds, Datum datum)
{
    if (scores.empty())
        return {};
    std::vector<int> cu_board(scores.begin(), scores.end());
    std::ranges::sort(cu_board);
    const double weight = maxrounds / static_cast<double>(cu_board.size());
    const double datscore = butler_datum(cu_board, datum);

    std::map<int, double> values;
    for (auto score = cu_board.begin(); score != cu_board.end(); score = std::ranges::upper_bound(cu_board, *score)) {
        if (method == Method::cross_imps)
            values[*score] = cross_imps(cu_board, *score) * weight;
        else if (method == Method::butler)
            values[*score] = butler_imps(*score, datscore) * weight;
        else
            values[*score] = matchpoints(cu_board, *score);
    }
    return values;
}

double verfaelscht(double mps, int results, int top)
{
    constexpr int largest_shift = 2;
    constexpr double average_share = 0.60;
    constexpr double share_per_matchpoint = 0.05;

    const int shift = (top - top_of(results)) / 2;
    if (shift <= largest_shift)
        return mps + shift;
    return top * (average_share + share_per_matchpoint * (mps - (results - 1)));
}

} // namespace kovelmar
