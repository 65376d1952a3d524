// The intake of a team event, where a result is one half of a board row of `team_all`.
#include "core/club.h"
#include "devices/bridgemate/intake.h"
#include "devices/bridgemate/team_rounds.h"
#include "engine/scoring/contract.h"
#include "tournament/session.h"
#include "tournament/teams/team_results.h"

namespace kovelmar::bridgemate {
namespace {

using Kind = TableResult::Kind;

/// A team match has no percentages: a remark counts only in the place of a contract, and is kept as it stands.
TableResult translate_half(ReceivedRow row)
{
    const Kind kind = translate(row).kind;
    if (kind == Kind::erased)
        return {};
    const QString remarks = std::exchange(row.remarks, {});
    TableResult result = translate(row);
    if (row.contract.isEmpty())
        result.contract = kind == Kind::artificial ? remarks : not_played;
    return result;
}

/// Whether the row names a round under which the database holds a team round: one that names another comes from no
/// table.
bool names_held_round(const ReceivedRow& sent)
{
    return sent.round == team_round_held || sent.round == team_round_ahead;
}

/// The row's round number is the database's own, and tells nothing of the team round.
std::optional<std::pair<TeamScoreRow, Half>> find_half(const std::vector<TeamScoreRow>& rows, const ReceivedRow& sent)
{
    if (!names_held_round(sent))
        return std::nullopt;
    for (const TeamScoreRow& row : rows) {
        for (const Half half : both_halves) {
            const HalfFields& fields = fields_of(half);
            if (!row.is_summary() && row.board == sent.board && row.*fields.table == sent.table &&
                row.*fields.north_south == sent.pairns && row.*fields.east_west == sent.pairew)
                return std::pair(row, half);
        }
    }
    return std::nullopt;
}

void store_half(Group& group, const TeamScoreRow& board, Half half, const TableResult& result)
{
    const HalfFields& fields = fields_of(half);
    group.session().team_all().change(board, [&](TeamScoreRow& row) {
        row.*fields.ns_ew = result.ns_ew;
        row.*fields.contract = result.contract;
        row.*fields.result = result.result;
        row.*fields.resval = result.resval_ns;
        row.*fields.lc = result.leadcard;
        if (half == Half::visiting)
            row.datum = group.club().clock().now().date();
    });
    complete_team_board(group, board, board.*fields.round);
}

} // namespace

std::vector<WaitingResult> Intake::waiting_team_results(const std::vector<ReceivedRow>& received,
                                                        std::vector<int>& strays)
{
    const std::vector<TeamScoreRow> rows = team_rows(leader_);
    std::vector<WaitingResult> waiting;
    for (const ReceivedRow& sent : received) {
        if (const auto place = find_half(rows, sent))
            waiting.push_back({sent, std::pair(place->first.home_ns, place->first.visit_ns)});
        else if (!names_held_round(sent))
            strays.push_back(sent.id);
    }
    return waiting;
}

bool Intake::take_team_results(const std::vector<ReceivedRow>& received)
{
    const std::vector<TeamScoreRow> rows = team_rows(leader_);
    std::vector<int> ids;
    std::set<int> rounds;
    for (const ReceivedRow& sent : received) {
        const auto place = find_half(rows, sent);
        if (!place) {
            report_misfit(sent);
            continue;
        }
        ids.push_back(sent.id);
        const auto& [board, half] = *place;
        if (const TableResult result = translate_half(sent); !result.fault().isEmpty()) {
            report(sent, result.fault() + (result.kind == Kind::unknown_contract ? " Falsche Sprache?" : ""));
        } else {
            store_half(leader_, board, half, result);
            rounds.insert(board.*fields_of(half).round);
        }
    }
    if (!rounds.empty())
        leader_.change([](TurnierRow& turnier) { turnier.running = true; });
    return acknowledge(ids, rounds);
}

} // namespace kovelmar::bridgemate
