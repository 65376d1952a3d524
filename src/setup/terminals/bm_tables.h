#pragma once

#include "ui/controls.h"

class QGridLayout;

namespace kovelmar::bridgemate {
class TableStatus;
}

namespace kovelmar::setup {

/// One label for each table of a group, in the colour of its state.
class bm_tables : public QWidget {
public:
    /// A right click on a label calls `mark_ready` with its table.
    bm_tables(uni_form& form, std::function<void(int table)> mark_ready);

    void showtables(const bridgemate::TableStatus& status);

private:
    void add_label();

    uni_form& form_;
    std::function<void(int)> mark_ready_;
    QGridLayout* tables_;
    std::vector<schrift*> labels_;
};

} // namespace kovelmar::setup
