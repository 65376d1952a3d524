/*
 * Turns what is keyed for a row into a stored result and tells the group about it. Each entry step
 * picks an edit, results_ applies it to the stored row, and announce syncs and emits one of two
 * signals. The edits keep score, status, score group and remarks in step, so that a real score
 * drops an artificial one and the reverse. Checked scores also leave their value in lastscore_,
 * which confirm_score repeats on the next open row until another kind of entry forgets it.
 */
#include "play/pairs/score_entry.h"

#include "core/club.h"
#include "engine/scoring/field_scoring.h"
#include "play/common/keying.h"
#include "tournament/session.h"

namespace kovelmar::play {
namespace {

/// A pairs table has no fields for South and West, so it is safe to set them in any event.
void set_remarks(ResultRow& row, const QString& north_south, const QString& east_west)
{
    row.rem_ns = row.rem_s = north_south;
    row.rem_ew = row.rem_w = east_west;
}

bool has_remarks(const ResultRow& row)
{
    return !(row.rem_ns.isEmpty() && row.rem_ew.isEmpty() && row.rem_s.isEmpty() && row.rem_w.isEmpty());
}

QString& remark_of(ResultRow& row, Seat seat)
{
    // The array must follow the order of Seat's values, as the seat is the index: north, east,
    // south, west.
    const std::array remarks{&row.rem_ns, &row.rem_ew, &row.rem_s, &row.rem_w};
    return *remarks[static_cast<std::size_t>(seat)];
}

void set_score(ResultRow& row, int north_south)
{
    row.resval_ns = north_south;
    row.resval_ew = -north_south;
    // A score of 0 is done as well, so a caller that wants the row open must set the status
    // afterwards.
    row.status = ResultRow::status_done;
}

void drop_artificial_score(ResultRow& row)
{
    // Remarks go only together with an artificial score; in another score group they stay.
    if (row.scoregrupp != artificial_score_group)
        return;
    row.scoregrupp = standard_score_group;
    set_remarks(row, {}, {});
}

/// For a row that has lost its contract or its last artificial score.
void return_to_standard(ResultRow& row)
{
    drop_artificial_score(row);
    if (row.resval_ns == 0)
        row.status = ResultRow::status_open;
}

bool holds_no_result(const ResultRow& row)
{
    return row.resval_ns == 0 && row.resval_ew == 0 && row.contract.isEmpty() && !has_remarks(row) &&
           row.scoregrupp == standard_score_group;
}

/// A score takes the place of whatever stood for one. 0 takes a score away, with the contract that gave it.
void replace_score(ResultRow& row, int score)
{
    if (score != 0) {
        set_score(row, score);
        drop_artificial_score(row);
        // These two contracts contradict a score other than 0. A real contract stays beside a
        // score keyed by hand.
        if (row.contract == passed_out || row.contract == not_played)
            row.contract.clear();
    } else if (row.resval_ns != 0 || row.resval_ew != 0) {
        // set_score marks the row as done, so the status is put back to open below, unless a
        // remark still accounts for the row. A row that is already 0 on both sides never gets
        // here, and so a passed-out board survives a keyed 0.
        set_score(row, 0);
        row.contract = row.ns_ew = row.result = {};
        row.man_error = false;
        if (!has_remarks(row))
            row.status = ResultRow::status_open;
    }
}

/// Scores a row from its contract. Without one, a score that was keyed as a number stays.
void rechne(ResultRow& row)
{
    if (row.contract.isEmpty())
        return;
    // This comes first because mark_not_played sets an artificial score, which the last line of
    // this function would remove again.
    if (row.contract == not_played)
        return mark_not_played(row);

    const std::optional<Contract> contract = parse_contract(row.contract);
    const std::optional<Seat> declarer = parse_seat(row.ns_ew);
    if (row.contract == passed_out) {
        set_score(row, 0);
    } else if (contract && declarer && !row.result.isEmpty()) {
        set_score(row, north_south_score(*contract, *declarer, parse_result(row.result), row.board));
        // The contract is written back in the uniform spelling of contract_text, whatever way it
        // was keyed.
        row.contract = contract_text(*contract);
    } else if (row.resval_ns == 0) {
        row.status = ResultRow::status_open; // or half a contract would count as a passed-out board
    }
    drop_artificial_score(row);
}

/// Whether one of two scores may be the other with the wrong sign or with a zero too many.
bool look_alike(int score, int other)
{
    // 620 matches -620, 6200 and 62. For a score other than 0, a row that still holds 0 never
    // matches.
    return other == -score || other == 10 * score || 10 * other == score;
}

} // namespace

void mark_not_played(ResultRow& row)
{
    row.contract = not_played;
    row.scoregrupp = artificial_score_group;
    set_remarks(row, own_average, own_average);
    // The zero counts as a result: set_score makes the row done, so it drops out of the open
    // rounds and boards.
    set_score(row, 0);
}

ScoreEntry::ScoreEntry(Group& group) : group_(group), results_(group.session().results()) {}

void ScoreEntry::key_score(const ResultRow& row, int typed)
{
    if (!sits_out(row))
        store_checked_score(row, keyed_score(typed, row.board));
}

void ScoreEntry::confirm_score(const ResultRow& row)
{
    if (sits_out(row))
        return;
    // Two cases: an open, empty row takes the last score again, and a row that is done but holds
    // nothing to show for it is opened.
    if (row.is_open() && row.resval_ns == 0 && !has_remarks(row) && lastscore_ != 0)
        store_checked_score(row, lastscore_);
    else if (!row.is_open() && holds_no_result(row))
        change(row, return_to_standard);
}

void ScoreEntry::type_score(const ResultRow& row, int score, bool confirmed)
{
    store_result(row, [&](ResultRow& stored) {
        // An unconfirmed number other than 0 changes the north-south value alone; the east-west
        // value, the status and the contract stay as they are.
        if (confirmed || score == 0)
            replace_score(stored, score);
        else
            stored.resval_ns = score;
    });
}

void ScoreEntry::type_east_west_score(const ResultRow& row, int score)
{
    const int kept = east_west_score_within_range(score, row.board);
    // A score that had to be brought into range must not be repeated by the next Enter.
    if (kept != score)
        lastscore_ = 0;
    change(row, [&](ResultRow& stored) { stored.resval_ew = kept; });
}

void ScoreEntry::passe(const ResultRow& row)
{
    if (sits_out(row))
        return;
    store_result(row, [](ResultRow& stored) {
        stored.contract = passed_out;
        // The remarks go first; rechne then sets 0, marks the row as done and takes it out of the
        // artificial group.
        set_remarks(stored, {}, {});
        rechne(stored);
    });
}

void ScoreEntry::not_played(const ResultRow& row)
{
    store_result(row, mark_not_played);
}

void ScoreEntry::average_minus(const ResultRow& row)
{
    store_result(row, [](ResultRow& stored) {
        stored.contract.clear();
        stored.scoregrupp = artificial_score_group;
        // The namespace is needed because the plain name means this method here.
        set_remarks(stored, kovelmar::average_minus, average_plus);
        set_score(stored, 0);
    });
}

void ScoreEntry::key_remark(const ResultRow& row, Seat seat, const QString& typed, bool whole_line)
{
    const bool leads_line = seat == Seat::north || seat == Seat::east;
    QString remark = typed.trimmed();
    // The shorthand works only for the seats that lead a line: "+" keyed for north becomes
    // average_plus, for south it stays "+".
    if (leads_line && (remark == "+" || remark == "-"))
        remark = remark == "+" ? average_plus : kovelmar::average_minus;

    store_result(row, [&](ResultRow& stored) {
        const bool had_remark = !std::exchange(remark_of(stored, seat), remark).isEmpty();
        if (leads_line && whole_line)
            remark_of(stored, seat == Seat::north ? Seat::south : Seat::west) = remark;

        // A remark for a leading seat makes the score artificial, and one for south or west alone
        // does not. When the last of the four remarks goes, an artificial row returns to the
        // standard group, and is open again if its score is 0.
        if (leads_line && !remark.isEmpty()) {
            stored.scoregrupp = artificial_score_group;
            stored.status = ResultRow::status_done;
            stored.remarks.clear();
        } else if (had_remark && !has_remarks(stored)) {
            stored.remarks.clear();
            if (stored.scoregrupp == artificial_score_group)
                return_to_standard(stored);
        }
    });
}

ScoreEntry::Outcome ScoreEntry::key_contract(const ResultRow& row, const QString& typed)
{
    forget_last_score();
    const auto keyed = keyed_contract(typed, keying_letters(group_.club().basics()));
    if (const auto* refusal = std::get_if<ContractRefusal>(&keyed)) {
        group_.club().dialogs().tell(refusal->message, Icon::warning);
        // store_contract keeps the two refusals apart: only the one for unfinished input makes it
        // return false.
        return refusal->unfinished ? Outcome::refused_for_now : Outcome::refused;
    }
    store_contract_part(row, &ResultRow::contract, std::get<QString>(keyed));
    return Outcome::taken;
}

ScoreEntry::Outcome ScoreEntry::key_declarer(const ResultRow& row, const QString& typed)
{
    // An empty text is accepted and clears the declarer.
    if (!typed.trimmed().isEmpty() && !parse_seat(typed)) {
        group_.club().dialogs().tell("Ungültiger Alleinspieler: Nur N,S,O,W erlaubt.", Icon::warning);
        return Outcome::refused;
    }
    store_contract_part(row, &ResultRow::ns_ew, typed.trimmed());
    return Outcome::taken;
}

ScoreEntry::Outcome ScoreEntry::key_result(const ResultRow& row, const QString& typed)
{
    // The result is checked against the contract in `row`, and a refusal here shows no message. An
    // empty text clears the result.
    if (!typed.isEmpty() && (!is_keyed_result(typed) || !fits_contract(row.contract, typed)))
        return Outcome::refused;
    store_contract_part(row, &ResultRow::result, typed);
    return Outcome::taken;
}

void ScoreEntry::change(const ResultRow& row, const std::function<void(ResultRow&)>& edit)
{
    announce(results_.change(row, edit), false);
}

void ScoreEntry::swap_pairs(const ResultRow& row)
{
    change(row, [&](ResultRow& stored) {
        // The numbers are read from `row` and written to `stored`, so `row` must be a separate
        // copy. If both were the same object, pairs 3 and 8 would end as 8 and 8.
        stored.pairns = row.pairew;
        stored.pairew = row.pairns;
    });
}

void ScoreEntry::add_row(int round, int board)
{
    const ResultRow row{.section = group_.section(), .round = round, .board = board, .status = ResultRow::status_open};
    announce(results_.append(row), false);
}

void ScoreEntry::clear_suspicious_marks(int board)
{
    const Sections field = group_.field();
    results_.change_where([&](const ResultRow& row) { return row.board == board && field.contains(row.section); },
                          [](ResultRow& row) { row.man_error = false; });
    // The signal for this case carries no row, so an empty one will do.
    announce({}, false);
}

bool ScoreEntry::sits_out(const ResultRow& row) const
{
    // A section without a group in this session has nobody sitting out.
    const Group* own = group_.session().group(row.section);
    return own && row.seats(own->aussetzpaar());
}

void ScoreEntry::store_checked_score(const ResultRow& row, int score)
{
    const bool legal = is_legal_score(score, row.board);
    ResultRow stored = results_.change(row, [&](ResultRow& edited) {
        replace_score(edited, score);
        // An illegal score is stored all the same, but marked. An earlier mark is kept at this
        // point, because mark_look_alikes needs it to see that there are marks to clear.
        edited.man_error |= !legal;
    });
    // This runs before announce, so the row in the signal carries the final mark.
    if (legal && score != 0)
        mark_look_alikes(stored);
    announce(stored, true);
    lastscore_ = score;
    if (!legal)
        report_illegal_score(group_.club().dialogs(), score);
}

void ScoreEntry::mark_look_alikes(ResultRow& row)
{
    const Sections field = group_.field();
    const int score = row.resval_ns;
    const auto is_kin = [&](const ResultRow& other) {
        return other.board == row.board && field.contains(other.section) &&
               (other.resval_ns == score || look_alike(score, other.resval_ns));
    };
    // The row is its own kin, so only a differing score makes the group suspicious. With 620, 620
    // and a new -620, all three get marked. Once the last is corrected to 620, nothing differs,
    // and its old mark causes the marks of all three to be cleared.
    const bool suspicious = std::ranges::any_of(
        results_.rows(), [&](const ResultRow& other) { return is_kin(other) && other.resval_ns != score; });
    if (suspicious || row.man_error)
        results_.change_where(is_kin, [&](ResultRow& other) { other.man_error = suspicious; });
    row.man_error = suspicious;
}

void ScoreEntry::store_result(const ResultRow& row, const std::function<void(ResultRow&)>& edit)
{
    forget_last_score();
    announce(results_.change(row, edit), true);
}

void ScoreEntry::store_contract_part(const ResultRow& row, QString ResultRow::*part, const QString& text)
{
    const ResultRow stored = results_.change(row, [&](ResultRow& edited) {
        const bool was_empty = std::exchange(edited.*part, text).isEmpty();
        // With a text, the row is scored again. A contract that is taken away opens the row if its
        // score is 0 and no remark is left, while clearing the declarer or the result leaves the
        // score alone.
        if (!text.isEmpty())
            rechne(edited);
        else if (part == &ResultRow::contract && !was_empty && !has_remarks(edited))
            return_to_standard(edited);
    });
    // A contract that is still incomplete leaves an unscored row open, and the devices are not
    // told of it yet.
    announce(stored, !stored.is_open());
}

void ScoreEntry::announce(const ResultRow& stored, bool for_devices)
{
    results_.sync();
    if (for_devices)
        emit group_.result_keyed(stored);
    else
        emit group_.results_changed();
}

} // namespace kovelmar::play
