#pragma once

#include "devices/dealing_program.h"
#include "setup/shown_group.h"
#include "ui/controls.h"
#include "ui/poll_timer.h"

namespace kovelmar {
class DealAnalyst;
}

namespace kovelmar::setup {

/// Has the shown group's waiting deals solved once the director has left the keyboard alone for a while, and offers
/// the dealing program's quick start.
class DealWatch : public QObject {
public:
    DealWatch(uni_form& form, ShownGroup& group, DealAnalyst& analyst);

    void refresh();

    schaltflaeche cmdvxquick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deal_at_once();
    void analyse();

    uni_form& form_;
    ShownGroup& group_;
    DealAnalyst& analyst_;
    DealingProgram program_;
    std::optional<int> uniqueboar_;
    PollTimer timertestdda_;
};

} // namespace kovelmar::setup
