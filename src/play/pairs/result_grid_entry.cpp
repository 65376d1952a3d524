// What the keys do in the grid's cells, and where the next entry goes.
#include "core/dialogs.h"
#include "engine/scoring/contract.h"
#include "play/common/play_room.h"
#include "play/pairs/result_grid.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace kovelmar::play {
namespace {

/// Whether a key has its ordinary effect in the score cell. Most others come from a forgotten Caps Lock.
bool is_ordinary(const QKeyEvent& key)
{
    constexpr std::array editing_keys{Qt::Key_Escape, Qt::Key_Minus, Qt::Key_Comma,  Qt::Key_Space, Qt::Key_Backspace,
                                      Qt::Key_Delete, Qt::Key_Tab,   Qt::Key_Home,   Qt::Key_Left,  Qt::Key_Right,
                                      Qt::Key_Up,     Qt::Key_Down,  Qt::Key_PageUp, Qt::Key_F2,    Qt::Key_PageDown};
    // A key outside these groups gets the shift lock message, so a key that the cell should take
    // quietly must be covered here. The range checks rely on the order of Qt's key codes, where
    // Shift to Scroll Lock lie side by side.
    const int code = key.key();
    const bool is_digit = code >= Qt::Key_0 && code <= Qt::Key_9;
    const bool is_modifier = (code >= Qt::Key_Shift && code <= Qt::Key_ScrollLock) || code == Qt::Key_AltGr;
    const bool is_command = key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool is_for_the_system = code >= Qt::Key_Super_L || code == Qt::Key_Print;
    return is_digit || is_modifier || is_command || is_for_the_system || std::ranges::count(editing_keys, code) > 0;
}

QString shift_lock_message(const QKeyEvent& key)
{
    // The number in front is the code of the typed character, 75 for "K", or Qt's key code if the
    // key gives no text.
    return QString::number(key.text().isEmpty() ? key.key() : key.text().front().unicode()) +
           " Deaktivieren Sie bitte die Umschaltsperre\n(Shift Lock, Caps Lock, dauerhafte Großschreibung)";
}

} // namespace

void ResultGrid::connect_entry()
{
    on_key = [this](const QKeyEvent& key) { return take_key(key); };
    on_typed = [this] { take_typing(); };
    on_double_click = [this] {
        // Opening the editor is no change yet: with typed_ false, on_change skips the store unless
        // a key follows.
        typed_ = false;
        start_entry(typed_text());
    };
    on_click = [this] {
        if (current_column() == score_column_)
            hooks_.score_clicked();
    };
    on_right_click = [this] {
        if (const auto row = current(); row && current_column() == score_column_)
            entry_.change(*row, [](ResultRow& stored) { stored.man_error = false; });
    };
}

bool ResultGrid::take_key(const QKeyEvent& key)
{
    // typed_ speaks for one edit only, so a key that arrives with no editor open resets it.
    if (!is_editing())
        typed_ = false;
    if (current() && current_column() == score_column_)
        return take_score_key(key);

    // A board that nobody has played has no row to press Enter on.
    const bool ends_empty_board = is_manual() && rows().empty() && is_enter(key.key());
    if (ends_empty_board)
        hooks_.board_keyed();
    return ends_empty_board;
}

bool ResultGrid::take_score_key(const QKeyEvent& key)
{
    const int code = key.key();
    if (is_enter(code) || code == Qt::Key_Plus ||
        (code == Qt::Key_Tab && is_manual() && !key.modifiers().testFlag(Qt::ControlModifier))) {
        eingabe();
    } else if (code == Qt::Key_Minus && is_editing() && typed_ && leading_integer(typed_text()) > 0) {
        // The minus may follow the digits: 620 and then minus stores -620 at once. The test for a
        // number above 0 keeps a text that already reads -620 from getting a second sign.
        makeminus();
    } else if (key.text().toLower() == "p") {
        key_without_score(&ScoreEntry::passe);
    } else if (key.text() == "n") {
        key_without_score(&ScoreEntry::not_played);
    } else {
        if (code == Qt::Key_End || code == Qt::Key_Insert)
            hooks_.showhint(Tip::num_lock_off);
        else if (!is_ordinary(key))
            window_.dialogs().tell(shift_lock_message(key), Icon::warning);
        return false;
    }
    return true;
}

void ResultGrid::take_typing()
{
    typed_ = true;
    if (current_column() == score_column_)
        entry_.forget_last_score();
    if (current_column() == declarer_column_ && !typed_text().isEmpty()) {
        // The text is read before finish_entry ends the edit. A valid seat needs no Enter: it is
        // stored and the cursor moves on, unless the store has already moved it to another column.
        const bool is_seat = parse_seat(typed_text()).has_value();
        if (finish_entry() && is_seat && current_column() == declarer_column_)
            move_on();
    }
}

