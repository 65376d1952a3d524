/*
 * Feeds tables of tricks for each strain and seat to `par_of` and compares its best contract and
 * sacrifice as one line of text. The board number matters because it sets the vulnerability, and
 * with it the scores.
 */
#include "engine/deals/par.h"
#include "engine/scoring/contract.h"
#include "support/sandbox.h"

namespace kovelmar::test {
namespace {

/// Spades, hearts, diamonds, clubs, no trump.
using Tricks = std::array<int, 5>;

TrickTable table_of(const Tricks& north_south, const Tricks& east_west)
{
    TrickTable table;
    // Seats run north, east, south, west, so partners get equal counts.
    for (std::size_t strain = 0; strain < table.counts.size(); ++strain)
        table.counts[strain] = {north_south[strain], east_west[strain], north_south[strain], east_west[strain]};
    return table;
}

// Gives declarer, contract and score of both results, as in "N 4 P 420 | O 5 Cx -2 -300", where O
// is east. Where no contract is named, "-" stands in its place.
QString describe(const Par& par)
{
    const auto text = [](const ParContract& each) {
        return QString("%1 %2 %3").arg(seat_letter(each.declarer), each.contract).arg(each.score);
    };
    return text(par.best) + " | " + text(par.sacrifice);
}

TEST(Par, FindsTheContractAndTheSacrifice)
{
    // The first two cases differ only in the board. Going down two doubled in 5 hearts costs 300
    // on board 1, less than the 420 for 4 spades. On board 3 East-West are vulnerable and it costs
    // 500, so no sacrifice is named, though its score is still given.
    const struct {
        const char* what;
        int board;
        Tricks north_south;
        Tricks east_west;
        QString expected;
    } cases[] = {
        {"a sacrifice that pays", 1, {10, 4, 6, 6, 9}, {3, 9, 6, 6, 4}, "N 4 P 420 | O 5 Cx -2 -300"},
        {"too dear when vulnerable", 3, {10, 4, 6, 6, 9}, {3, 9, 6, 6, 4}, "N 4 P 420 | O - -500"},
        {"a higher strain stays at the level", 3, {9, 3, 6, 6, 4}, {4, 10, 6, 6, 7}, "O 4 C 620 | N 4 Px -1 -100"},
        {"the same strain goes one higher", 2, {6, 6, 4, 6, 9}, {5, 5, 5, 5, 8}, "N 3 SA 600 | O 4 SAx -2 -300"},
        {"no trump before an equal score", 1, {6, 6, 6, 11, 9}, {7, 6, 6, 2, 4}, "N 3 SA 400 | O - -500"},
        {"equal tricks go to the higher strain", 1, {5, 8, 6, 6, 6}, {8, 5, 6, 6, 6}, "O 2 P 110 | N 3 Cx -1 -100"},
        {"no eighth level", 2, {13, 1, 6, 6, 6}, {0, 12, 6, 6, 6}, "N 7 P 2210 | O - -300"},
        {"no undertricks", 1, {3, 6, 6, 11, 9}, {10, 6, 6, 2, 4}, "N 3 SA 400 | O - 0"},
        {"no trick at all", 1, {13, 13, 13, 13, 13}, {}, "N 7 SA 1520 | O - 0"},
        {"nothing makes", 1, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 5}, "N - 0 | O - 0"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(describe(par_of(table_of(each.north_south, each.east_west), each.board)), each.expected) << each.what;
}

TEST(Par, NamesThePartnerWhoTakesMore)
{
    TrickTable table = table_of({9, 4, 6, 6, 6}, {3, 8, 6, 6, 4});
    // South takes ten spade tricks to north's nine, and west nine heart tricks to east's eight, so
    // both results must change their declarer.
    table.counts[0] = {9, 3, 10, 3};
    table.counts[1] = {4, 8, 4, 9};
    EXPECT_EQ(describe(par_of(table, 1)), "S 4 P 420 | W 5 Cx -2 -300");
}

} // namespace
} // namespace kovelmar::test
