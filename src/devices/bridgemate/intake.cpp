/*
 * Carries result rows from the terminals' database into the score table and marks them as
 * processed. Outside team events, take groups the field's rows by table and round, and gather
 * matches each received row to a board and collects the valid results in a Harvest. These are then
 * applied and synced, playing time is credited where a time is given, and acknowledge marks the
 * rows and emits the signals. That order matters, because a row marked before its result is on the
 * disk could be lost. Across calls, the object remembers which rows were reported, which table
 * rounds were credited and whether a refused marking has been announced.
 */
#include "devices/bridgemate/intake.h"

#include "core/club.h"
#include "devices/result_report.h"
#include "engine/scoring/contract.h"
#include "tournament/session.h"

#include <algorithm>
#include <map>

namespace kovelmar::bridgemate {
namespace {

using Kind = TableResult::Kind;

/// What the fields `playtime` and `playrounds` can hold.
constexpr int longest_playtime = 99'999;
constexpr int most_playrounds = 99;

void set_artificial_values(ResultRow& row, const QString& north_south, const QString& east_west)
{
    row.rem_ns = row.rem_s = north_south;
    row.rem_ew = row.rem_w = east_west;
}

// Results may overwrite one another, so this has to undo what an earlier one left behind. An
// erased result reopens the row; the other kinds close it.
void apply(const TableResult& result, ResultRow& row)
{
    row.ns_ew = result.ns_ew;
    row.contract = result.kind == Kind::not_played ? not_played : result.contract;
    row.result = result.result;
    row.leadcard = result.leadcard;
    row.resval_ns = result.resval_ns;
    // Both sides share one value with opposite signs: a resval_ns of 420 gives a resval_ew of
    // -420.
    row.resval_ew = -result.resval_ns;
    row.status = result.kind == Kind::erased ? ResultRow::status_open : ResultRow::status_done;

    if (result.kind == Kind::played) {
        // A row that was not played has scoregrupp 0 and "=" on both sides. When a real contract
        // follows, it returns to group 1 and those values are cleared; a played row already in
        // another group keeps its group and values.
        if (row.scoregrupp == 0 && !row.contract.isEmpty() && row.contract != not_played) {
            row.scoregrupp = 1;
            set_artificial_values(row, {}, {});
        }
        return;
    }
    row.remarks = result.remarks;
    row.scoregrupp = result.kind == Kind::erased ? 1 : 0;
    if (result.kind == Kind::not_played)
        set_artificial_values(row, "=", "=");
    else
        set_artificial_values(row, result.rem_ns, result.rem_ew);
}

// The set drops repeated numbers, so an entrant is counted once for a round.
std::set<int> entrants_at(const ResultRow& row, Form form)
{
    return form == Form::individual ? std::set{row.n, row.s, row.e, row.w} : std::set{row.pairns, row.pairew};
}

} // namespace

/// What one tick has brought.
struct Intake::Harvest {
    std::map<TableRound, std::vector<ResultRow>> before; ///< The field's rows as the tick found them.
    std::map<int, std::vector<TableResult>> results;     ///< By record number, in the order sent.
    std::map<TableRound, bool> ended_with_play;          ///< Whether the last open board to come in was played.
    // Rows to mark as processed. Faulty ones are included, while rows that fit no board are not.
    std::vector<int> ids;
    // Rounds for which at least one valid result came in; acknowledge announces these.
    std::set<int> rounds;
};

bool Intake::take_results(std::chrono::seconds time_played,
                          const std::function<bool(const ReceivedRow&)>& left_for_later)
{
    auto received = read_new_results(database_, leader_.field());
    if (received && left_for_later)
        std::erase_if(*received, left_for_later);
    // A failed read and an empty list both count as success, so false can only come from take.
    return !received || received->empty() || take(*received, time_played);
}

std::optional<std::vector<WaitingResult>> Intake::waiting_results()
{
    const auto received = read_new_results(database_, leader_.field());
    if (!received)
        return std::nullopt;
    std::vector<int> strays;
    std::vector<WaitingResult> waiting = leader_.form() == Form::teams ? waiting_team_results(*received, strays)
                                                                       : waiting_field_results(*received, strays);
    // No result can ever take such a row; a failed mark is tried again next time.
    mark_processed(database_, strays);
    return waiting;
}

std::vector<WaitingResult> Intake::waiting_field_results(const std::vector<ReceivedRow>& received,
                                                         std::vector<int>& strays)
{
    // A row whose board is found is waiting, and one whose round is unknown in its section is a
    // stray. A row with a known round but the wrong table or board is neither: it is left out of
    // the answer and stays unmarked.
    std::set<std::tuple<int, int, int, int>> boards;
    std::set<std::pair<int, int>> rounds;
    for (const ResultRow& row : leader_.field_results()) {
        boards.insert({row.section, row.table, row.round, row.board});
        rounds.insert({row.section, row.round});
    }
    std::vector<WaitingResult> waiting;
    for (const ReceivedRow& row : received) {
        if (boards.contains({row.section, row.table, row.round, row.board}))
            waiting.push_back({row});
        else if (!rounds.contains({row.section, row.round}))
            strays.push_back(row.id);
    }
    return waiting;
}

bool Intake::take_late_results(const std::vector<WaitingResult>& waiting)
{
    std::vector<ReceivedRow> received;
    for (const WaitingResult& row : waiting)
        received.push_back(row.sent);
    // Without a time, take skips the crediting step.
    return received.empty() || take(received, std::nullopt);
}

bool Intake::take(const std::vector<ReceivedRow>& received, std::optional<std::chrono::seconds> time_played)
{
    if (leader_.form() == Form::teams)
        return take_team_results(received);

    Harvest harvest;
    for (ResultRow& row : leader_.field_results())
        harvest.before[{row.section, row.table, row.round}].push_back(std::move(row));
    for (const ReceivedRow& row : received)
        gather(row, harvest);

    if (!harvest.results.empty()) {
        xbase::Table<ResultRow>& results = leader_.session().results();
        // All results for one row are applied in the order sent, so the last one decides. Erased
        // and then played leaves the row done.
        results.change_where([&](const ResultRow& row) { return harvest.results.contains(row.recno); },
                             [&](ResultRow& row) {
                                 for (const TableResult& result : harvest.results.at(row.recno))
                                     apply(result, row);
                             });
        results.sync();
        if (time_played)
            credit_playing_time(harvest, *time_played);
    }

    // This runs even when no result was valid, because faulty rows must be marked as well.
    return acknowledge(harvest.ids, harvest.rounds);
}

void Intake::gather(const ReceivedRow& received, Harvest& harvest)
{
    const TableRound place{received.section, received.table, received.round};
    // An unknown place gets an empty list here, so the search fails and the row is reported as a
    // misfit.
    const std::vector<ResultRow>& boards = harvest.before[place];
    const auto row = std::ranges::find(boards, received.board, &ResultRow::board);
    if (row == boards.end())
        return report_misfit(received);

    // The id is noted before the check for faults, so a faulty row is reported and then marked. A
    // misfit has already returned above and will be read again.
    harvest.ids.push_back(received.id);
    const TableResult result = translate(received);
    if (!result.fault().isEmpty())
        return report(received, result.fault());

    harvest.results[row->recno].push_back(result);
    harvest.rounds.insert(received.round);
    // The status is the one from before this tick, so a correction to a finished board does not
    // count as ending the round.
    if (row->status == ResultRow::status_open)
        harvest.ended_with_play[place] = result.kind == Kind::played;
}

void Intake::report(const ReceivedRow& received, const QString& fault)
{
    // A misfit is read again on each tick, and this keeps it from raising the same message each
    // time.
    if (!reported_.insert(received.id).second)
        return;
    report_result_fault(leader_.club().dialogs(), fault,
                        {received.section, received.table, received.round, received.board});
}

void Intake::report_misfit(const ReceivedRow& received)
{
    report(received, "Ein Ergebnis der Bridgemates passt nicht zum Movement.");
}

void Intake::credit_playing_time(const Harvest& harvest, std::chrono::seconds time_played)
{
    std::set<TableRound> unfinished;
    // The score table is read after the new results were applied, so a round counts as finished
    // once none of its rows is open.
    for (const ResultRow& row : leader_.session().results().rows()) {
        if (row.status == ResultRow::status_open)
            unfinished.insert({row.section, row.table, row.round});
    }

    const Form form = leader_.form();
    std::map<std::pair<int, int>, int> rounds_finished; // by section and number
    for (const auto& [place, played] : harvest.ended_with_play) {
        // A result that is erased and keyed again finishes its round a second time.
        if (!played || unfinished.contains(place) || !credited_.insert(place).second)
            continue;
        // The list cannot be empty, since gather notes a place only after finding a board there.
        // The first board's entrants stand for the whole round.
        const ResultRow& row = harvest.before.at(place).front();
        for (const int number : entrants_at(row, form))
            ++rounds_finished[{row.section, number}];
    }
    if (rounds_finished.empty())
        return;

    const auto key_of = [](const TeilnehmRow& line) { return std::pair(section_of(line.gruppe), line.p_nummer); };
    const int seconds = static_cast<int>(std::clamp<qint64>(time_played.count(), 0, longest_playtime));
    leader_.session().teilnehm().change_where(
        [&](const TeilnehmRow& line) { return line.p_nummer > 0 && rounds_finished.contains(key_of(line)); },
        [&](TeilnehmRow& line) {
            const int rounds = rounds_finished.at(key_of(line));
            line.playrounds = std::min(line.playrounds + rounds, most_playrounds);
            // Two rounds finished in one tick at 600 seconds add 1,200. The sum stops at the
            // limit, so 99,900 plus 300 becomes 99,999.
            line.playtime = std::min(line.playtime + rounds * seconds, longest_playtime);
        });
}

bool Intake::acknowledge(std::span<const int> ids, const std::set<int>& rounds)
{
    const bool marked = mark_processed(database_, ids);
    // The exchange stores the new state and yields the old one, so only the first of several
    // failures in a row shows the message. A success resets it, and a later failure is told again.
    if (!std::exchange(refusal_told_, !marked) && !marked) {
        leader_.club().dialogs().tell(database_problem);
    }
    if (!marked) {
        // Their rounds are announced when the rows come again; a ranking that counted the rows before is stale now.
        emit leader_.results_changed();
        if (!rounds.empty())
            emit leader_.device_results_changed();
        return false;
    }
    for (const int round : rounds)
        emit leader_.results_arrived(round);
    return true;
}

} // namespace kovelmar::bridgemate
