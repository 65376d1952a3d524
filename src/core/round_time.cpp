/*
 * Adds a fixed time per round to a time per board.
 */
#include "core/round_time.h"

#include "core/tables/basics.h"
#include "core/tables/turnier.h"

namespace kovelmar {

std::chrono::seconds rundenzeit(const BasicsRow& basics, const TurnierRow& turnier, int boards, bool mischen)
{
    int per_board = basics.zeitprob;
    if (mischen && !turnier.dbl_boards)
        per_board += basics.zeitpros + (turnier.getdeal ? basics.zeitprow : 0);
    // In minutes: zeitpror 5, zeitprob 7 and 3 boards give 26.
    return std::chrono::minutes(basics.zeitpror + per_board * boards);
}

} // namespace kovelmar
