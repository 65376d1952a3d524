/*
 * Declares the form in which one movement is edited, and the call that opens it. Typed values go
 * into draft_, either straight from a control's handler or through one of the methods below, and
 * the print area reads that same draft. Members are built in the order of their declaration, so
 * task_ and draft_ have to stay above print_area_, which is given both.
 */
#pragma once

#include "movements/editor/draft.h"
#include "movements/editor/print_area.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/textfeld.h"

namespace kovelmar::movements {

/// Runs the editor, and returns when it has been closed or the director was told why it does not open.
void run_editor(Desk& desk, const EditorTask& task);

/// The movement editor: one movement as a grid, with its library commands and its cards.
class editmove : public uni_form {
public:
    editmove(Desk& desk, const EditorTask& task, Draft draft);

private:
    using Column = GridColumn<Draft::Line>;
    using Rank = std::function<int(const MovementRow&)>;

    QWidget* identity_frame();
    QWidget* library_frame();
    std::vector<Column> columns();
    Column fixed_column(const QString& header, int MovementRow::*field, const Rank& rank);
    // Without a rank the std::function is empty, and calling an empty one throws, so it has to be
    // tested first. fixed_column has no such default.
    Column typed_column(const QString& header, int MovementRow::*field, const Rank& rank = {});

    void get_aus();
    void show_draft();
    void show_commands();
    void show_from_top();

    void take_size(textfeld& box);
    void reject_individual_letter(textfeld& box);
    void go();
    void save();
    void copy();
    void remove();

    // Held by reference, so the task has to outlive the form.
    const EditorTask& task_;
    Draft draft_;
    const bool justlook_;

    textfeld txttische_{*this, "txttische", Input::number(3), [this] { take_size(txttische_); }};
    textfeld txtrunden_{*this, "txtrunden", Input::number(2), [this] { take_size(txtrunden_); }};
    textfeld txttyp_{*this, "txttyp", Input::capitals(2), [this] {
                         // The check comes first, so the draft receives whatever the check has
                         // left in the box.
                         reject_individual_letter(txttyp_);
                         draft_.set_type(txttyp_.text().trimmed());
                     }};
    textfeld txtscram_{*this, "txtscram", Input::number(2), [this] { draft_.scram_nach = txtscram_.whole_number(); }};
    textfeld txtham_{*this, "txtham", Input::number(2), [this] { draft_.hamm_nach = txtham_.whole_number(); }};
    schrift lblrelais_{*this, "lblrelais", "Relaistisch", schrift::Look::strong};
    schaltflaeche cmbgo_{*this, "cmbgo", "Werte eintragen", [this] { go(); }};
    Grid<Draft::Line> grid_{*this, "Grid1"};
    schrift txtsitz_{*this, "txtsitz", "", schrift::Look::wrapped};
    schrift txtbs_{*this, "txtbs", "", schrift::Look::wrapped};
    // Runs the check for its own sake: the button makes no use of a result.
    schaltflaeche cmbtest_{*this, "cmbtest", "Prüfen", [this] { draft_.check(false); }};
    schaltflaeche cmbsave_{*this, "cmbsave", "Movement speichern", [this] { save(); }};
    schaltflaeche cmbdel_{*this, "cmbdel", "Löschen", [this] { remove(); }};
    schaltflaeche cmbcopy_{*this, "Schaltflaeche1", "Kopieren nach", [this] { copy(); }};
    textfeld txtkopie_{*this, "txtkopie", Input::capitals(2), [this] { reject_individual_letter(txtkopie_); }};
    PrintArea print_area_{*this, task_, draft_};
    // The movement is taken while the form and its draft still exist; closing comes last.
    schaltflaeche cmbusemovement_{*this, "cmbusemovement", "Dieses Movement verwenden", [this] {
                                      task_.take();
                                      close();
                                  }};
    schaltflaeche cmbhelp_{*this, "cmbhelp", "?"};
    schaltflaeche cmbclose_{*this, "Command2", "Schließen", [this] { close(); }};
};

} // namespace kovelmar::movements
