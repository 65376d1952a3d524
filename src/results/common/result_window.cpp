/*
 * Steers a result window between the director, the deal analyst and the homepage. Coming to the
 * front leads through `activate` to the question about the analysis, then to the offer to send,
 * either at once or from `end_analysis`. Results may arrive and the window may close while a
 * question or an upload is open, so the steps check `is_closed` again afterwards. `activity_` and
 * `sending_` keep a second round of questions from starting meanwhile.
 */
#include "results/common/result_window.h"

#include "core/club.h"
#include "results/common/upload_file.h"
#include "tournament/deals/deal_analyst.h"
#include "tournament/deals/deal_store.h"
#include "tournament/group.h"
#include "tournament/row_completion.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"
#include "ui/printing.h"
#include "ui/scale.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QScopedValueRollback>

namespace kovelmar::results {

// `contnavi_` gets a function instead of the group, because `group_` is declared later and not yet
// bound when `contnavi_` is built. The other lambdas likewise reach members that come later, so
// none may run before construction is done.
ResultWindow::ResultWindow(Desk& desk, ResultRoom& room, Group& group, const Names& names)
    : uni_form(desk, names.window, "Ergebnis - " + desk.club.basics().club.trimmed()),
      contnavi_(*this, [this]() -> Group& { return group_; }), chkpreview_(*this, "chkpreview", names.preview_caption),
      cmbhtml_(*this, names.html_button, "HTML-Datei",
               [this] {
                   if (counts_everything())
                       write_pages();
               }),
      cmbhomepage_(*this, names.homepage_button, "Homepage-Datei", [this] { homepage_.save_upload_file(); }),
      cmbwithdraw_(*this, names.withdraw_button, "X", [this] { withdraw(); }),
      cmbhelp_(*this, "cmbhelp", "?", [this, page = names.help_page] { navigator().show_help(page); }), group_(group),
      room_(room), homepage_(group, {.makeexport = [this] { return counts_everything() && makeexport(); },
                                     .show_upload = [this](bool uploading) { txtupload_.setVisible(uploading); }})
{
    contnavi_.cmb_ergebnis.set_available(false);
    contnavi_.cmb_drucken.set_action([this] {
        if (counts_everything())
            print_ranking();
    });

    cmbhtml_.setToolTip("Diese Funktion speichert das Ergebnis in einer HTML-Datei, die Sie auf einer anderen Homepage "
                        "veröffentlichen können.");
    cmbhomepage_.setToolTip(
        "Erstellen Sie eine Ergebnis-Datei, die Sie an einem Internet-PC zu Ihrer Homepage senden können.");
    cmbdirekt_.setToolTip("Das Ergebnis wird sofort auf Ihrer Homepage veröffentlicht. (" +
                          club().basics().domain.trimmed() + ')');
    cmbwithdraw_.setToolTip("Dieses Turnier auf der Homepage löschen");
    cmbexport_.setToolTip(
        "Erstellen Sie eine Datei mit allen Turnierdaten, die Sie auf einem anderen Rechner wieder in "
        "Kovelmar importieren können.");

    constexpr int small_button_width = 30;
    cmbwithdraw_.setFixedWidth(px(small_button_width));
    cmbhelp_.setFixedWidth(px(small_button_width));
    set_background(txtupload_, colour::light_yellow);
    txtupload_.hide();
    follow_analyst();
    on(group, &Group::restarted, [this] { release(); });
    // `group_` is a reference, so the window must not go on using it once the group is gone.
    on(group, &QObject::destroyed, [this] { release(); });
}

QWidget* ResultWindow::export_controls()
{
    return framed(" Export ",
                  column({row({grow(cmbdirekt_), cmbwithdraw_}), row({cmbhomepage_, cmbhtml_}), cmbexport_}));
}

void ResultWindow::print(const print::Report& report)
{
    printreport(*this, report, chkpreview_.isChecked() ? PrintTo::preview : PrintTo::printer);
}

void ResultWindow::unload()
{
    // Kept in the room, from which `take_place` of the next result window reads it.
    room_.position = place();
}

bool ResultWindow::event(QEvent* event)
{
    // Qt polishes a widget before it is first shown, so the window appears in its place at once.
    if (event->type() == QEvent::Polish)
        take_place();
    // Remembers whether a modal dialog took the front. The next activation uses the mark up, so
    // the one after it counts again.
    if (event->type() == QEvent::WindowDeactivate)
        behind_dialog_ = QApplication::activeModalWidget() != nullptr;
    // Coming back from a message box is no activation, or a declined question would be asked again at once.
    if (event->type() == QEvent::WindowActivate && !std::exchange(behind_dialog_, false)) {
        // Queued, so that the questions open after this event has been handled. `activate`
        // therefore checks the state afresh.
        QMetaObject::invokeMethod(
            this, [this] { act([this] { activate(); }); }, Qt::QueuedConnection);
    }
    return uni_form::event(event);
}

void ResultWindow::take_place()
{
    constexpr int inset = 60;
    constexpr int spare_height = 140;
    QPoint wanted = room_.position;
    // Without a stored position, a window 700 high on a usable 900 goes to 60, 60 at scale 1, as
    // 900 - 140 exceeds 700. A taller one stays at the position as stored. An x above 0 is kept.
    if (wanted.y() <= 0 && usable_screen().height() - px(spare_height) > height())
        wanted = {wanted.x() <= 0 ? px(inset) : wanted.x(), px(inset)};
    put_at(wanted);
}

void ResultWindow::follow_analyst()
{
    DealAnalyst& analyst = room_.analyst;
    // The analyst outlives this window and is shared through the room, so its signals count only
    // while this window waits for an analysis.
    connect(&analyst, &DealAnalyst::started, this, [this](int, int board) {
        if (activity_ == Activity::analysing)
            lblanalyse_.setText(QString("Analysiere B%1").arg(board));
    });
    on(analyst, &DealAnalyst::finished, [this] { end_analysis(); });
    on_key(Qt::Key_Escape, [this, &analyst] {
        if (activity_ == Activity::analysing)
            analyst.stop();
    });
}

void ResultWindow::activate()
{
    if (is_closed() || !isActiveWindow() || activity_ != Activity::idle || sending_)
        return;
    // True from `start_analysis` means that the offer to send comes from `end_analysis`.
    if (group_.state() == RunState::finished && !start_analysis())
        offer_sending();
    if (!is_closed())
        activated();
}

/// True when the director wants the analysis. The offer to send then waits for it, so that it is sent along.
bool ResultWindow::start_analysis()
{
    if (DealStore(club().data(), group_.turnierid()).deals_without_analysis().empty())
        return false;
    // Set before the question, so that an activation while it is open asks nothing more.
    activity_ = Activity::asking;
    const bool wanted = dialogs().ask("Jetzt Double Dummy Analyse durchführen?");
    activity_ = wanted ? Activity::analysing : Activity::idle;
    if (!wanted)
        return false;

    DealAnalyst& analyst = room_.analyst;
    analyst.turnierwasgeht(group_.turnierid());
    // If the analyst has nothing left to do, no signal may follow, so the end is handled here. Had
    // `finished` already come, `end_analysis` would find the window idle and return.
    if (!analyst.is_busy())
        end_analysis();
    return true;
}

void ResultWindow::end_analysis()
{
    if (activity_ != Activity::analysing)
        return;
    activity_ = Activity::idle;
    lblanalyse_.clear();
    offer_sending();
}

void ResultWindow::offer_sending()
{
    if (is_closed() || resultsent_ || sending_ || !club().basics().sendnow)
        return;
    // Here `resultsent_` stays false, so the offer can still come at a later activation.
    if (lacks_results(Sections::all()))
        return sending_postponed();
    // Set before the answer is known: a "Nein" counts as well, and the window does not offer
    // again.
    resultsent_ = true;
    const Activity before = std::exchange(activity_, Activity::asking);
    const bool wanted = dialogs().ask("Ergebnis sofort zur Homepage senden?");
    activity_ = before;
    if (wanted)
        send();
}

void ResultWindow::send()
{
    // An upload keeps the window usable while it waits for the server, and coming back to the window then must not
    // ask its questions, which could send the results a second time.
    const QScopedValueRollback sending(sending_, true);
    // When nothing was posted, `resultsent_` keeps its value, so sending by the button does not
    // use up the offer.
    if (homepage_.send())
        resultsent_ = true;
}

void ResultWindow::withdraw()
{
    const QScopedValueRollback sending(sending_, true);
    homepage_.withdraw(linie());
}

bool ResultWindow::counts_everything()
{
    // The rows come first, since bringing them whole may close the window, which the next line
    // reports.
    bring_rows_whole(group_);
    return !is_closed();
}

bool ResultWindow::confirm_export_with_missing_results()
{
    if (!confirm_incomplete_export(club()))
        return false;
    // Both must hold: nothing came in just now, and nothing closed the window during the question.
    // Otherwise the export is dropped even though the director agreed to it.
    if (!bring_rows_whole(group_) && !is_closed())
        return true;
    release();
    dialogs().tell("Während der Frage sind Ergebnisse eingetroffen. Die Rangliste gilt nicht mehr, und es wurde "
                   "nichts exportiert.");
    return false;
}

void ResultWindow::export_tournament()
{
    // The question comes up only when results are missing.
    if (!lacks_results(Sections::all()) || confirm_export_with_missing_results())
        navigator().export_tournament();
}

void ResultWindow::print_certificates()
{
    // Must precede `places`, so that the certificates follow a ranking with the latest
    // corrections.
    if (!counts_everything())
        return;
    if (const auto report = certificates(group_.row(), places()))
        printreport(*this, *report, PrintTo::preview_then_printer);
    else
        dialogs().tell("Es sind noch keine Plätze vergeben.");
}

} // namespace kovelmar::results
