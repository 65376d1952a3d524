/*
 * Judges what each half of a board holds and derives the board's IMPs from it. `fields_of` turns a
 * half into pointers to its members, so that the tests are written once for both tables. A half
 * has a score, is unplayed, or has neither, and `compare_halves` chooses by these states. The
 * functions change just the row passed in; storing it is left to the caller.
 */
#include "tournament/teams/halves.h"

#include "engine/comparison.h"
#include "engine/scoring/contract.h"

#include <algorithm>

namespace kovelmar {
namespace {

/// What average plus is worth against average minus.
constexpr int artificial_imps = 3;

// A gain of -5 for the home team is stored as 0:5, so neither side gets a negative number.
void set_imps(TeamScoreRow& board, int won_by_home)
{
    board.imps_h = std::max(won_by_home, 0);
    board.imps_v = std::max(-won_by_home, 0);
}

/// An artificial score names North-South's share first. Where the two tables disagree, the visitors gain.
int artificial_result(const TeamScoreRow& board)
{
    // At the second table the visitors sit North-South, so "60" there speaks against the home
    // team. With "60" at both tables this first test decides: -3. "50" at both gives 0.
    if (board.contract_h.startsWith("40") || board.contract_v.startsWith("60"))
        return -artificial_imps;
    return board.contract_h.startsWith("60") || board.contract_v.startsWith("40") ? artificial_imps : 0;
}

} // namespace

const HalfFields& fields_of(Half half)
{
    using R = TeamScoreRow;
    // The order must follow the declaration of `HalfFields`. Many members share a type, so two
    // that are swapped would still compile.
    static constexpr HalfFields home{&R::runde,    &R::tisch_h,  &R::home_ns, &R::visit_ew, &R::ns_ew_h, &R::contract_h,
                                     &R::result_h, &R::resval_h, &R::lc_h,    &R::imps_h,   &R::spielp_h};
    static constexpr HalfFields visiting{&R::rueckru, &R::tisch_v,    &R::visit_ns, &R::home_ew,
                                         &R::ns_ew_v, &R::contract_v, &R::result_v, &R::resval_v,
                                         &R::lc_v,    &R::imps_v,     &R::spielp_v};
    return half == Half::home ? home : visiting;
}

bool is_open_in(const TeamScoreRow& row, Half half, int round)
{
    const HalfFields& fields = fields_of(half);
    // A passed-out board also has a score of 0, but its contract keeps it from counting as open.
    return row.*fields.round == round && (row.*fields.contract).isEmpty() && row.*fields.resval == 0;
}

bool has_score(const TeamScoreRow& board, Half half)
{
    const HalfFields& fields = fields_of(half);
    return board.*fields.resval != 0 || begins_with(board.*fields.contract, passed_out);
}

bool is_board_complete(const TeamScoreRow& board)
{
    const auto is_settled = [&](Half half) { return has_score(board, half) || is_unplayed(board, half); };
    // The second test admits a half keyed as a bare score: 420 with no contract against "NG" is
    // complete.
    return (!board.contract_h.isEmpty() && !board.contract_v.isEmpty()) || std::ranges::all_of(both_halves, is_settled);
}

bool counts_in_match(const TeamScoreRow& board)
{
    return is_board_complete(board) || board.imps_h + board.imps_v > 0;
}

bool is_same_match(const TeamScoreRow& one, const TeamScoreRow& other)
{
    // The visitors need no comparing, as a team is at home in one match of a round.
    return one.section == other.section && one.runde == other.runde && one.home_ns == other.home_ns;
}

void compare_scores(TeamScoreRow& board)
{
    // A positive difference favours the home team: 620 against 170 leaves 450 for it.
    set_imps(board, imps(board.resval_h - board.resval_v));
}

void compare_halves(TeamScoreRow& board)
{
    const auto stands_for_imps = [&](Half half) {
        return !has_score(board, half) && same_text(board.*fields_of(half).contract, half_complete);
    };
    // Scores come first, so an artificial mark cannot override two real results. One unplayed half
    // is enough for the second case, but it gives IMPs only once the other half is settled too.
    if (has_score(board, Half::home) && has_score(board, Half::visiting))
        compare_scores(board);
    else if (is_unplayed(board, Half::home) || is_unplayed(board, Half::visiting))
        set_imps(board, is_board_complete(board) ? artificial_result(board) : 0);
    else if (!is_board_complete(board) || std::ranges::none_of(both_halves, stands_for_imps))
        set_imps(board, 0);
}

bool is_unplayed(const TeamScoreRow& board, Half half)
{
    const QString& contract = board.*fields_of(half).contract;
    const auto begins = [&](const QString& text) { return begins_with(contract, text); };
    // A score other than 0 outweighs the text, so such a half counts as played whatever its
    // contract begins with.
    return !has_score(board, half) &&
           (begins(not_played) || begins("=") || begins("40") || begins("50") || begins("60"));
}

void fill_empty_contracts(TeamScoreRow& board)
{
    for (QString* contract : {&board.contract_h, &board.contract_v}) {
        // From then on `is_open_in` no longer finds this half open.
        if (contract->isEmpty())
            *contract = half_complete;
    }
}

} // namespace kovelmar
