/*
 * Draws a grid of numbered labels whose backgrounds follow the table states handed to
 * `showtables`. Labels are created on demand and then kept, so that a smaller group just hides the
 * surplus. In the other direction a right click goes from the label through the form to
 * `mark_ready`; the widget keeps no table state of its own.
 */
#include "setup/terminals/bm_tables.h"

#include "devices/bridgemate/table_status.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace kovelmar::setup {
namespace {

using bridgemate::TableState;

constexpr int tables_per_row = 5;

// `absent` leaves the switch and so shares the red at the end with a value outside the
// enumeration.
QColor colour_of(TableState state)
{
    switch (state) {
    case TableState::awaiting_pairs:
        return {160, 160, 255};
    case TableState::ready:
        return colour::green;
    case TableState::faulty:
        return colour::yellow;
    case TableState::absent:
        break;
    }
    return {255, 40, 40};
}

class lbl_bmtables : public schrift {
public:
    lbl_bmtables(uni_form& form, int table, Action on_right_click)
        : schrift(form, QString("lblti%1").arg(table), QString(" Ti %1").arg(table)), form_(form),
          on_right_click_(std::move(on_right_click))
    {
        setMinimumSize(std::max(form.px(35), sizeHint().width() + form.px(3)), form.px(20));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton)
            form_.act(on_right_click_);
    }

private:
    uni_form& form_;
    Action on_right_click_;
};

} // namespace

bm_tables::bm_tables(uni_form& form, std::function<void(int)> mark_ready)
    : QWidget(&form), form_(form), mark_ready_(std::move(mark_ready)), tables_(new QGridLayout)
{
    tables_->setSpacing(form.px(5));
    for (int column = 0; column < tables_per_row; ++column)
        tables_->setColumnStretch(column, 1);
    setLayout(column({label(form, "Tischgerät Status", schrift::Look::strong), tables_}));
    layout()->setContentsMargins({});
}

void bm_tables::showtables(const bridgemate::TableStatus& status)
{
    const int count = status.table_count();
    // Grows to the largest count shown so far: after 12 tables and then 8, labels 9 to 12 remain
    // in `labels_` but are hidden.
    while (std::ssize(labels_) < count)
        add_label();
    for (int table = 1; schrift * label : labels_) {
        label->setVisible(table <= count);
        set_background(*label, colour_of(status.state(table++)));
    }
}

void bm_tables::add_label()
{
    // Tables count from 1, the index from 0: index 7 is table 8 and goes to row 1, column 2.
    const int index = static_cast<int>(labels_.size());
    labels_.push_back(new lbl_bmtables(form_, index + 1, [this, index] { mark_ready_(index + 1); }));
    tables_->addWidget(labels_.back(), index / tables_per_row, index % tables_per_row);
}

} // namespace kovelmar::setup
