#include "devices/score_server/queue.h"

#include "core/club.h"
#include "devices/result_report.h"
#include "devices/score_server/shared_tables.h"
#include "engine/comparison.h"
#include "engine/scoring/contract.h"
#include "engine/scoring/field_scoring.h"
#include "tournament/teams/team_results.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <set>
#include <tuple>
#include <variant>

namespace kovelmar::score_server {
namespace {

const QString queue_name = QStringLiteral("newscores");

std::optional<Contract> contract_of(const QString& text)
{
    std::optional<Contract> contract = parse_contract(text);
    return contract ? contract : parse_contract(text, Letters::english);
}

/// Whether the server has stored a result that no play of its contract can have. What is not a contract, such as
/// "PASS" or an artificial score, is left to the server. Only the level counts, so either language's strains will do.
bool is_impossible(const QString& contract_text, const QString& result_text)
{
    const QString result = result_text.trimmed();
    const std::optional<Contract> contract = contract_of(contract_text);
    return contract && !is_possible_result(*contract, result);
}

/// "PASS" or "NG" for a contract that begins so, as the keyboard reads them.
std::optional<QString> board_without_contract(const QString& contract)
{
    for (const QString& word : {passed_out, not_played}) {
        if (begins_with(contract.trimmed(), word))
            return word;
    }
    return std::nullopt;
}

/// A pairs row holds a contract, a board without one, or nothing but a score, and no score beyond any board's, as the
/// keyboard lets it.
bool is_impossible(const ResultRow& row)
{
    const QString contract = row.contract.trimmed();
    const bool is_contract = contract.isEmpty() || contract_of(contract) || board_without_contract(contract);
    return !is_contract || is_impossible(contract, row.result) || std::abs(row.resval_ns) > highest_score;
}

/// A team half may also stand for an artificial score or one typed without its contract, as the keyboard keys them.
bool is_impossible_half(const QString& contract_text, const QString& result, int score)
{
    const QString contract = contract_text.trimmed();
    const auto stands_for_a_score = [&] {
        return std::ranges::any_of(std::array{"=", "40", "50", "60"},
                                   [&](const char* code) { return contract.startsWith(code); }) ||
               same_text(contract, half_complete);
    };
    const bool is_contract =
        contract.isEmpty() || contract_of(contract) || board_without_contract(contract) || stands_for_a_score();
    return !is_contract || is_impossible(contract, result) || std::abs(score) > highest_score;
}

/// A board that nobody bid or nobody played counts as the keyboard stores it, whatever score the phone gave it: 0,
/// and when not played everybody's own average. A fouled board stays so.
void store_as_keyed(ResultRow& row, const QString& word)
{
    row.contract = word;
    row.resval_ns = 0;
    const bool unplayed = word == not_played;
    if (unplayed)
        row.scoregrupp = artificial_score_group;
    else if (row.scoregrupp == artificial_score_group)
        row.scoregrupp = standard_score_group;
    row.rem_ns = row.rem_s = row.rem_ew = row.rem_w = unplayed ? own_average : QString();
}

/// Takes back what the server wrote, so that the table keys the board again. A fouled board keeps its score group.
void reopen(ResultRow& row)
{
    row.ns_ew = row.contract = row.result = row.leadcard = {};
    row.resval_ns = row.resval_ew = 0;
    row.rem_ns = row.rem_s = row.rem_ew = row.rem_w = {};
    if (row.scoregrupp == artificial_score_group)
        row.scoregrupp = standard_score_group;
    row.status = ResultRow::status_open;
}

void reopen(TeamScoreRow& row, Half half)
{
    const HalfFields& fields = fields_of(half);
    row.*fields.ns_ew = row.*fields.contract = row.*fields.result = row.*fields.lc = {};
    row.*fields.resval = 0;
}

/// A result that the server stored and that has been taken back.
struct Refusal {
    int id = 0; ///< Of the row in the score table.
    ResultPlace place;
    QString contract;
    QString result;
};

/// As a terminal's result that no play can have is reported.
void report(Dialogs& dialogs, const Refusal& refused)
{
    report_result_fault(dialogs, impossible_result_fault(refused.contract, refused.result), refused.place);
}

/// The server writes the score of North-South only.
void complete_pair_rows(Session& session, const std::vector<NewScoreRow>& written, std::vector<Refusal>& refusals)
{
    std::set<std::pair<int, int>> keys;
    for (const NewScoreRow& row : written)
        keys.emplace(row.section, row.id);
    session.results().change_where(
        [&](const ResultRow& row) {
            return keys.contains({row.section, row.id});
        },
        [&](ResultRow& row) {
            if (const std::optional<QString> word = board_without_contract(row.contract))
                store_as_keyed(row, *word);
            if (is_impossible(row)) {
                refusals.push_back({row.id,
                                    {row.section, row.table, row.round, row.board},
                                    row.contract.trimmed(),
                                    row.result.trimmed()});
                reopen(row);
            } else {
                row.resval_ew = -row.resval_ns;
            }
        });
}

/// Reopens each half of the row that no play can have.
void reopen_impossible_halves(Group& group, int id, std::vector<Refusal>& refusals)
{
    xbase::Table<TeamScoreRow>& team_all = group.session().team_all();
    const auto board = team_all.find(
        [&](const TeamScoreRow& row) { return row.id == id && row.section == group.section() && !row.is_summary(); });
    if (!board)
        return;
    for (const Half half : both_halves) {
        const HalfFields& fields = fields_of(half);
        const QString& contract = *board.*fields.contract;
        const QString& result = *board.*fields.result;
        if (const std::optional<QString> word = board_without_contract(contract); word && *board.*fields.resval != 0) {
            // Passed out or not played scores 0, whatever the phone gave it.
            team_all.change(*board, [&](TeamScoreRow& row) {
                row.*fields.contract = *word;
                row.*fields.resval = 0;
            });
        } else if (is_impossible_half(contract, result, *board.*fields.resval)) {
            refusals.push_back({board->id,
                                {board->section, *board.*fields.table, *board.*fields.round, board->board},
                                contract.trimmed(),
                                result.trimmed()});
            team_all.change(*board, [&](TeamScoreRow& row) { reopen(row, half); });
        }
    }
}

/// What the server has written, completed, with the rounds that it brings.
struct Completion {
    std::set<int> rounds;
    std::vector<Refusal> refusals; ///< Their rows, or halves, are open again and announce no round.
};

Completion complete(Group& leader, const std::vector<NewScoreRow>& written)
{
    Completion completion;
    std::vector<Refusal>& refusals = completion.refusals;
    if (leader.form() == Form::teams) {
        for (const NewScoreRow& row : written) {
            const size_t refused_before = refusals.size();
            reopen_impossible_halves(leader, row.id, refusals);
            if (complete_team_row(leader, row.id, row.round) && refusals.size() == refused_before)
                completion.rounds.insert(row.round);
        }
    } else {
        complete_pair_rows(leader.session(), written, refusals);
        for (const NewScoreRow& row : written) {
            const auto is_row = [&](const Refusal& refused) {
                return refused.place.section == row.section && refused.id == row.id;
            };
            if (std::ranges::none_of(refusals, is_row))
                completion.rounds.insert(row.round);
        }
    }
    leader.club().data().sync();
    return completion;
}

/// Reports each refusal once; the change it made is announced by whoever reads for the rankings, once.
void tell(Group& leader, const std::vector<Refusal>& refusals, Queue::Announcing announcing)
{
    if (refusals.empty())
        return;
    for (const Refusal& refused : refusals)
        report(leader.club().dialogs(), refused);
    if (announcing == Queue::Announcing::by_queue) {
        // The server has written over what a ranking may have counted.
        emit leader.device_results_changed();
        emit leader.results_changed();
    }
}

/// The server names the group by its id, so that a section of one session never takes the rows of another's.
bool is_for(const Group& group, const NewScoreRow& row)
{
    return row.section == group.section() && (row.turnierid == 0 || row.turnierid == group.turnierid());
}

/// The server writes the score of North-South alone, which leaves a played board whose two scores differ, or one that
/// nobody bid or played, which the keyboard scores 0 for both. Only such a board counts, since the director may type
/// two scores that differ for a board without a contract.
bool is_half_written(const ResultRow& row)
{
    const bool is_played = parse_contract(row.contract) && !row.result.trimmed().isEmpty();
    return row.resval_ns + row.resval_ew != 0 && (is_played || board_without_contract(row.contract));
}

/// A team's half is written without its IMPs, which show only once both halves are played with contracts or passed
/// out. A score that the director typed beside a half that the phones still owed shows them too, once they have sent
/// it.
bool is_half_written(const TeamScoreRow& board)
{
    const auto is_sent = [&](Half half) {
        const HalfFields& fields = fields_of(half);
        const QString& contract = board.*fields.contract;
        return (parse_contract(contract) && !(board.*fields.result).trimmed().isEmpty()) ||
               board_without_contract(contract) == passed_out;
    };
    const auto is_typed = [&](Half half) {
        const HalfFields& fields = fields_of(half);
        return board.*fields.resval != 0 && same_text(board.*fields.contract, half_complete);
    };
    const auto is_played = [&](Half half) { return is_sent(half) || is_typed(half); };
    if (board.is_summary() || !std::ranges::all_of(both_halves, is_played) ||
        std::ranges::none_of(both_halves, is_sent))
        return false;
    TeamScoreRow compared = board;
    compare_halves(compared);
    return compared.imps_h != board.imps_h || compared.imps_v != board.imps_v;
}

/// Notices for the group's rows that show the server's hand, as the server would have appended them: a team board for
/// the rounds of both its halves.
std::vector<NewScoreRow> half_written(Group& group)
{
    std::vector<NewScoreRow> rows;
    const auto notice = [&](int id, int round) {
        rows.push_back({.id = id, .turnierid = group.turnierid(), .round = round, .section = group.section()});
    };
    if (group.form() == Form::teams) {
        for (const TeamScoreRow& board : team_rows(group)) {
            if (is_half_written(board)) {
                notice(board.id, board.runde);
                notice(board.id, board.rueckru);
            }
        }
    } else {
        for (const ResultRow& row : group.results())
            if (is_half_written(row))
                notice(row.id, row.round);
    }
    return rows;
}

} // namespace

Queue::Queue(Group& leader, Announcing announcing) : leader_(leader), announcing_(announcing) {}

TablePtr<NewScoreRow> Queue::table() const
{
    if (!leader_.club().basics().kvsmart)
        return nullptr;
    // The server may have put another file in its place since the last read, or a damaged one. A notice that lacks a
    // field of the layout could never be matched to its row.
    DataFolder& data = leader_.club().data();
    const bool damaged = discard_if_damaged(data, queue_name, NewScoreRow::layout().schema());
    TablePtr<NewScoreRow> newscores = open_shared_table<NewScoreRow>(data, queue_name);
    if (damaged) {
        name_half_written_results(*newscores);
        newscores->sync();
    }
    return newscores;
}

void Queue::name_half_written_results(xbase::Table<NewScoreRow>& newscores) const
{
    // Every group of the tournament may have a window that takes its rows from the queue alone. Those of a tournament
    // that is not open are brought whole by their sign when they are next counted.
    for (Session* session : leader_.tournament().sessions()) {
        if (session->has_score_table()) {
            for (Group* group : session->groups())
                newscores.append_all(half_written(*group));
        }
    }
    xbase::Table<TurnierRow>& turnier = leader_.club().data().turnier();
    const int open = leader_.tournament().zumturnier();
    turnier.change_where([&](const TurnierRow& row) { return row.zumturnier != open && !row.lostnotice; },
                         [](TurnierRow& row) { row.lostnotice = true; });
    turnier.sync();
}

void Queue::begin_anew()
{
    const TablePtr<NewScoreRow> newscores = table();
    if (!newscores)
        return;
    // A group of another session may still have to take its rows, once the director switches back, and one whose play
    // has ended takes the corrections at its next scoring run. So does another tournament, as long as it exists.
    std::set<int> other_tournaments;
    for (const TurnierRow& group : leader_.club().data().turnier().rows())
        if (group.zumturnier != leader_.tournament().zumturnier())
            other_tournaments.insert(group.id);
    const auto is_awaited = [&](const NewScoreRow& row) {
        const auto awaits = [&](const Group* group) {
            return group->state() != RunState::not_running && is_for(*group, row);
        };
        return !row.processed && (std::ranges::any_of(leader_.tournament().groups(), awaits) ||
                                  other_tournaments.contains(row.turnierid));
    };
    if (newscores->find(is_awaited)) {
        newscores->change_where([&](const NewScoreRow& row) { return !is_awaited(row); },
                                [](NewScoreRow& row) { row.processed = true; });
    } else {
        newscores->replace_all({});
    }
    newscores->sync();
}

std::vector<NewScoreRow> Queue::waiting(const xbase::Table<NewScoreRow>& newscores) const
{
    const Sections field = leader_.form() == Form::teams ? Sections::only(leader_.section()) : leader_.field();
    Session& session = leader_.session();
    return newscores.select([&](const NewScoreRow& row) {
        const Group* group = session.group(row.section);
        return !row.processed && field.contains(row.section) && group && is_for(*group, row);
    });
}

/// The server names a result in the round in which it was played. A row that does not is no server's: the director
/// could do nothing about it, and it is to end no round.
std::vector<NewScoreRow> Queue::naming_results(const std::vector<NewScoreRow>& rows) const
{
    std::set<std::tuple<int, int, int>> results; // section, id and round
    if (leader_.form() == Form::teams) {
        for (const TeamScoreRow& board : team_rows(leader_)) {
            if (!board.is_summary()) {
                results.emplace(board.section, board.id, board.runde);
                results.emplace(board.section, board.id, board.rueckru);
            }
        }
    } else {
        for (const ResultRow& result : leader_.field_results())
            results.emplace(result.section, result.id, result.round);
    }
    std::vector<NewScoreRow> naming;
    std::ranges::copy_if(rows, std::back_inserter(naming), [&](const NewScoreRow& row) {
        return results.contains({row.section, row.id, row.round});
    });
    return naming;
}

std::vector<Group*> Queue::with_lost_notices() const
{
    const Sections field = leader_.form() == Form::teams ? Sections::only(leader_.section()) : leader_.field();
    std::vector<Group*> groups;
    for (Group* group : leader_.session().groups()) {
        if (field.contains(group->section()) && group->row().lostnotice)
            groups.push_back(group);
    }
    return groups;
}

std::vector<NewScoreRow> Queue::showing_their_sign(const std::vector<NewScoreRow>& named,
                                                   const std::vector<Group*>& groups) const
{
    std::vector<NewScoreRow> rows = named;
    for (Group* group : groups)
        std::ranges::copy(half_written(*group), std::back_inserter(rows));
    return rows;
}

void Queue::judged_by_their_sign(const std::vector<Group*>& groups) const
{
    // Only once their rows are on the disk: a run that follows a crash judges them again.
    for (Group* group : groups)
        group->change([](TurnierRow& row) { row.lostnotice = false; });
    if (!groups.empty())
        leader_.club().data().turnier().sync();
}

bool Queue::has_results() const
{
    const TablePtr<NewScoreRow> newscores = table();
    return newscores && !waiting(*newscores).empty();
}

bool Queue::take_results(Reading reading)
{
    const TablePtr<NewScoreRow> newscores = table();
    if (!newscores)
        return false;
    const std::vector<NewScoreRow> rows = waiting(*newscores);
    const std::vector<Group*> lost = reading == Reading::with_sign ? with_lost_notices() : std::vector<Group*>{};
    const std::vector<NewScoreRow> written = showing_their_sign(rows, lost);
    if (written.empty()) {
        judged_by_their_sign(lost);
        return false;
    }
    const Completion completion = complete(leader_, naming_results(written));
    for (const NewScoreRow& row : rows)
        newscores->change(row, [](NewScoreRow& taken) { taken.processed = true; });
    // Nobody holds the queue between two reads, so what was taken is on the disk before it is let go.
    newscores->sync();
    judged_by_their_sign(lost);
    tell(leader_, completion.refusals, announcing_);
    for (const int round : completion.rounds)
        emit leader_.results_arrived(round);
    return true;
}

void Queue::complete_results()
{
    const TablePtr<NewScoreRow> newscores = table();
    if (!newscores)
        return;
    const std::vector<Group*> lost = with_lost_notices();
    tell(leader_, complete(leader_, naming_results(showing_their_sign(waiting(*newscores), lost))).refusals,
         announcing_);
    judged_by_their_sign(lost);
}

namespace {

/// What a ranking counts of the leader's field.
std::variant<std::vector<ResultRow>, std::vector<TeamScoreRow>> counted_rows(Group& leader)
{
    if (leader.form() == Form::teams)
        return team_rows(leader);
    return leader.field_results();
}

} // namespace

bool complete_rows(Group& group)
{
    Group& leader = group.leader();
    if (leader.state() == RunState::not_running)
        return false;
    const BusyGuard busy(leader.club());
    const auto before = counted_rows(leader);
    Queue queue(leader, Queue::Announcing::by_caller);
    if (leader.state() == RunState::finished)
        queue.take_results(Queue::Reading::with_sign);
    else
        queue.complete_results();
    if (counted_rows(leader) == before)
        return false;
    // Whatever was counted before, a ranking that shows or a question answered, no longer holds.
    emit leader.device_results_changed();
    emit leader.results_changed();
    return true;
}

} // namespace kovelmar::score_server
