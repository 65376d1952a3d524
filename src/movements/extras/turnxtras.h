#pragma once

#include "core/tables/turnier.h"
#include "movements/deals/deal_buttons.h"
#include "ui/printing.h"

namespace kovelmar::movements {

/// "Weitere Turnierdaten": the settings of one group that the entrants window does not show, its deals, and the
/// entrant list for the notice board. Modal. Every control stores at once.
class turnxtras : public uni_form {
public:
    turnxtras(Desk& desk, Group& group);

protected:
    bool may_close() override;

private:
    using Check = std::function<bool()>;

    /// Each makes a control that shows a field of the group's row and stores what the director enters.
    textfeld* text(const QString& name, const QString& field, QString TurnierRow::*member);
    template <typename Number>
    textfeld* number(const QString& name, int digits, Number TurnierRow::*member, Number lowest = 0);
    textfeld* moment(const QString& name, QDateTime TurnierRow::*member);
    meinecheckbox* box(const QString& name, const QString& caption, bool TurnierRow::*member, Check may_tick = {});

    template <typename Value>
    void store(Value TurnierRow::*member, const Value& value);
    /// Disables a control unless the group is group A, which speaks for its session.
    QWidget* for_group_a(QWidget* control) const;

    QLayout* event_section();
    QLayout* board_section();
    QLayout* phone_section();
    QLayout* list_section();
    void store_date();
    void store_sit_out_pair();
    void enable_first_board();
    void print_list(PrintTo destination);

    Group& group_;
    textfeld datum_{*this, "Text5", Input::date(), [this] { store_date(); }};
    meinecombobox spielertab_;
    meineoptiongroup wertung_;
    textfeld* txtfirstboard_ = nullptr;
    textfeld txtaussetzp_{*this, "Text4", Input::number(3), [this] { store_sit_out_pair(); }};
    DealButtons deals_{*this, group_};
    meineoptiongroup opttntyp_{*this, "opttntyp", {"Aushang zur Orientierung", "noch nicht belegt"}, {}, Qt::Vertical};
    meineoptiongroup opttnsort_{*this,
                                "opttnsort",
                                {"Name Spieler 1", "Tischnummer", "Paar-/Teamnummer",
                                 "Name mit niedrigerem Anfangsbuchstaben", "Laufende Anmeldenummer"},
                                {},
                                Qt::Vertical};
    schaltflaeche cmbtnprev_{*this, "cmbtnprev", "Vorschau", [this] { print_list(PrintTo::preview); }};
    schaltflaeche cmbtnprint_{*this, "cmbtnprint", "Drucken", [this] { print_list(PrintTo::printer); }};
    schaltflaeche cmbsave_{*this, "cmbsave", "Fertig", [this] { close(); }};
};

} // namespace kovelmar::movements
