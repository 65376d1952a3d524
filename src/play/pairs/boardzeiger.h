#pragma once

#include "play/pairs/rounds.h"
#include "ui/uni_form.h"

#include <map>

namespace kovelmar::play {

/// The board pointer: a mark for each board, coloured by whether it has all its results, with a red dot for a
/// suspicious score and a marker at the board that is shown. The first mark, board 0, stands for all boards.
class boardzeiger : public QWidget {
public:
    static constexpr QColor readycolor{0, 144, 0};
    static constexpr QColor notreadycolor{160, 0, 0};

    explicit boardzeiger(uni_form& form);

    std::function<void(int board)> on_click;
    std::function<void(int board)> on_right_click;

    void set_boards(BoardRange boards);
    void point_at(int board);
    /// A mark has the plain colour until this is called for it.
    void set_ready(int board, bool ready);
    void achtung(int board, bool on);

    QColor colour_of(int board) const;
    bool has_dot(int board) const { return dots_.contains(board); }
    QRect mark_of(int board) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int raster() const;
    std::vector<int> marked_boards() const;
    std::optional<int> board_at(QPoint place) const;

    uni_form& form_;
    BoardRange boards_;
    int shown_ = 1;
    std::map<int, bool> ready_;
    std::set<int> dots_;
};

} // namespace kovelmar::play
