/*
 * Waits for a pause in the director's input and then has the shown group's deals analysed. An
 * event filter on the whole application starts the timer at key and mouse presses in the form, and
 * the timer leads to `analyse`. The quick start button launches the dealing program and starts the
 * same timer.
 */
#include "setup/deal_watch.h"

#include "core/club.h"
#include "tournament/deals/deal_analyst.h"
#include "tournament/group.h"

#include <QCoreApplication>
#include <QEvent>

namespace kovelmar::setup {

using namespace std::chrono_literals;

DealWatch::DealWatch(uni_form& form, ShownGroup& group, DealAnalyst& analyst)
    : cmdvxquick(form, "cmdvxquick", {}, [this] { deal_at_once(); }), form_(form), group_(group), analyst_(analyst),
      program_(form.club().data()), uniqueboar_(program_.uniqueboar()),
      timertestdda_(
          form, "timertestdda", 10s, [this] { analyse(); }, PollTimer::WhenBusy::run)
{
    // The 0 is a mere stopgap: without a number `refresh` hides the button.
    cmdvxquick.setText(QString("VX B%1").arg(uniqueboar_.value_or(0)));
    form.on(group, &ShownGroup::changed, [this] { refresh(); });
    QCoreApplication::instance()->installEventFilter(this);
}

void DealWatch::refresh()
{
    cmdvxquick.setVisible(uniqueboar_ && group_().state() == RunState::not_running);
}

bool DealWatch::eventFilter(QObject* watched, QEvent* event)
{
    const bool input = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    // The filter sees the events of every window, so it picks out those of this form. The cast
    // relies on the `isWidgetType` test before it.
    if (input && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &form_ && !form_.is_closed())
        timertestdda_.start();
    // The filter just listens; the event goes on to its receiver.
    return false;
}

void DealWatch::deal_at_once()
{
    if (program_.launch(group_().turnierid(), DealingProgram::Start::dealing_at_once, form_.dialogs()))
        timertestdda_.start();
}

void DealWatch::analyse()
{
    // Skips this turn while an analysis is under way or the dealing program is still running.
    if (!analyst_.is_busy() && !DealingProgram::is_running())
        analyst_.analyse_waiting(group_().turnierid());
}

} // namespace kovelmar::setup
