/*
 * Prints table cards, guide cards and the rover card from the draft, with the settings in the
 * frame's own boxes. Each print command first asks the draft for its rows, then builds its cards
 * from draft_.shown() and sends them to a preview, a printer or, for guide cards, the receipt
 * printer. Table cards go out one report at a time, so that Escape can end the run between two
 * cards; the other cards go out together. The class only reads the draft and the task, and keeps
 * references to both.
 */
#include "movements/editor/print_area.h"

#include "core/club.h"
#include "movements/cards/card_pictures.h"
#include "movements/cards/guide_cards.h"
#include "movements/cards/receipt.h"
#include "movements/cards/rover_card.h"
#include "movements/cards/table_cards.h"
#include "movements/editor/draft.h"
#include "movements/survey.h"
#include "tournament/group.h"
#include "ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>

namespace kovelmar::movements {
namespace {

// The value of optlaufk_ that sends guide cards through print_on_paper; with another value they
// become receipt text.
constexpr int standard_printer = 1;

/// Looks through the keys and clicks that have piled up during a long job, and drops them.
class PendingInput : public QObject {
public:
    // The filter sits on the application, so it sees the events of all windows while processEvents
    // empties the queue. It goes when input is destroyed at the return, and normal handling
    // resumes.
    static bool has_escape()
    {
        PendingInput input;
        qApp->installEventFilter(&input);
        QCoreApplication::processEvents();
        return input.escape_;
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true below swallows the event before its window sees it. Timers and repaints
        // are no input events and pass through.
        if (event->type() == QEvent::KeyPress)
            escape_ = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        // A close event starts out accepted, and swallowing it alone would still let the window
        // close. Ignoring it keeps the window open.
        if (event->type() == QEvent::Close)
            event->ignore();
        return event->isInputEvent() || event->type() == QEvent::Close;
    }

