#pragma once

#include "core/tables/teilnehm.h"
#include "core/tip.h"
#include "play/pairs/score_entry.h"
#include "ui/grid.h"

#include <map>

namespace kovelmar::play {

struct PlayRoom;

/// The grid `gridakt_runde`: the result rows of a group's field, and the keys with which they are filled in.
/// It follows the group's signals by itself.
class ResultGrid : public Grid<ResultRow> {
public:
    enum class Layout {
        entry,    ///< manual entry mode: numbers and scores, without names
        scores,   ///< names and scores
        discreet, ///< while a round runs and players pass the screen: the scores are out of view
    };

    /// What the grid needs of its window.
    struct Hooks {
        Action board_keyed;           ///< Enter on the last row in manual entry mode
        std::function<bool()> scored; ///< after a contract or its like; true when that has ended play
        Action score_clicked;
        Action sorted_by_number;
        std::function<void(Tip)> showhint;
    };

    ResultGrid(uni_form& form, Group& group, PlayRoom& room, Hooks hooks);

    ScoreEntry& entry() { return entry_; }

    void formatgrid(Layout layout);

    /// 0 stands for all rounds or all boards.
    int fi_runde() const { return fi_runde_; }
    int fi_board() const { return fi_board_; }
    /// Shows these rows, from the first.
    void select(int round, int board);
    /// The row selection in words.
    QString selection_text() const;

    void order_by_board();
    void order_by_round();

    void refresh();
    void reload_names();
    /// Gives the keyboard to the current row's "Sco NS".
    void focus_score();

private:
    using Store = std::function<bool(const ResultRow&, const QString&)>;
    using SortKey = std::function<double(const ResultRow&)>;

    // Rows and columns: result_grid.cpp

    bool is_manual() const { return layout_ == Layout::entry; }
    void order_by(SortKey key);
    Action sorting_by(SortKey key);
    QString names_at(const ResultRow& row, Seat seat) const;

    std::vector<Column> place_columns();
    std::vector<Column> entrant_columns();
    std::vector<Column> score_columns();
    Column number_column(Seat seat);
    Column name_column(Seat seat);
    Column mps_column(Seat seat);
    Column remark_column(Seat seat);
    Column score_column();
    bool has_column_per_seat() const { return form_of_event_ == Form::individual && layout_ == Layout::scores; }

    // Keys and cells: result_grid_entry.cpp

    void connect_entry();
    bool take_key(const QKeyEvent& key);
    bool take_score_key(const QKeyEvent& key);
    void take_typing();
    void eingabe();
    void makeminus();
    void key_without_score(void (ScoreEntry::*step)(const ResultRow&));
    std::optional<int> next_recno() const;
    void go_on_to(std::optional<int> recno);
    bool is_confirmed() const;
    void stay() { go_to(current_row()); }

    /// A column's `store` that is left out when the editor was opened but nothing was typed.
    Store on_change(bool (ResultGrid::*store)(const ResultRow&, const QString&));
    Store on_change(std::function<void(const ResultRow&, const QString&)> store);
    /// The same for a field that takes what is typed.
    template <class Value>
    Store as_typed(Value ResultRow::*field);
    bool store_score(const ResultRow& row, const QString& typed);
    bool store_contract(const ResultRow& row, const QString& typed);
    bool store_declarer(const ResultRow& row, const QString& typed);
    bool store_result(const ResultRow& row, const QString& typed);
    bool may_change_numbers();

    uni_form& window_;
    Group& group_;
    PlayRoom& room_;
    Hooks hooks_;
    ScoreEntry entry_;
    const Form form_of_event_;

    Layout layout_ = Layout::scores;
    int fi_runde_ = 0;
    int fi_board_ = 0;
    SortKey order_;
    std::map<std::pair<int, int>, TeilnehmRow> entrants_; ///< by section and number

    int score_column_ = 0;
    int east_west_column_ = -1; ///< -1 in a layout without it
    int declarer_column_ = 0;
    bool typed_ = false; ///< a key has changed the text in the editor
    bool in_eingabe_ = false;
    bool hinteingabe_ = false; ///< the tip on changing scores has been shown
};

} // namespace kovelmar::play
