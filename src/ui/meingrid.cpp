// The rows, sizes and look of a grid. Its keys and mouse are in meingrid_entry.cpp.
#include "ui/meingrid.h"

#include "ui/look.h"

#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace kovelmar {

// Draws a cell in layers: the colour of the current row, then the cell's content or a button, and
// last the frame of the focused cell.
class meingrid::Painter : public QStyledItemDelegate {
public:
    explicit Painter(meingrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        // Painted first, so that whatever the cell draws lies on top. An invalid colour leaves the
        // row unmarked.
        if (cell.row() == grid_.current_row() && grid_.current_row_colour_.isValid())
            painter->fillRect(option.rect, grid_.current_row_colour_);

        QStyleOptionViewItem plain = option;
        // Keeps the style from drawing its own focus and hover effects. The frame below therefore
        // asks `option`, which still has the focus flag.
        plain.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (grid_.column_of(cell).is_button())
            paint_button(*painter, plain, cell.data().toString(), grid_.column_of(cell).icon);
        else
            QStyledItemDelegate::paint(painter, plain, cell);

        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(colour::accent, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            // The pen is 2 wide and centred on its path. In a cell 60 wide the upright lines run
            // at 1 and 59 and cover 0 to 2 and 58 to 60, so nothing spills into the neighbours.
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

private:
    void paint_button(QPainter& painter, const QStyleOption& cell, const QString& caption, const QIcon& icon) const
    {
        // In a column without an icon, a row with an empty text shows no button.
        if (caption.isEmpty() && icon.isNull())
            return;
        QStyleOptionButton button;
        button.QStyleOption::operator=(cell);
        button.rect.adjust(2, 1, -2, -1);
        button.text = caption;
        button.icon = icon;
        // A button 20 high gets an icon of 15 by 15.
        button.iconSize = QSize(button.rect.height(), button.rect.height()) * 3 / 4;
        grid_.style()->drawControl(QStyle::CE_PushButton, &button, &painter, &grid_);
    }

    meingrid& grid_;
};

meingrid::meingrid(uni_form& form, const QString& name)
    : QTableView(&form), form_(form), editor_(viewport()), current_row_colour_(colour::accent_tint)
{
    setObjectName(name);
    setModel(&model_);
    setItemDelegate(new Painter(*this));
    setSelectionMode(NoSelection);
    // Qt's own cell editors stay shut; the single editor_, a child of the viewport, is laid over
    // the current cell instead.
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    // Otherwise the style's minimum could override the smaller sizes that apply_scale() and
    // fit_columns() set.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    // The user cannot drag the widths, which fit_columns() works out anew whenever the geometry
    // changes.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->disconnect(SIGNAL(sectionPressed(int)), this); // would move the current cell
    horizontalHeader()->disconnect(SIGNAL(sectionEntered(int)), this);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // An open entry has to be finished first. If it cannot be, the click on the header does
        // nothing.
        if (finish_entry())
            form_.act(model_.columns()[column].header_click);
    });

    editor_.hide();
    editor_.setValidator(&validator_);
    editor_.installEventFilter(this);
    connect(&editor_, &QLineEdit::textEdited, this, [this] { form_.act(on_typed); });
    apply_scale();
}

meingrid::~meingrid()
{
    // An open editor loses the focus as it goes, and there is nobody left to take its text.
    editor_.removeEventFilter(this);
}

// A row past the end means the last one, and a negative column means the present one, or the first
// if there is none. In an empty grid the index is invalid and no cell is current.
void meingrid::go_to(int row, int column)
{
    ++placements_;
    // A function rather than a value, because finishing an entry can refresh the rows; the index
    // is then worked out again from the new count.
    const auto target = [&] {
        return model_.index(std::min(row, row_count() - 1), column >= 0 ? column : std::max(current_column(), 0));
    };
    // An entry in the target cell itself stays open. If another cell's entry cannot be finished,
    // the current cell stays where it is.
    if (target() != currentIndex() && !finish_entry())
        return;
    // Tells currentChanged() not to run on_move. The old value comes back at the end, so such
    // calls can be nested.
    const QScopedValueRollback by_code(moved_by_code_, true);
    setCurrentIndex(target());
    scrollTo(currentIndex());
}

void meingrid::set_header(int column, const QString& header)
{
    model_.set_header(column, header);
    // The width of a column depends on its header, so a new text or look can change it.
    fit_columns();
}

