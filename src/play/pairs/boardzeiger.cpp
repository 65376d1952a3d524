/*
 * Draws a strip of marks for a range of boards and turns clicks on them into calls of on_click or
 * on_right_click. The setters store the range, the shown board, the ready flags and the dots, and
 * ask for a repaint; paintEvent then draws from that state. Painting, tooltips and clicks take
 * their places from mark_of and raster, so a mark is hit where it is drawn.
 */
#include "play/pairs/boardzeiger.h"

#include "ui/look.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace kovelmar::play {
namespace {

constexpr QColor dot_colour{255, 50, 50};

// In design pixels.
constexpr int left_margin = 3;
constexpr int spare_width = 10;
constexpr int widest_raster = 22;
constexpr int numbered_mark_top = 14;
constexpr int mark_top = 21;
constexpr int mark_bottom = 36;
constexpr int marker_height = 4;
constexpr int dot_size = 5;

bool is_numbered(int board)
{
    return board % 5 == 0;
}

} // namespace

boardzeiger::boardzeiger(uni_form& form) : QWidget(&form), form_(form)
{
    setObjectName("Boardzeiger");
    setCursor(Qt::UpArrowCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void boardzeiger::set_boards(BoardRange boards)
{
    // ready_ and dots_ keep their entries for boards outside the new range; those boards are just
    // not drawn.
    boards_ = boards;
    update();
}

void boardzeiger::point_at(int board)
{
    shown_ = board;
    update();
}

void boardzeiger::set_ready(int board, bool ready)
{
    ready_[board] = ready;
    update();
}

void boardzeiger::achtung(int board, bool on)
{
    if (on)
        dots_.insert(board);
    else
        dots_.erase(board);
    update();
}

QColor boardzeiger::colour_of(int board) const
{
    const auto ready = ready_.find(board);
    // A board without an entry is not the same as one that is not ready: it gets the neutral
    // colour.
    if (ready == ready_.end())
        return colour::border;
    return ready->second ? readycolor : notreadycolor;
}

QRect boardzeiger::mark_of(int board) const
{
    // Slot 0 belongs to board 0, so the range begins at slot 1: with firstboard 17, board 19
    // stands in slot 3.
    const int position = board == 0 ? 0 : board - boards_.firstboard + 1;
    const int top = form_.px(is_numbered(board) ? numbered_mark_top : mark_top);
    // One pixel less than the raster leaves a gap between neighbours.
    return {position * raster() + form_.px(left_margin), top, raster() - 1, form_.px(mark_bottom) - top};
}

QSize boardzeiger::sizeHint() const
{
    return {form_.px(400), form_.px(mark_bottom + marker_height + 1)};
}

bool boardzeiger::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto& help = static_cast<QHelpEvent&>(*event);
    const std::optional<int> board = board_at(help.pos());
    // An empty text makes Qt hide a tooltip that is still showing.
    QToolTip::showText(help.globalPos(), board ? QString::number(*board) : QString(), this);
    return true;
}

void boardzeiger::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(colour::faint_ink);
    for (const int board : marked_boards()) {
        const QRect mark = mark_of(board);
        painter.fillRect(mark, colour_of(board));
        if (is_numbered(board)) {
            painter.drawText(QRect(mark.left(), 0, mark.width(), mark.top()), Qt::AlignCenter | Qt::TextDontClip,
                             QString::number(board));
        }
        if (has_dot(board)) {
            const QRect dot(mark.topLeft(), QSize(form_.px(dot_size), form_.px(dot_size)));
            // A paper-coloured square, one pixel larger to the right and below, sets the dot off
            // from the mark.
            painter.fillRect(dot.adjusted(0, 0, 1, 1), colour::paper);
            painter.fillRect(dot, dot_colour);
        }
        if (board == shown_)
            painter.fillRect(mark.left(), mark.bottom() + 2, mark.width(), form_.px(marker_height), colour::ink);
    }
}

void boardzeiger::mousePressEvent(QMouseEvent* event)
{
    const std::optional<int> board = board_at(event->pos());
    // The entry in progress is finished before the handler can change what is shown; if
    // finish_entry returns false, the click is dropped.
    if (board && form_.finish_entry())
        form_.act([&] { (event->button() == Qt::RightButton ? on_right_click : on_click)(*board); });
}

int boardzeiger::raster() const
{
    // One more than the number of boards, for mark 0: boards 17 to 32 give 17 marks. The lower
    // bound of 1 keeps the division below defined for an empty range.
    const int marks = std::max(boards_.maxboard - boards_.firstboard + 2, 1);
    return std::clamp((width() - spare_width) / marks, 2, form_.px(widest_raster));
}

std::vector<int> boardzeiger::marked_boards() const
{
    std::vector<int> boards{0};
    for (int board = boards_.firstboard; board <= boards_.maxboard; ++board)
        boards.push_back(board);
    return boards;
}

std::optional<int> boardzeiger::board_at(QPoint place) const
{
    for (const int board : marked_boards()) {
        // Only x counts, over the full raster, so the gap and the number above a mark belong to it
        // too.
        if (const int offset = place.x() - mark_of(board).left(); offset >= 0 && offset < raster())
            return board;
    }
    return std::nullopt;
}

} // namespace kovelmar::play
