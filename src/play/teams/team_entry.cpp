/*
 * Turns what the director types for a half into stored contract fields, a north-south score and
 * updated match totals. Contract, declarer and result are checked and brought to one notation
 * first, and rechne then works out the score inside the same write. Keyed edits pass through
 * store, which signals the changed halves and returns the row as written; calconeteam scores the
 * board or match from that row, and announce syncs the table and tells the group. The row a caller
 * passes in is the state before the edit, so comparing it with the stored one shows what the edit
 * did.
 */
#include "play/teams/team_entry.h"

#include "core/club.h"
#include "core/formats.h"
#include "engine/comparison.h"
#include "play/common/keying.h"
#include "tournament/field.h"
#include "tournament/session.h"
#include "tournament/teams/team_results.h"

#include <algorithm>
#include <tuple>

namespace kovelmar::play {
namespace {

/// The contract of a half for which the director has typed the score that the table devices did not send.
const QString typed_score = QStringLiteral("OK");

Half other_than(Half half)
{
    return half == Half::home ? Half::visiting : Half::home;
}

/// Whether the half says how its board went. A contract without declarer or result does not.
bool is_decided(const TeamScoreRow& board, Half half)
{
    return has_score(board, half) || is_unplayed(board, half);
}

/// Works out the score of a half from its contract, and with it the IMPs. A half that stands for a keyed or an
/// artificial score has no contract to go by.
void rechne(TeamScoreRow& board, Half half)
{
    const HalfFields& fields = fields_of(half);
    const QString& text = board.*fields.contract;
    const auto contract = parse_contract(text);
    const bool is_void = text.isEmpty() || text == not_played;
    // Other text, such as the mark of a typed score, leaves score and IMPs as they stand; going on
    // would set the score to 0.
    if (!contract && !is_void && text != passed_out)
        return;

    const auto declarer = parse_seat(board.*fields.ns_ew);
    const QString& result = board.*fields.result;
    // A contract still waiting for its declarer or result gets 0, as do a pass and an empty half,
    // so no score of a former contract outlives the edit.
    board.*fields.resval = contract && declarer && !result.isEmpty()
                               ? north_south_score(*contract, *declarer, parse_result(result), board.board)
                               : 0;
    // A void half is compared at once, without waiting for the other; a contract or a pass waits
    // until both halves are decided.
    if (is_void || (is_decided(board, half) && is_decided(board, other_than(half))))
        compare_halves(board);
}

/// Whether the director has taken away all that the half held.
bool is_emptied(const TeamScoreRow& before, const TeamScoreRow& after, Half half)
{
    const int round = after.*fields_of(half).round;
    // A half that was already open before the edit does not count, so it is not reopened a second
    // time.
    return !is_open_in(before, half, round) && is_open_in(after, half, round);
}

void rescore_board(TeamScoreRow& board)
{
    // Halves that already have a score keep it. The comparison comes after the loop because it
    // needs both scores.
    for (const Half half : both_halves) {
        if (board.*fields_of(half).resval == 0 && parse_contract(board.*fields_of(half).contract))
            rechne(board, half);
    }
    if (has_score(board, Half::home) && has_score(board, Half::visiting))
        compare_scores(board);
}

} // namespace

bool TeamEntry::key_contract(const TeamScoreRow& board, Half half, const QString& typed)
{
    const auto field = fields_of(half).contract;
    QString text = typed.trimmed();
    // The beginning is enough for a pass or an unplayed board, and the rest of the text is
    // dropped. Both are tried before the contract, so the club's letters play no part in them.
    if (begins_with(text, passed_out) || begins_with(text, not_played))
        text = begins_with(text, passed_out) ? passed_out : not_played;
    else if (const auto contract = parse_contract(text, keying_letters(group_.club().basics())))
        text = contract_text(*contract);
    else if (!text.isEmpty())
        return refuse("Fehler, Kontrakt nicht gültig. Falsche Sprache?");
    // By now the text is empty, a pass, not played or in the form that contract_text writes,
    // because rechne reads it back without the club's letters. Empty text clears the contract.
    key_part_of_contract(board, half, field, text);
    return true;
}

bool TeamEntry::key_declarer(const TeamScoreRow& board, Half half, const QString& typed)
{
    const auto seat = parse_seat(typed.trimmed());
    if (!seat && !typed.trimmed().isEmpty())
        return refuse("Fehler, Alleinspieler nicht gültig. Nur N,S,O,W ");

    const HalfFields& fields = fields_of(half);
    const QString letter = seat ? seat_letter(*seat) : QString();
    // With contract and result in place the declarer completes the score, or takes it away when
    // cleared, so the half is worked out again. Until then the letter is merely stored, and the
    // Handmodus stays as it was.
    if (!(board.*fields.contract).isEmpty() && !(board.*fields.result).isEmpty()) {
        key_part_of_contract(board, half, fields.ns_ew, letter);
    } else {
        store(board, [&](TeamScoreRow& row) { row.*fields.ns_ew = letter; });
        announce();
    }
    return true;
}

bool TeamEntry::key_result(const TeamScoreRow& board, Half half, const QString& typed)
{
    QString text = typed.trimmed();
    // Whatever reads as an integer is rewritten by result_text before the checks, so they and the
    // stored field deal with one notation. Empty text skips the checks and clears the result.
    if (const auto tricks = parse_integer(text))
        text = result_text(*tricks);
    if (!text.isEmpty() && (!is_keyed_result(text) || !fits_contract(board.*fields_of(half).contract, text)))
        return refuse("Fehler, Ergebnis nicht gültig. Eingabe z.B. = oder +1 oder -2");
    key_part_of_contract(board, half, fields_of(half).result, text);
    return true;
}

void TeamEntry::key_part_of_contract(const TeamScoreRow& board, Half half, QString TeamScoreRow::*field,
                                     const QString& text)
{
    // An unchanged field ends here, before the mode changes and before anything is written or
    // announced.
    if (board.*field == text)
        return;
    handmodus_ = Handmodus::kontrakt;
    const TeamScoreRow stored = store(board, [&](TeamScoreRow& row) {
        row.*field = text;
        // Working out the score within the edit puts the new field and its score into the table in
        // one change.
        rechne(row, half);
    });
    const bool emptied = is_emptied(board, stored, half);
    // A half that is merely incomplete, say a contract without a result, leaves the match alone.
    // One just emptied is scored again, since its former score no longer stands.
    if (is_decided(stored, half) || emptied)
        calconeteam(stored);
    if (emptied)
        reopen_half(group_, stored, half);
    announce();
}

void TeamEntry::key_score(const TeamScoreRow& board, Half half, int score)
{
    const HalfFields& fields = fields_of(half);
    // Legality decides on the mark below and on the closing notice, but not on whether the score
    // is stored.
    const bool is_legal = is_legal_score(score, board.board);
    handmodus_ = Handmodus::score;
    const bool devices = tableinput(group_.club());
    const TeamScoreRow stored = store(board, [&](TeamScoreRow& row) {
        row.*fields.resval = score;
        QString& contract = row.*fields.contract;
        // With table devices, a legal score of 140 on an empty contract stores "OK" beside it, and
        // keying 0 later clears that mark. A real contract is left alone in both cases.
        if (score != 0 && is_legal && devices && contract.isEmpty())
            contract = typed_score;
        else if (score == 0 && contract == typed_score)
            contract.clear();
        // A half left to the devices counts nothing, as when they take it back themselves, and a score typed beside
        // one counts nothing until they have sent it.
        const auto is_left_to_devices = [&](Half which) {
            return devices && is_open_in(row, which, row.*fields_of(which).round);
        };
        // Both tests read the row as just edited, so score and mark have to be set before them.
        // Without table devices both are false, and is_unplayed alone decides.
        const bool left_to_devices = is_left_to_devices(half) || is_left_to_devices(other_than(half));
        if (left_to_devices || is_unplayed(row, half) || is_unplayed(row, other_than(half)))
            compare_halves(row);
        else
            compare_scores(row);
    });
    // Keying the same value again scores nothing anew, though it is still announced.
    if (stored != board)
        calconeteam(stored);
    if (is_emptied(board, stored, half))
        reopen_half(group_, stored, half);
    announce();
    if (!is_legal)
        report_illegal_score(group_.club().dialogs(), score);
}

void TeamEntry::key_imps(const TeamScoreRow& row, Half half, int imps)
{
    handmodus_ = row.is_summary() ? Handmodus::isumme : Handmodus::imps;
    calconeteam(store(row, [&](TeamScoreRow& stored) { stored.*fields_of(half).imps = imps; }));
    announce();
}

void TeamEntry::complete_board(const TeamScoreRow& board)
{
    // With text in both contracts there is nothing left to fill, so nothing is written or
    // announced.
    if (!board.contract_h.isEmpty() && !board.contract_v.isEmpty())
        return;
    calconeteam(store(board, fill_empty_contracts));
    announce();
}

void TeamEntry::handscore(const TeamScoreRow& summary)
{
    score_team_match(group_, summary, MatchTotals::from_summary);
    announce();
}

void TeamEntry::rescore(std::span<const TeamScoreRow> rows)
{
    xbase::Table<TeamScoreRow>& team_all = group_.session().team_all();
    std::vector<TeamScoreRow> changed;
    for (const TeamScoreRow& row : rows) {
        if (row.is_summary())
            continue;
        // The old row comes from the table, not from the caller's copy, so a board counts as
        // changed just when this rescoring altered it.
        if (const TeamScoreRow before = team_all.get(row); team_all.change(row, rescore_board) != before)
            changed.push_back(row);
    }
    // The matches get a pass of their own because a summary may stand before its boards in `rows`,
    // and those must be scored first.
    for (const TeamScoreRow& match : rows) {
        const auto is_its_board = [&](const TeamScoreRow& board) { return is_same_match(board, match); };
        if (match.is_summary())
            rescore_match(group_, team_all.get(match), std::ranges::any_of(changed, is_its_board));
    }
    announce();
}

TeamScoreRow TeamEntry::store(const TeamScoreRow& row, const std::function<void(TeamScoreRow&)>& edit)
{
    xbase::Table<TeamScoreRow>& team_all = group_.session().team_all();
    const TeamScoreRow before = team_all.get(row);
    const TeamScoreRow stored = team_all.change(row, edit);
    if (!stored.is_summary()) {
        for (const Half half : both_halves) {
            const HalfFields& fields = fields_of(half);
            // A half whose IMPs alone differ sends no half_keyed, and summary rows send none at
            // all.
            if (std::tie(before.*fields.ns_ew, before.*fields.contract, before.*fields.result, before.*fields.resval) !=
                std::tie(stored.*fields.ns_ew, stored.*fields.contract, stored.*fields.result, stored.*fields.resval))
                emit group_.half_keyed(stored, half);
        }
    }
    return stored;
}

void TeamEntry::calconeteam(const TeamScoreRow& row)
{
    if (ranking_outdated)
        ranking_outdated();
    if (!row.is_summary())
        return score_if_complete(group_, row);
    // A total keyed for the whole match closes it: its incomplete boards have their empty
    // contracts filled before the match is scored from the summary.
    group_.session().team_all().change_where(
        [&](const TeamScoreRow& board) {
            return !board.is_summary() && is_same_match(board, row) && !is_board_complete(board);
        },
        fill_empty_contracts);
    score_team_match(group_, row, MatchTotals::from_summary);
}

void TeamEntry::announce()
{
    // Synced before the signal, so whoever reacts to it finds the change written.
    group_.session().team_all().sync();
    emit group_.results_changed();
}

bool TeamEntry::refuse(const QString& notice) const
{
    group_.club().dialogs().notice(notice);
    return false;
}

} // namespace kovelmar::play
