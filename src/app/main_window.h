#pragma once

#include "tournament/tournament_list.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/hints.h"

namespace kovelmar {

class Application;

/// The font size of the whole program. Typed, it takes any size that the program has; its arrows go only as far as
/// the windows fit this screen.
class FontSizeSpinner : public meinspinner {
public:
    FontSizeSpinner(uni_form& form, Action on_change);

    /// The largest size at which every window fits the screen.
    static int screen_limit();

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
};

/// The window `start`: the tournament list, and the way to everything else.
class MainWindow : public uni_form {
public:
    explicit MainWindow(Application& application);

    /// Reads the list anew.
    void refresh();
    /// Reads the list anew and marks a line.
    void show_tournament(int key);
    void show_last_tournament();

    /// Settings, import and evaluations are shut while the entrants window is open.
    void set_entrants_window_open(bool open);

    /// The shutdown guard. The first attempt to end the program without "Beenden" gets a message and true.
    bool myShutDown();

    /// The open tournament, or else the current line's.
    void export_tournament();

protected:
    bool may_close() override;
    bool event(QEvent* event) override;

private:
    void connect_controls();
    void arrange();
    void run_opening_steps();
    void open_current_line();
    void import_tournament();
    void setsize();

    std::vector<GridColumn<TurnierRow>> columns();
    Action sorting_by(ListOrder order);
    template <typename Value>
    bool store(const TurnierRow& line, Value TurnierRow::*field, const Value& value);

    Application& application_;
    TournamentList list_{club()};
    ListOrder order_ = ListOrder::datum;
    bool guards_shutdown_ = true;

    schaltflaeche cmbfortsetzen_{*this, "cmbfortsetzen", {"Aktuelles Turnier fortsetzen", 4}};
    schaltflaeche cmbneu_{*this, "cmbneu", {"Neues Turnier", 3}};
    schaltflaeche quick_start_{*this, "Command2", {"Schnelleinstieg", 5}};
    schaltflaeche help_{*this, "Command4", "?"};
    Grid<TurnierRow> grid_turnier_{*this, "grid_turnier"};
    schrift list_hint_{
        *this, "Label1", {"Zum Auswählen eines alten Turnieres auf die Zeile klicken.", 1}, schrift::Look::note};
    schaltflaeche cmbimport_{*this, "cmbimport", {"Import", 7}};
    schaltflaeche cmbexport_{*this, "cmbexport", {"Export", 8}};
    schaltflaeche cmbauswert_{*this, "cmbauswert", {"Auswertungen", 11}};
    schaltflaeche cmbbasics_{*this, "cmbbasics", {"Grundeinstellungen", 10}};
    schrift font_size_label_{*this, "Schrift3", {"Schriftgröße", 2}};
    FontSizeSpinner font_size_;
    schaltflaeche quit_{*this, "Command1", {"&Beenden", 12}};
    hints hints1_{*this};
};

} // namespace kovelmar
