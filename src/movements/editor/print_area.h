#pragma once

#include "ui/controls.h"
#include "ui/printing.h"
#include "ui/textfeld.h"

#include <QGroupBox>

namespace kovelmar::movements {

class Draft;
struct EditorTask;
struct GuideCard;
struct TableCard;

/// The editor's frame "Drucken". It prints the cards of the movement as it stands in the grid, saved or not.
class PrintArea : public QGroupBox {
public:
    PrintArea(uni_form& form, const EditorTask& task, const Draft& draft);

    /// Enables the buttons that suit the movement.
    void show_commands();

private:
    int boards_per_round() const;
    int firstboard() const;
    bool is_polling() const;
    void warn_of_timers();
    QString gruppe() const;

    void print_tk();
    bool may_print_table_cards();
    /// False when the run is to end.
    bool repo(const TableCard& card);

    void print_guide_cards();
    void print_rover_card();
    void print_on_paper(const std::vector<GuideCard>& cards, PrintTo preview);

    uni_form& form_;
    const EditorTask& task_;
    const Draft& draft_;

    textfeld txtbpr_{form_, "txtbpr", Input::number(2)};
    meinecheckbox chkpreview_{form_, "chkpreview", "Druckvorschau", [this] { warn_of_timers(); }};
    schaltflaeche cmbtablecards_{form_, "Command3", "Tischkarten drucken", [this] { print_tk(); }};
    meinecheckbox chktkohne_{form_, "chktkohne", "TK ohne Movement"};
    schaltflaeche cmbguidecards_{form_, "Command5", "Laufkarte(n) drucken", [this] { print_guide_cards(); }};
    textfeld txtjustpaar_{form_, "txtjustpaar", Input::number(3)};
    meineoptiongroup optlaufk_{form_, "optlaufk", {"Standard-Drucker", "ASCII-Drucker LPT2"}};
    schaltflaeche cmbrover_{form_, "cmbrover", "Roverpaar-Laufkarte", [this] { print_rover_card(); }};
};

} // namespace kovelmar::movements