    bool escape_ = false;
};

} // namespace

PrintArea::PrintArea(uni_form& form, const EditorTask& task, const Draft& draft)
    : QGroupBox("Drucken", &form), form_(form), task_(task), draft_(draft)
{
    setLayout(aligned({
        {row({label(form, "Boards pro Runde"), txtbpr_, stretch}), chkpreview_},
        {cmbtablecards_, chktkohne_},
        {meinelinie()},
        {cmbguidecards_, row({label(form, "Paar"), txtjustpaar_, stretch})},
        {optlaufk_},
        {cmbrover_, stretch},
    }));
    // The tournament's number counts only if it is set and the movement has a size. Otherwise the
    // box starts with the default.
    const bool knows_boards = task.turnier && task.turnier->bpr > 0 && task.id.size > 0;
    txtbpr_.set_number(knows_boards ? task.turnier->bpr : default_boards_per_round);
    txtjustpaar_.set_number(0);
    optlaufk_.set_value(standard_printer);
    chkpreview_.setChecked(!is_polling());
}

void PrintArea::show_commands()
{
    // A Mitchell needs lines before its cards can be printed; other movements are ready even with
    // an empty grid, and the commands then ask for rows themselves. When ready, pairs get all
    // three buttons, individuals lose the rover card, and teams keep the table cards alone.
    const bool ready = !draft_.is_mitchell() || !draft_.lines().empty();
    cmbtablecards_.setEnabled(ready);
    cmbguidecards_.setEnabled(ready && draft_.id().form != Form::teams);
    cmbrover_.setEnabled(ready && draft_.id().form == Form::pairs);
}

int PrintArea::boards_per_round() const
{
    // An empty or zero box counts as the default. Table cards with a movement never get that far,
    // because may_print_table_cards refuses a zero.
    return txtbpr_.whole_number() > 0 ? txtbpr_.whole_number() : default_boards_per_round;
}

int PrintArea::firstboard() const
{
    // The group's boards are numbered from its own first board, and so are its cards.
    return task_.group ? std::max(task_.group->row().firstboard, 1) : 1;
}

bool PrintArea::is_polling() const
{
    // The task may come without this function, and calling an empty one would throw.
    return task_.is_polling && task_.is_polling();
}

void PrintArea::warn_of_timers()
{
    if (chkpreview_.isChecked() && is_polling())
        form_.dialogs().tell("Bitte klicken Sie in allen Spiel-Fenstern auf Pause, bevor Sie eine Druckvorschau "
                             "verwenden.");
}

QString PrintArea::gruppe() const
{
    return task_.group ? task_.group->gruppe() : QString();
}

bool PrintArea::may_print_table_cards()
{
    if (!draft_.require_rows())
        return false;
    if (!chktkohne_.isChecked() && txtbpr_.whole_number() == 0) {
        form_.dialogs().tell("Bitte tragen Sie die Zahl der Boards pro Runde ein.");
        return false;
    }
    // The layout is looked up once before the run, so a bad one gives a single message instead of
    // one for each card.
    const auto layout = print::find_layout(table_card_layout(draft_.id().form), layout_folders(form_.club()));
    if (std::holds_alternative<print::Failure>(layout)) {
        form_.dialogs().tell("Ungültiges Formular");
        return false;
    }
    return true;
}

void PrintArea::print_tk()
{
    if (!may_print_table_cards())
        return;
    form_.setCursor(Qt::WaitCursor);
    // Restores the pointer on every way out, also when the loop returns early.
    const auto pointer_returns = qScopeGuard([this] { form_.unsetCursor(); });

    const TableCardPlan plan{.id = draft_.id(),
                             .boards_per_round = boards_per_round(),
                             .scram_nach = draft_.scram_nach,
                             .hamm_nach = draft_.hamm_nach,
                             .barometer = draft_.is_barometer(),
                             .ohnemovement = chktkohne_.isChecked(),
                             .firstboard = firstboard()};
    // A card with several destinations is reported and still printed. Escape is looked for after a
    // card, so the card in hand is finished and the rest are dropped.
    for (const TableCard& card : table_cards(draft_.shown(), plan)) {
        if (card.has_several_destinations)
            form_.dialogs().tell(QString("Fehler am Tisch %1. Mehrere Ziel-Tische!").arg(card.tischnr));
        if (!repo(card) || PendingInput::has_escape())
            return;
    }
}

bool PrintArea::repo(const TableCard& card)
{
    // No pictures means no card, and the false also ends the run in print_tk.
    const std::optional<print::Values> pictures = draw_pictures(form_.club(), card, draft_.id().form);
    if (!pictures)
        return false;
    print::Report report{chktkohne_.isChecked() ? "t_karteplain" : table_card_layout(draft_.id().form),
                         table_card_values(card, draft_.id())};
    report.values.insert(*pictures);
    return printreport(form_, report,
                       chkpreview_.isChecked() ? PrintTo::preview_stopping_timers : PrintTo::default_printer);
}

void PrintArea::print_guide_cards()
{
    if (!draft_.require_rows())
        return;
    const std::vector<GuideCard> cards =
        guide_cards(draft_.shown(), {.id = draft_.id(),
                                     .boards_per_round = boards_per_round(),
                                     .justpaar = txtjustpaar_.whole_number(),
                                     .entrants = task_.group ? task_.group->entrants() : std::vector<TeilnehmRow>(),
                                     .firstboard = firstboard()});
    // A number in 'Paar' that matches no card leaves the list empty, hence the hint at that box.
    if (cards.empty())
        form_.dialogs().tell("Es gibt keine Laufkarte zu drucken. Bitte prüfen Sie die Nummer im Feld 'Paar'.");
    else if (optlaufk_.value() == standard_printer)
        print_on_paper(cards, PrintTo::preview_stopping_timers);
    else
        print_receipts(form_.club(), receipt_text(cards, draft_.id().form, gruppe()));
}

void PrintArea::print_rover_card()
{
    if (!draft_.require_rows())
        return;
    // Without a card nothing is printed; rover_card has the dialogs at hand to give its reasons.
    if (const auto card = rover_card(draft_.shown(), draft_.id(), boards_per_round(), task_.group, form_.dialogs()))
        print_on_paper({*card}, PrintTo::preview);
}

void PrintArea::print_on_paper(const std::vector<GuideCard>& cards, PrintTo preview)
{
    // The caller names the kind of preview, and the check box decides between that and the
    // printer.
    printreport(form_, guide_card_report(cards, draft_.id(), gruppe()),
                chkpreview_.isChecked() ? preview : PrintTo::printer);
}

} // namespace kovelmar::movements
