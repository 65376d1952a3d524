#include "ui/uni_form.h"

#include "core/club.h"
#include "platform/numlock.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/scale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace kovelmar {

uni_form::uni_form(Desk& desk, const QString& name, const QString& title)
    : QWidget(desk.main_window, Qt::Window), desk_(desk), ff_(desk.ff), numlockonactivation_(platform::numlock())
{
    setObjectName(name);
    setWindowTitle(title);
    setFont(window_font(ff_));
}

Dialogs& uni_form::dialogs() const
{
    return club().dialogs();
}

QString uni_form::translated(const Caption& caption) const
{
    return club().texts().caption(caption.nid, caption.german);
}

void uni_form::act(const Action& action)
{
    if (!action || (closed_ && !isEnabled()))
        return;
    // A window that is closed while its action waits for an answer must outlive that action.
    const bool deletes_on_close = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    club().attempt(Action(action)); // a copy, since an action may replace itself
    setAttribute(Qt::WA_DeleteOnClose, deletes_on_close);
    if (deletes_on_close && closed_)
        deleteLater();
}

void uni_form::on_key(const QKeySequence& key, Action action)
{
    on(*new QShortcut(key, this), &QShortcut::activated, std::move(action));
}

bool uni_form::finish_entry()
{
    for (QWidget* widget = focusWidget(); widget && widget != this; widget = widget->parentWidget()) {
        if (auto* entry = dynamic_cast<Entry*>(widget))
            return entry->finish_entry();
    }
    return true;
}

bool uni_form::ends_entry(const QFocusEvent& event) const
{
    return !closed_ && event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

bool uni_form::is_cancelled_by(const QAbstractButton& button) const
{
    return cancel_button_ == &button;
}

void uni_form::present()
{
    if (!focusWidget() && layout())
        focus_first_control();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible())
        fit_into_free_area();
    show();
    raise();
    activateWindow();
}

void uni_form::put_at(QPoint place)
{
    // Some systems know a window's frame only once it shows; until then it counts as none.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint before = geometry().topLeft() - frameGeometry().topLeft();
    const QPoint after = frameGeometry().bottomRight() - geometry().bottomRight();
    const QPoint first = screen.topLeft() + before;
    const QPoint last = screen.bottomRight() - after - QPoint(width() - 1, height() - 1);
    place = {std::max(std::min(place.x(), last.x()), first.x()), std::max(std::min(place.y(), last.y()), first.y())};
    setGeometry(QRect(place, size()));
}

int uni_form::height_to_free_bottom()
{
    create(); // the systems that can tell the frame's size before a window shows do so from here on
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = frameGeometry();
    return free.bottom() - frame.top() + 1 - (frame.height() - height());
}

void uni_form::fit_into_free_area()
{
    // Without a window manager, as on Windows, a window stays where the system or its size would have it, even past
    // the screen's edge or under the taskbar.
    create(); // from here on the systems that can tell the frame's size before a window shows do so
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    if (!testAttribute(Qt::WA_Resized))
        adjustSize(); // as showing would, and only then is the size known
    const QSize frame = frameGeometry().size() - size();
    resize(size().boundedTo(free.size() - frame));
    if (testAttribute(Qt::WA_Moved))
        put_at(geometry().topLeft());
    else
        put_at(free.topLeft() + (geometry().topLeft() - frameGeometry().topLeft()) +
               QPoint((free.width() - frameGeometry().width()) / 2, (free.height() - frameGeometry().height()) / 2));
}

void uni_form::run_modal()
{
    remove_size_boxes();
    setWindowModality(Qt::ApplicationModal);
    // A window manager raises a dialog's owner with it, and the main window would hide the one that is in use.
    if (QWidget* in_use = QApplication::activeWindow()) {
        create();
        windowHandle()->setTransientParent(in_use->windowHandle());
    }
    QEventLoop loop;
    connect(this, &uni_form::closed, &loop, &QEventLoop::quit);
    present();
    if (!closed_)
        loop.exec(QEventLoop::DialogExec);
}

void uni_form::release()
{
    released_ = true;
    close();
}

void uni_form::want_num_lock(bool for_number) const
{
    if (club().basics().watchnum)
        platform::set_numlock(for_number || numlockonactivation_);
}

void uni_form::set_content(QLayout* content)
{
    setLayout(content);
    const std::vector<QWidget*> stops = tab_stops(*content);
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}

void uni_form::set_design_size(int width, int height)
{
    resize(QSize(px(width), px(height)).boundedTo(usable_screen()));
}

void uni_form::fit_content()
{
    adjustSize();
    if (!isVisible())
        return; // opening fits it into the free area
    const QSize frame = frameGeometry().size() - size();
    resize(size().boundedTo(usable_screen() - frame));
    put_at(place());
}

void uni_form::set_default_button(QAbstractButton& button)
{
    default_button_ = &button;
    set_bold(button);
}

void uni_form::set_cancel_button(QAbstractButton& button)
{
    cancel_button_ = &button;
    button.setFocusPolicy(Qt::TabFocus); // a click must not make a half-typed field complain
}

void uni_form::remove_size_boxes()
{
    setWindowFlags((windowFlags() | Qt::Dialog | Qt::CustomizeWindowHint) & ~Qt::WindowMinMaxButtonsHint);
}

void uni_form::remove_close_box()
{
    closable_ = false;
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
}

void uni_form::rescale(double ff)
{
    const QSize new_size = size() * (ff / ff_);
    ff_ = ff;
    setFont(window_font(ff));
    layout()->activate();
    if (!isVisible()) {
        resize(new_size.boundedTo(usable_screen())); // opening fits it into the free area
        return;
    }
    // It grows from where it stands, and moves back as far as it would leave the free area.
    const QSize frame = frameGeometry().size() - size();
    resize(new_size.boundedTo(usable_screen() - frame));
    put_at(place());
}

bool uni_form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        want_num_lock(false);
    return QWidget::event(event);
}

void uni_form::keyPressEvent(QKeyEvent* event)
{
    const bool escape = event->key() == Qt::Key_Escape;
    if (is_enter(event->key()))
        press_enter();
    else if (escape && cancel_button_)
        cancel_button_->click();
    else if (escape && closes_on_escape_)
        close();
    else
        QWidget::keyPressEvent(event);
}

void uni_form::focus_first_control()
{
    for (QWidget* control : tab_stops(*layout())) {
        if (control->isEnabled() && control->isVisibleTo(this))
            return control->setFocus();
    }
}

void uni_form::press_enter()
{
    if (default_button_)
        default_button_->click();
    else
        focusNextChild();
}

void uni_form::closeEvent(QCloseEvent* event)
{
    if (closed_)
        return;
    bool closes = released_;
    if (!closes) // a window with a cancel button is cancelled by its close box
        act([&] { closes = (cancel_button_ || finish_entry()) && may_close(); });
    event->setAccepted(closes);
    if (!closes)
        return;
    closed_ = true;
    emit closing();
    act([this] { unload(); });
    want_num_lock(false);
    // Keys that are on their way still arrive, when what the window showed may be gone.
    setEnabled(false);
    emit closed();
}

} // namespace kovelmar