void ResultGrid::eingabe()
{
    if (is_editing() && typed_text() == "-")
        return key_without_score(&ScoreEntry::average_minus);

    // Both values are taken before finish_entry, since storing may move the row and end the edit.
    // in_eingabe_ is true while the stores run, which tells is_confirmed that this entry was
    // confirmed; the rollback resets it on every return.
    const std::optional<int> next = next_recno();
    const bool untouched = !typed_;
    const QScopedValueRollback confirming(in_eingabe_, true);
    if (!finish_entry())
        return;
    // on_change skips the store for an untouched cell, so manual entry confirms it here: with 420
    // stored last, Enter on an open, empty row stores 420 again.
    if (untouched && is_manual())
        entry_.confirm_score(*current());
    go_on_to(next);
}

void ResultGrid::makeminus()
{
    start_entry('-' + typed_text());
    eingabe();
}

void ResultGrid::key_without_score(void (ScoreEntry::*step)(const ResultRow&))
{
    const std::optional<int> next = next_recno();
    (entry_.*step)(*current());
    // The step has already stored the row, so digits left in the editor are thrown away and cannot
    // be stored over it.
    cancel_entry();
    if (hooks_.scored())
        return;
    go_on_to(next);
}

/// Asked before a row is stored, which may take it off the list or move it.
std::optional<int> ResultGrid::next_recno() const
{
    const int next = current_row() + 1;
    // The row is remembered by its recno because its position may not hold after the store. The
    // last row gives nullopt.
    return next < row_count() ? std::optional(rows()[next].recno) : std::nullopt;
}

void ResultGrid::go_on_to(std::optional<int> recno)
{
    if (recno) {
        // A negative position becomes 0, so the cursor lands on the first row if the remembered
        // one is not found.
        go_to(std::max(position_of(*recno), 0), score_column_);
    } else if (is_manual()) {
        go_to(row_count() - 1, score_column_);
        hooks_.board_keyed();
    } else {
        move_on();
    }
}

/// Whether the entry that is being stored was ended by Enter or Tab.
bool ResultGrid::is_confirmed() const
{
    return in_eingabe_ || leaving_key() == Qt::Key_Return || leaving_key() == Qt::Key_Tab;
}

ResultGrid::Store ResultGrid::on_change(bool (ResultGrid::*store)(const ResultRow&, const QString&))
{
    return [=, this](const ResultRow& row, const QString& typed) { return !typed_ || (this->*store)(row, typed); };
}

ResultGrid::Store ResultGrid::on_change(std::function<void(const ResultRow&, const QString&)> store)
{
    return [this, store = std::move(store)](const ResultRow& row, const QString& typed) {
        if (typed_)
            store(row, typed);
        return true;
    };
}

bool ResultGrid::store_score(const ResultRow& row, const QString& typed)
{
    if (is_manual()) {
        entry_.key_score(row, leading_integer(typed));
        return true;
    }
    entry_.type_score(row, leading_integer(typed), is_confirmed());
    if (!std::exchange(hinteingabe_, true))
        hooks_.showhint(Tip::score_changed_by_hand);
    return true;
}

bool ResultGrid::store_contract(const ResultRow& row, const QString& typed)
{
    const std::optional<int> next = next_recno();
    const ScoreEntry::Outcome outcome = entry_.key_contract(row, typed);
    // scored() is asked only if the contract was taken. Just an unfinished contract returns false;
    // a plain refusal returns true, with stay() holding the row.
    if (outcome != ScoreEntry::Outcome::taken || hooks_.scored()) {
        stay();
        return outcome != ScoreEntry::Outcome::refused_for_now;
    }

    // These boards have neither declarer nor result, so the cursor skips both cells: to the next
    // row in manual entry, otherwise to the east-west column, or to the score column in a layout
    // without one.
    const bool needs_nothing_more = typed.trimmed().startsWith(passed_out) || typed.trimmed().startsWith(not_played);
    if (needs_nothing_more && is_confirmed() && is_manual())
        go_on_to(next);
    else if (needs_nothing_more && is_confirmed())
        go_to(current_row(), east_west_column_ >= 0 ? east_west_column_ : score_column_);
    return true;
}

bool ResultGrid::store_declarer(const ResultRow& row, const QString& typed)
{
    if (entry_.key_declarer(row, typed) != ScoreEntry::Outcome::taken || hooks_.scored())
        stay();
    return true;
}

bool ResultGrid::store_result(const ResultRow& row, const QString& typed)
{
    // The cursor goes on to the next row's declarer only once this row has a score or is passed
    // out. current() is asked again because `row` was handed in before the store.
    if (entry_.key_result(row, typed) != ScoreEntry::Outcome::taken || hooks_.scored())
        stay();
    else if (const auto now = current(); now && is_confirmed() && (now->resval_ns != 0 || now->contract == passed_out))
        go_to(current_row() + 1, declarer_column_);
    return true;
}

bool ResultGrid::may_change_numbers()
{
    // A yes is kept in the room and ends the questions; after a no, the next attempt asks again.
    if (!room_.editpaarnummer) {
        room_.editpaarnummer = window_.dialogs().ask("Um versehentliche Änderungen des Movements zu verhindern, wird "
                                                     "einmal abgefragt: Wollen Sie das wirklich?");
    }
    return room_.editpaarnummer;
}

} // namespace kovelmar::play
