/*
 * Sets up the long-lived core of the program, starts it and ends it. The constructor hands
 * callbacks to the club's error boundary, and the destructor takes them back. `start()` prepares
 * font, data and scale before it opens the main window, while `quit()` closes tournament and
 * windows before it emits `ended`. The other methods answer from outside the normal flow: when an
 * error is to be shown, when the desktop session ends, and on each key press.
 */
#include "app/application.h"

#include "app/main_window.h"
#include "app/senderror.h"
#include "core/startup.h"
#include "core/update/service.h"
#include "core/update/updater.h"
#include "devices/bridgemate/link.h"
#include "devices/hub/link.h"
#include "platform/fonts.h"
#include "tournament/tournament.h"
#include "tournament/transfer/transfer.h"
#include "ui/scale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSessionManager>

namespace kovelmar {

Application::Application(Club& club)
    : club_(club), desk_{.club = club, .navigator = *this}, bridgemate_link_(std::make_unique<bridgemate::Link>(club))
{
    connect_hub();
    club_.errors().senderror = [this](const ErrorCase& error) { return show_error(error); };
    club_.errors().describe_state = [this] { return describe_state(); };
    club_.errors().current_object = &Application::current_object;
    connect(&club_.errors(), &ErrorBoundary::ended, this, [this] { emit ended(EXIT_FAILURE); });
    // Direct, because the session manager can be told to cancel only while this signal is being
    // delivered.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Application::guard_session_end, Qt::DirectConnection);
    qApp->installEventFilter(this);
}

// The callbacks point into this object, and the club lives on after it.
Application::~Application()
{
    club_.errors().senderror = {};
    club_.errors().describe_state = {};
    club_.errors().current_object = {};
}

bool Application::start()
{
    install_font();
    if (!start_up(club_))
        return false;
    // Needs the settings that the start-up has loaded, and comes before the main window is opened
    // on this desk.
    desk_.ff = screen_scale(club_.basics().myfontsize);
    // The result is dropped on purpose of going on: a failure here does not stop the start, unlike
    // one in opening the main window.
    club_.attempt([this] { bridgemate::test_database_driver(club_); });
    if (!club_.attempt([this] { desk_.main_window = &ostart_.open(*this); }))
        return false;
    club_.attempt([this] {
        update::report_failed_installation(club_);
        update::check_for_newer_version(club_);
    });
    return true;
}

void Application::quit()
{
    t_init();
    for (uni_form* window : ostart_->findChildren<uni_form*>())
        window->release();
    for (WindowSlot<>& window : help_windows_)
        window.close();
    // Cleared before the window closes, so that the desk never points to a window that is gone.
    desk_.main_window = nullptr;
    ostart_.close();
    if (copyupdate_)
        update::launch_updater(club_);
    emit ended(EXIT_SUCCESS);
}

void Application::install_font()
{
    const QString name = "Arial Narrow";
    const platform::FontOutcome outcome = platform::addfont(name, "ARIALN.TTF");
    if (outcome == platform::FontOutcome::installed)
        club_.dialogs().tell("Schriftart 'Arial narrow' erfolgreich installiert.");
    if (outcome == platform::FontOutcome::missing)
        club_.dialogs().tell("Die Schrift " + name +
                             " konnte nicht automatisch installiert werden. Bitte holen Sie das nach.");
}

void Application::guard_session_end(QSessionManager& manager)
{
    // `myShutDown()` uses up its single warning when called, so it comes last, after the checks
    // that a message can be shown at all.
    if (ostart_.is_open() && manager.allowsInteraction() && ostart_->myShutDown())
        manager.cancel();
}

ErrorChoice Application::show_error(const ErrorCase& error)
{
    senderror::TournamentExport export_tournament;
    if (tournament_) {
        // The key is copied now, but the Bridgemate connection is looked up when the export runs.
        // With no tournament open the function stays empty.
        export_tournament = [this, key = tournament_->zumturnier()] {
            return turnierexport(club_,
                                 {.zumturnier = key, .silent = true, .with_bws = bridgemate_link_->is_connected()})
                .path;
        };
    }
    return senderror(desk_, error, export_tournament).ask();
}

QStringList Application::describe_state() const
{
    QStringList lines{QString("ff=%1").arg(desk_.ff)};
    if (tournament_)
        lines << QString("zumturnier=%1").arg(tournament_->zumturnier());
    if (const QWidget* window = QApplication::activeWindow())
        lines << "Fenster=" + window->objectName();
    return lines;
}

std::optional<CurrentObject> Application::current_object()
{
    const QWidget* control = QApplication::focusWidget();
    if (!control)
        control = QApplication::activeWindow();
    if (!control)
        return std::nullopt;
    QStringList names;
    // Climbs from the control to its window and no further. Widgets without a name are skipped: a
    // field `a` in an unnamed box in window `w` gives `w.a`.
    for (const QWidget* step = control; step; step = step->isWindow() ? nullptr : step->parentWidget()) {
        if (!step->objectName().isEmpty())
            names.prepend(step->objectName());
    }
    const auto* box = qobject_cast<const QLineEdit*>(control);
    // The last value is true for a line edit that hides what is typed, such as a password box.
    return CurrentObject{names.join('.'), control, box && box->echoMode() != QLineEdit::Normal};
}

bool Application::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        club_.errors().last_key = static_cast<QKeyEvent*>(event)->key();
    // False lets every event travel on; the filter only watches.
    return false;
}

} // namespace kovelmar
