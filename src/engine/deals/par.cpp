/*
 * Works out a simplified par from a table of tricks. The side that can take the most tricks is
 * settled first, then its best-paying contract, then one doubled bid by the other side over it.
 * Each step takes the maximum of a list of plays built in a fixed order, and that order breaks
 * ties.
 */
#include "engine/deals/par.h"

#include "engine/scoring/contract.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace kovelmar {
namespace {

/// One hand declaring one strain.
struct Play {
    Seat declarer;
    Strain strain;
    int tricks;
    int score; ///< Of the highest contract that makes, or else of the lowest.
};

bool outranks(Strain strain, Strain other)
{
    return std::ranges::find(bidding_order, strain) > std::ranges::find(bidding_order, other);
}

/// In the order that decides between equals: the higher strain first, then North or East.
std::vector<Play> plays_of(Side side, const TrickTable& table, int board)
{
    std::vector<Play> plays;
    for (const Strain strain : bidding_order | std::views::reverse) {
        for (const Seat seat : all_seats) {
            if (side_of(seat) != side)
                continue;
            const int tricks = table.tricks(seat, strain);
            // Nine tricks give level 3 and a result of 0; four tricks give level 1 and a result of
            // -3, priced as three down.
            const int level = std::max(1, tricks - book_tricks);
            const int score = resu(Contract{level, strain}, tricks - book_tricks - level, is_vulnerable(board, side));
            plays.push_back({seat, strain, tricks, score});
        }
    }
    return plays;
}

Play most_tricks(Side side, const TrickTable& table, int board)
{
    // Of equal elements max returns the first, so the order of plays_of counts.
    return std::ranges::max(plays_of(side, table, board), {}, &Play::tricks);
}

Side declaring_side(const TrickTable& table, int board)
{
    const Play ns = most_tricks(Side::north_south, table, board);
    const Play ew = most_tricks(Side::east_west, table, board);
    const bool north_south_outbids = ns.tricks == ew.tricks ? outranks(ns.strain, ew.strain) : ns.tricks > ew.tricks;
    return north_south_outbids ? Side::north_south : Side::east_west;
}

ParContract sacrifice_against(const Play& best, const Play& defence, int board)
{
    ParContract sacrifice{.declarer = defence.declarer};
    // Over ten tricks in hearts, spades can bid level 4 but clubs need level 5; with eight tricks
    // in clubs that is three down.
    const int level = best.tricks - book_tricks + (outranks(defence.strain, best.strain) ? 0 : 1);
    const int undertricks = level + book_tricks - defence.tricks;
    // The par contract is chosen by score, not tricks, so the other side's bid may even make. Then
    // there is no sacrifice.
    if (defence.tricks == 0 || undertricks <= 0)
        return sacrifice;

    sacrifice.score = resu(Contract{level, defence.strain, Doubling::doubled}, -undertricks,
                           is_vulnerable(board, side_of(defence.declarer)));
    // The score is the sacrificing side's own, hence the minus sign. A loss equal to the par score
    // does not pay.
    if (-sacrifice.score < best.score && level <= highest_level)
        sacrifice.contract = QString("%1x -%2").arg(contract_text({level, defence.strain})).arg(undertricks);
    return sacrifice;
}

} // namespace

Par par_of(const TrickTable& table, int board)
{
    const Side side = declaring_side(table, board);
    const Play best = std::ranges::max(plays_of(side, table, board), {}, &Play::score);
    const Play defence = most_tricks(opponents(side), table, board);
    // Without a seventh trick there is no level to bid, so only the declarers are filled in.
    if (best.tricks <= book_tricks)
        return {.best = {.declarer = best.declarer}, .sacrifice = {.declarer = defence.declarer}};
    return {.best = {best.declarer, contract_text({best.tricks - book_tricks, best.strain}), best.score},
            .sacrifice = sacrifice_against(best, defence, board)};
}

} // namespace kovelmar
