/*
 * Checks how a stored deal is turned into hands for display, and which deals count as complete and
 * as valid. The two judgements differ from the display: `deal2array` fills an empty hand with the
 * cards left over, but `is_complete_deal` goes by what was stored.
 */
#include "engine/deals/deal.h"
#include "support/sandbox.h"

namespace kovelmar::test {
namespace {

const QString three_hands = "AKQJ.AKQ.AKQ.AKQ;T987.JT9.JT9.JT9;6543.876.876.876;";
const QString whole_deal = three_hands + "2.5432.5432.5432";

TEST(DealString, ShowsGermanLettersFromTheAceDownWhateverWasStored)
{
    // Lower case, English letters and T are accepted. The separator precedes each card, hence the
    // leading space.
    const ShownDeal shown = deal2array("5tKa.jq.DB.", " ");
    EXPECT_EQ(shown.a_deal.hand(Seat::north), " A K 10 5. D B. D B.");
}

TEST(DealString, GivesTheRemainingCardsToTheEmptyHand)
{
    EXPECT_EQ(deal2array(three_hands + "...").a_deal, deal2array(whole_deal).a_deal);
}

TEST(DealString, TellsIncompleteHandsAndWhatTheSolverMayNotSee)
{
    const struct {
        QString deal;
        // A sum of hands, with 2 for north, 4 for east, 8 for south and 16 for west: 18 names
        // north and west, 30 all four.
        unsigned incomplete;
        bool complete;
        bool valid;
    } cases[] = {
        {whole_deal, 0, true, true},
        {whole_deal.toLower() + "  ", 0, true, true},
        {"", 30, false, false},
        {"AKQJ.AKQ.AKQ.AKQ;...;...;...", 28, false, false},
        {three_hands + "...", 0, false, false},
        {three_hands + "A.5432.5432.5432", 16, true, false},
        {three_hands + "x.5432.5432.5432", 16, true, false},
        {three_hands + "AKQJ.AKQ.AKQ.AKQ", 0, true, false},
        {"AKQJ2.AKQ.AKQ.AKQ;T987.JT9.JT9.JT9;6543.876.876.876;.5432.5432.5432", 18, true, false},
        {whole_deal + ".2;3.4", 0, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.deal.toStdString());
        EXPECT_EQ(deal2array(each.deal).incomplete, each.incomplete);
        EXPECT_EQ(is_complete_deal(each.deal), each.complete);
        EXPECT_EQ(is_valid_deal(each.deal), each.valid);
    }
}

} // namespace
} // namespace kovelmar::test
