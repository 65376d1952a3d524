#pragma once

#include "play/teams/team_entry.h"
#include "tournament/teams/team_names.h"
#include "ui/grid.h"

namespace kovelmar::play {

/// The matches of a team round, each row with the home half on the left and the visiting half on the right.
class TeamGrid : public Grid<TeamScoreRow> {
public:
    TeamGrid(uni_form& form, Group& group, TeamEntry& entry);

    /// A click on a board number, or on a range with its first board.
    std::function<void(int board)> showdeal;

    /// Goes to the top of a round, or with 0 of all rounds. Without `boards` there is one row for each match.
    void show_round(int fi_runde, bool boards);
    /// Orders the rows by one of their numbers, from now on, and goes to the top.
    void setorder(int TeamScoreRow::*key);
    /// Reads the rows and the teams' names again.
    void refresh();
    void focus_home_imps();

    const TeamNames& teammembers() const { return teammembers_; }

private:
    struct HalfColumns;
    using Store = std::function<bool(const TeamScoreRow&, const QString& typed)>;

    HalfColumns columns_of(Half half);
    void add_contract_columns(HalfColumns& columns, Half half);
    void add_number_columns(HalfColumns& columns, Half half);
    /// A cell that was only opened is not stored: its score would be taken in tens, its German letters as English.
    Store when_typed(Store store);
    QColor nscolor(const TeamScoreRow& row, Half half) const;

    bool flip_sign(const QKeyEvent& key);
    void enter();
    void pass_focus_on();
    void go_to_next_board(int column);

    Group& group_;
    TeamEntry& entry_;
    TeamNames teammembers_;
    int fi_runde_ = 0;
    bool shows_boards_ = false;
    int TeamScoreRow::*order_ = nullptr;
    bool was_typed_ = false;
};

} // namespace kovelmar::play
