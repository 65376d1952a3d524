/*
 * Offers a group's deals for import, export, display, printing and deletion through one DealStore,
 * made from the club's data and the group's tournament id. The constructor binds each button to a
 * function that works on that store. Import and deletion hand their result to announce, which
 * updates the buttons and tells the group of a change. The buttons that need deals follow the
 * content of the store, which is looked at again when the form's window becomes active.
 */
#include "movements/deals/deal_buttons.h"

#include "core/club.h"
#include "core/formats.h"
#include "devices/dealing_program.h"
#include "movements/deals/deal_prints.h"
#include "tournament/deals/deal_transfer.h"
#include "tournament/group.h"
#include "ui/layout.h"
#include "ui/printing.h"

#include <QGridLayout>

namespace kovelmar::movements {

DealButtons::DealButtons(uni_form& form, Group& group)
    : form_(form), group_(group), store_(form.club().data(), group.turnierid())
{
    const DealingProgram program(form.club().data());
    cmbteilung_.set_action([this] { display_.open(1); });
    cmbdeldeal_.set_action([this] { announce(delete_deals(store_, form_.dialogs())); });
    cmbpbnimrt_.set_action([this] { announce(import_deals(store_, form_.dialogs())); });
    cmbpbnexport_.set_action([this] { export_deals(store_, form_.dialogs()); });
    // The lambda keeps its own copy of program, because the local one is gone when the button is
    // pressed.
    dealing_program_.set_action([this, program] {
        program.launch(group_.turnierid(), DealingProgram::Start::with_its_window, form_.dialogs());
    });
    cmbboardcard_.set_action([this] { printreport(form_, board2print(store_), PrintTo::preview); });
    cmbprintdeal_.set_action([this] {
        const TurnierRow turnier = group_.row();
        printreport(form_, deal2print(store_, turnier.t_name + " " + format_date(turnier.datum)), PrintTo::preview);
    });

    setLayout(aligned({{cmbpbnimrt_, cmbpbnexport_},
                       {cmbboardcard_, cmbprintdeal_},
                       {cmbteilung_, cmbdeldeal_},
                       {dealing_program_}}));
    layout()->setContentsMargins({});
    dealing_program_.setVisible(program.is_installed());
    cmbdeldeal_.setVisible(program.is_installed());
    form.installEventFilter(this);
    refresh();
}

bool DealButtons::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) // the director may be back from the dealing program
        form_.act([this] { refresh(); });
    // False lets the form go on to handle the event itself.
    return false;
}

void DealButtons::refresh()
{
    const bool has_deals = !store_.empty();
    // The import button is not in this list, so a refresh does not undo forbid_import.
    for (schaltflaeche* button : {&cmbteilung_, &cmbdeldeal_, &cmbpbnexport_, &cmbboardcard_, &cmbprintdeal_})
        button->setEnabled(has_deals);
}

void DealButtons::announce(bool changed)
{
    // The buttons are refreshed even without a change, but the group's signal goes out only after
    // one.
    refresh();
    if (changed)
        emit group_.deals_changed();
}

} // namespace kovelmar::movements
