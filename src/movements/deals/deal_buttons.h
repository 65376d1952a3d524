/*
 * Declares the widget with the deal buttons and keeps the store they share.
 */
#pragma once

#include "tournament/deals/deal_store.h"
#include "ui/deal_display.h"

namespace kovelmar::movements {

/// All that the director can do with a group's deals: show, import, export, delete, deal and print them.
class DealButtons : public QWidget {
public:
    DealButtons(uni_form& form, Group& group);

    // Lasts for the life of the widget, since refresh leaves this button alone.
    void forbid_import() { cmbpbnimrt_.setEnabled(false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void announce(bool changed);

    // form_ and group_ must stay above the members below, whose initialisers use them. Members are
    // initialised in the order of their declaration, not in that of the constructor's list.
    uni_form& form_;
    Group& group_;
    DealStore store_;
    contteilung display_{form_, group_};
    schaltflaeche cmbteilung_{form_, "cmbteilung", "zeigen"};
    schaltflaeche cmbdeldeal_{form_, "cmbdeldeal", "löschen"};
    schaltflaeche cmbpbnimrt_{form_, "cmbpbnimrt", "aus PBN einlesen"};
    schaltflaeche cmbpbnexport_{form_, "cmbpbnexport", "nach PBN exportieren"};
    schaltflaeche dealing_program_{form_, "Schaltflaeche3", "Vantomix"};
    schaltflaeche cmbboardcard_{form_, "cmbboardcard", {"Boardkarten drucken", 430}};
    schaltflaeche cmbprintdeal_{form_, "cmbprintdeal", {"Verteilungen drucken", 417}};
};

} // namespace kovelmar::movements
