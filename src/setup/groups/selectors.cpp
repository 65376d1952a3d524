/*
 * Lets the user switch between the groups and sessions of a tournament, add new ones and remove
 * the last group. Each selector lists what exists, numbered from 1, with "neu" behind it where one
 * may be added. A choice runs its handler through choosing(), which first finishes the open entry
 * and afterwards sets both selectors to what is really shown. The handlers change the shown group
 * only through show_, and read the old one from group_() before that.
 */
#include "setup/groups/selectors.h"

#include "core/club.h"
#include "devices/bridgemate/link.h"
#include "setup/groups/newgroup.h"
#include "tournament/field.h"
#include "tournament/structure.h"
#include "tournament/tournament.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include <algorithm>

namespace kovelmar::setup {
namespace {

int step_of_arrow(int key)
{
    return key == Qt::Key_Right || key == Qt::Key_Down ? 1 : key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 0;
}

} // namespace

Selectors::Selectors(uni_form& form, ShownGroup& group, std::function<void(Group&)> show)
    : QWidget(&form), form_(form), group_(group), show_(std::move(show))
{
    refresh();
    setLayout(row({label(form, "Gruppe"), optgruppe_, stretch, label(form, "Durchgang"), optdurchgang_}));
    layout()->setContentsMargins({});
    // The shown group can also change from elsewhere, and the selectors have to follow.
    form.on(group, &ShownGroup::switched, [this] { refresh(); });
}

void Selectors::refresh()
{
    const Group& group = group_();
    std::vector<Caption> letters;
    for (const Group* any : group.session().groups())
        letters.emplace_back(any->gruppe());
    offer(optgruppe_, letters, may_add_group(group.tournament()), group.section());

    std::vector<Caption> numbers;
    for (const Session* session : group.tournament().sessions())
        numbers.emplace_back(QString::number(session->durchgang()));
    offer(optdurchgang_, numbers, true, group.session().durchgang());
}

void Selectors::offer(meineoptiongroup& selector, std::vector<Caption> existing, bool may_add, int chosen)
{
    const int count = static_cast<int>(existing.size());
    // "neu" gets the number after the last existing entry. With two groups it is option 3, for
    // which choose_group() finds no group and so adds one.
    if (may_add)
        existing.emplace_back("neu");
    selector.set_options(existing);
    selector.set_value(chosen);
    for (int number = 1; number <= selector.count(); ++number) {
        set_bold(selector.option(number), number <= count);
        // The options are set up anew on each refresh. Installing the same filter again on an
        // object does not make it run twice.
        selector.option(number).installEventFilter(this);
    }
}

Action Selectors::choosing(void (Selectors::*handler)())
{
    // The refresh also runs when the entry could not be finished or the handler gave up. The click
    // has already moved the selection by then, and this puts it back on the group and session that
    // are shown.
    return [this, handler] {
        const BusyGuard busy(form_.club());
        if (form_.finish_entry())
            (this->*handler)();
        refresh();
    };
}

void Selectors::choose_group()
{
    if (Group* chosen = group_().session().group(optgruppe_.value()))
        switch_to(*chosen);
    else
        add_and_show_group();
}

void Selectors::switch_to(Group& target)
{
    // The marks are those of the group being left, so this has to happen before show_. A no still
    // switches and leaves the marks as they are.
    const int marked = marked_lines(group_());
    const QString question = marked == 1 ? "Soll das gelb markierte Paar/Team in die Gruppe %1 verschoben werden?"
                                         : "Sollen die gelb markierten Paare/Teams in die Gruppe %1 verschoben werden?";
    if (marked > 0 && form_.dialogs().ask(question.arg(target.gruppe())))
        movetn(group_(), target);
    show_(target);
}

void Selectors::add_and_show_group()
{
    Group& shown = group_();
    std::optional<newgroup::Order> order;
    // Only a group that is not running can give up a part of its field here. Otherwise a plain
    // question is enough, and the default Order moves nobody.
    if (shown.state() == RunState::not_running)
        order = newgroup(form_.desk(), shown, letter_of(optgruppe_.value())).ask();
    else if (form_.dialogs().ask("Wollen Sie jetzt wirklich eine neue Gruppe zu diesem Turnier hinzufügen?"))
        order = newgroup::Order{};
    if (!order)
        return;

    form_.navigator().close_result();
    Group& added = add_group(shown);
    // With 0, entrants that were marked by hand stay where they are. With more, they move along
    // with those chosen by rating.
    if (order->movepaar > 0) {
        mark_by_rating(shown, order->movepaar, order->moveoption);
        movetn(shown, added);
    }
    show_(added);
}

void Selectors::remove_last_group()
{
    Group* last = removable_group(group_().tournament());
    if (!last)
        return;
    // The window has to leave the group before it is removed, or group_() would still refer to it.
    // It goes to the group before it in the same session.
    if (last == &group_())
        show_(*last->session().group(last->section() - 1));
    remove_group(*last);
}

void Selectors::choose_session()
{
    Tournament& tournament = group_().tournament();
    const auto is_playing = [this](const Group* group) { return form_.navigator().is_play_open(*group); };
    // With table input, one open play window in any group of the session blocks the change.
    if (tableinput(form_.club()) && std::ranges::any_of(group_().session().groups(), is_playing)) {
        form_.dialogs().tell("Während das Spiel läuft, können Sie den Durchgang nicht wechseln.");
        return;
    }

    // No session has the number of "neu", so chosen is null and a new one is added after the
    // question.
    Session* chosen = tournament.session(optdurchgang_.value());
    if (!chosen &&
        !form_.dialogs().ask(QString("Durchgang %1 zu diesem Turnier hinzufügen?").arg(optdurchgang_.value())))
        return;
    // This closes the windows of the old session, which it finds through group_(), so it has to
    // run before show_.
    leave_session();
    Session& session = chosen ? *chosen : add_session(tournament);
    form_.navigator().bridgemate_link().open_session(session);
    show_(session.first_group());
}

void Selectors::leave_session()
{
    form_.navigator().close_result();
    for (const Group* group : group_().session().groups())
        form_.navigator().close_play(*group);
}

bool Selectors::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // An option is a child of its selector, which tells the two rows apart.
    const meineoptiongroup& selector = watched->parent() == &optgruppe_ ? optgruppe_ : optdurchgang_;
    for (int number = 1; number <= selector.count(); ++number) {
        if (&selector.option(number) != watched)
            continue;
        if (const int step = step_of_arrow(key); step != 0) {
            // At either end the focus stays where it is: from option 1, Left gives 0 and is held
            // at 1. Returning true keeps the arrow key from the button, which might otherwise
            // choose.
            selector.option(std::clamp(number + step, 1, selector.count())).setFocus(Qt::TabFocusReason);
            return true;
        }
        // Enter on the option that is already chosen is passed on and starts no handler.
        if (is_enter(key) && number != selector.value()) {
            selector.option(number).click();
            return true;
        }
    }
    return false;
}

void Selectors::contextMenuEvent(QContextMenuEvent* event)
{
    // Both positions are relative to this widget, since the layout makes optgruppe_ its child.
    if (optgruppe_.geometry().contains(event->pos()))
        form_.act(choosing(&Selectors::remove_last_group));
}

} // namespace kovelmar::setup
