// Stands in for the dealing program: appends random deals to the table that Kovelmar holds open.
// To try it, copy it into the program folder as vantomix/vantomix.

#include "core/tables/deals.h"
#include "engine/deals/deal.h"
#include "xbase/table.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>

namespace kovelmar {
namespace {

// Used when the number of boards is 0, negative or not a number.
constexpr int usual_boards = 4;

QString random_deal(std::mt19937& random)
{
    constexpr int cards_per_suit = 13;
    std::array<int, 4 * cards_per_suit> pack{};
    std::iota(pack.begin(), pack.end(), 0);
    std::ranges::shuffle(pack, random);

    Holdings holdings;
    // The position in the pack is the card, and the shuffled number there chooses its seat, 13
    // numbers for each. Position 51 is suit 3, rank 12; a 6 there gives it to seat 2. Counting
    // down appends the ranks of a suit from index 12 to 0.
    for (int card = std::ssize(pack) - 1; card >= 0; --card)
        holdings.at(all_seats[pack[card] % 4], all_suits[card / cards_per_suit]) += german_ranks[card % cards_per_suit];
    return join_deal(holdings);
}

void deal(int turnierid, const QString& datapath, int boards)
{
    // The folder must end in a slash, since the name is simply appended.
    auto deals = xbase::Table<DealRow>::open(datapath + "turniere/deals.dbf");
    // Seeded with the tournament, so another run for it deals the same boards.
    std::mt19937 random(turnierid);
    for (int board = 1; board <= boards; ++board)
        deals.append({.turnierid = turnierid, .board = board, .deal = random_deal(random)});
    deals.sync();
}

} // namespace
} // namespace kovelmar

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Four or six arguments are accepted, but only the first three are used.
    if (arguments.size() != 4 && arguments.size() != 6) {
        std::fputs("usage: dealing_program TOURNAMENT DATA_FOLDER/ BOARDS DUPLICATE [PBN AT_ONCE]\n", stderr);
        return 2;
    }
    try {
        const int boards = arguments[2].toInt();
        kovelmar::deal(arguments[0].toInt(), arguments[1], boards > 0 ? boards : kovelmar::usual_boards);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