void meingrid::set_header_look(int column, TextLook look)
{
    model_.set_header_look(column, look);
    fit_columns();
}

void meingrid::set_row_height(int design_pixels)
{
    row_height_ = design_pixels;
    apply_scale();
}

void meingrid::set_visible_rows(int rows)
{
    visible_rows_ = rows;
    // Makes the surrounding layout ask for sizeHint() again.
    updateGeometry();
}

void meingrid::mark_current_row(const QColor& colour)
{
    current_row_colour_ = colour;
    viewport()->update();
}

QSize meingrid::sizeHint() const
{
    // Room for the scroll bar is counted whether or not it shows.
    int width = verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model_.columnCount(); ++column)
        width += least_width(column);
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    const int frame = 2 * frameWidth();
    // Eight visible rows of 20 pixels ask for 160, plus header and frame, however many rows the
    // grid holds.
    return {width + frame, header + visible_rows_ * verticalHeader()->defaultSectionSize() + frame};
}

void meingrid::set_positional_columns(std::vector<GridModel::Column> columns)
{
    cancel_entry();
    // Read before the model changes its columns, so that go_to() can return to the same row
    // afterwards.
    const int row = current_row();
    model_.set_columns(std::move(columns));
    if (row >= 0)
        go_to(row);
    apply_scale();
}

void meingrid::rows_replaced(int count, const std::function<int(int)>& new_position)
{
    const QScopedValueRollback by_code(moved_by_code_, true);
    // Has to be asked before the model changes, while current_row() is still an old position. An
    // entry goes only if its row is gone; otherwise it stays open, and updateGeometries() moves
    // the editor to the row's new place.
    if (editing_ && new_position(current_row()) < 0)
        cancel_entry();
    model_.rows_replaced(count, new_position);
    updateGeometries();
    viewport()->update();
}

void meingrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
    // Without the focus, a move made by code must not touch the wish for Num Lock.
    if (hasFocus() && current.isValid())
        form_.want_num_lock(column_of(current).input.kind == Input::Kind::number);
    if (!moved_by_code_ && current.isValid())
        form_.act(on_move);
}

void meingrid::updateGeometries()
{
    // Comes first, because the base class sets up the scroll bars from the column widths.
    fit_columns();
    QTableView::updateGeometries();
    if (editing_)
        editor_.setGeometry(visualRect(currentIndex()).adjusted(-1, -1, 1, 1));
}

void meingrid::apply_scale()
{
    // The model makes its bold and smaller fonts from these, so it needs them again after each
    // change of scale.
    model_.set_fonts(font(), horizontalHeader()->font());
    // The font sets a lower limit: a row of 18 pixels with a font 20 high becomes 22, so text is
    // not cut off.
    verticalHeader()->setDefaultSectionSize(std::max(form_.px(row_height_), fontMetrics().height() + 2));
    fit_columns();
    updateGeometry();
}

int meingrid::least_width(int column) const
{
    // A hidden column takes no room, neither in sizeHint() nor in fit_columns().
    if (isColumnHidden(column))
        return 0;
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(column);
    return std::max(form_.px(model_.columns()[column].width), header);
}

// Shares out what the least widths leave of the viewport. With 500 pixels, a fixed column of 101
// and two growing ones of 100, 199 are spare: the first gets 199 / 2 = 99 and the second the
// remaining 100, so no pixel is lost to rounding.
void meingrid::fit_columns()
{
    const auto grows = [this](int column) { return model_.columns()[column].grows && !isColumnHidden(column); };
    int spare = viewport()->width();
    int growing = 0;
    for (int column = 0; column < model_.columnCount(); ++column) {
        spare -= least_width(column);
        growing += grows(column) ? 1 : 0;
    }
    for (int column = 0; column < model_.columnCount(); ++column) {
        int extra = 0;
        if (grows(column)) { // in a narrow window these give way first, by up to half
            // With only 200 pixels for the same columns, spare is -101. Both growing columns
            // shrink by 50, their limit, and the one pixel still too many is left to horizontal
            // scrolling. Dividing by `growing` is sound because each growing column was counted in
            // the loop above.
            extra = std::max(spare / growing--, -least_width(column) / 2);
            spare -= extra;
        }
        if (!isColumnHidden(column))
            setColumnWidth(column, least_width(column) + extra);
    }
}

} // namespace kovelmar
