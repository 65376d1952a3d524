/*
 * Declares the form with its controls as members, each set up in place with its name, caption and,
 * for most buttons, the method it calls. The club-point methods share club_point_list() as their
 * source, and the rating methods share showrang(). Nothing is cached between clicks but the
 * players of the chosen group.
 */
#pragma once

#include "results/year/cpliste.h"
#include "ui/controls.h"
#include "ui/textfeld.h"

namespace kovelmar::results {

/// The club's view over many tournaments: club points of a period, and the players' ratings. Modal.
class auswertung : public uni_form {
public:
    explicit auswertung(Desk& desk);

private:
    enum class Output { screen, printer };

    void arrange();
    void choose_player_group();
    PlayerChoice players() const;
    // The option's number is taken as the enum's value, so the captions of `omodus_` must keep the
    // order of ListDetail: 1 for "Nur Summen", 2 for "komplett".
    ListDetail detail() const { return ListDetail{omodus_.value()}; }

    std::optional<ClubPointList> club_point_list();
    std::optional<QString> write_page();
    void show_club_points();
    void open_page();
    void save_page();
    void fill_form();

    void rebuild();
    void showrang(Output output);
    void showjustone();

    /// The players of the group that was chosen last, as `comboplayer_` lists them.
    std::vector<SpielerRow> spieler_;

    // Declared after `spieler_`, so that the vector its action fills is constructed before it and
    // destroyed after it.
    meinecombobox spielertab_{*this, "Combo2", {}, [this] { choose_player_group(); }};
    meinecheckbox chkjustcp_{*this, "chkjustcp", "Nur CP-Sammler"};

    textfeld mindatum_{*this, "Textfeld1", Input::date()};
    textfeld maxdatum_{*this, "Textfeld2", Input::date()};
    meineoptiongroup omodus_{*this, "omodus", {"Nur Summen", "komplett"}};
    schaltflaeche show_list_{*this, "Schaltflaeche1", "Anzeigen", [this] { show_club_points(); }};
    schaltflaeche print_list_{*this, "Schaltflaeche3", "Drucken", [this] { open_page(); }};
    schaltflaeche save_list_{*this, "Schaltflaeche6", "HTML-Datei", [this] { save_page(); }};
    schaltflaeche fill_form_{*this, "Schaltflaeche7", "Excel-Datei", [this] { fill_form(); }};

    schaltflaeche rebuild_{*this, "Schaltflaeche4", "Neu erstellen über", [this] { rebuild(); }};
    // Holds a number of weeks, as its label on the form says, both for the rebuild and for one
    // player's history.
    textfeld txtmonate_{*this, "txtmonate", Input::number(3)};
    textfeld txtminturn_{*this, "txtminturn", Input::number(3)};
    meinecombobox comboplayer_{*this, "comboplayer"};
    meinecheckbox chkjustone_{*this, "chkjustone", "Nur die Liste für den oben gewählten Spieler"};
    schaltflaeche cmbshow_{*this, "cmbshow", "Anzeigen", [this] { showrang(Output::screen); }};
    schaltflaeche print_ratings_{*this, "Schaltflaeche5", "Drucken", [this] { showrang(Output::printer); }};

    // The constructor gives this button its action.
    schaltflaeche cmbhelp_{*this, "cmbhelp", "?"};
    schaltflaeche done_{*this, "Command1", "Fertig", [this] { close(); }};
};

} // namespace kovelmar::results
