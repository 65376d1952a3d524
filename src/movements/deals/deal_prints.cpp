/*
 * Turns the deals of a store into the values for two reports, board cards and hand records. Both
 * go through dealprint, which sorts and filters the deals, and values_of, which fills in one
 * board; they differ in their Wording and in what they add around the boards.
 */
#include "movements/deals/deal_prints.h"

#include "engine/suit_symbols.h"
#include "tournament/deals/deal_store.h"

#include <algorithm>

namespace kovelmar::movements {
namespace {

/// How a printout words the vulnerability (nobody, North-South, East-West, both) and the dealer.
struct Wording {
    QStringList vulnerable;
    QStringList dealers;
};

print::Values values_of(const BoardDeal& deal, const Wording& wording)
{
    // Counts 1 for North-South and 2 for East-West, so the sum is an index into the four wordings:
    // 0 nobody, 1 North-South, 2 East-West, 3 both.
    const int vulnerable =
        is_vulnerable(deal.board, Side::north_south) + 2 * is_vulnerable(deal.board, Side::east_west);
    print::Values values{{"board", deal.board},
                         {"vtext", wording.vulnerable[vulnerable]},
                         {"dealer", wording.dealers[static_cast<int>(dealer(deal.board))]}};
    const Holdings holdings = split_deal(deal.deal);
    for (const Seat seat : all_seats) {
        print::Rows suits;
        for (const Strain suit : all_suits) {
            const QString& cards = holdings.at(seat, suit);
            // A void is printed as a dash.
            suits << print::Values{{"sign", QString(suit_symbol(suit))}, {"cards", cards.isEmpty() ? "-" : cards}};
        }
        // The seat's number picks its letter, so seat 2 is stored under "S". The keys stay English
        // whatever the wording.
        values[QStringLiteral("NESW").mid(static_cast<int>(seat), 1)] = suits;
    }
    return values;
}

print::Rows dealprint(const DealStore& store, const Wording& wording)
{
    std::vector<BoardDeal> deals = store.deals();
    std::ranges::stable_sort(deals, {}, &BoardDeal::board);
    print::Rows rows;
    for (const BoardDeal& deal : deals) {
        // Deals without a positive board number are not printed.
        if (deal.board > 0)
            rows << values_of(deal, wording);
    }
    return rows;
}

} // namespace

print::Report board2print(const DealStore& store)
{
    constexpr int result_lines = 12;
    const Wording wording{{"keiner", "NS", "EW", "alle"}, {"Nord", "Ost", "Süd", "West"}};
    // Twelve empty value sets give the card its twelve blank result lines.
    return {"boardcard",
            {{"boards", dealprint(store, wording)}, {"lines", print::Rows(result_lines, print::Values())}}};
}

print::Report deal2print(const DealStore& store, const QString& e_titel)
{
    const Wording wording{{"", "N/S", "O/W", "Alle"}, {"N", "O", "S", "W"}};
    return {"deals", {{"e_titel", e_titel}, {"boards", dealprint(store, wording)}}};
}

} // namespace kovelmar::movements
