/*
 * Builds the second page of the basic settings: four frames above a row of buttons. Nearly all
 * controls are made by the base class's factories, which fill them from `basics` and store a
 * change at once, so the frame methods hold hardly more than captions, fields and layout. The
 * exceptions are the tournament form, which gets a second display for an unset value, and the box
 * for the extra board set, which undoes its own tick.
 */
#include "settings/page_two.h"

#include "settings/layout_editor.h"
#include "ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace kovelmar::settings {

// The layout editor's action keeps a reference to the desk, which must therefore outlive the page.
PageTwo::PageTwo(Desk& desk, Action show_page_three)
    : SettingsPage(desk, "basics2"),
      cmbformular_(*this, "cmbformular", "Formular bearbeiten", [&desk] { edit_layout(desk); }),
      cmbseite3_(*this, "cmbseite3", "Seite 3", std::move(show_page_three))
{
    set_page(column({
        row({grow(time_frame()), grow(defaults_frame())}),
        bridgemate_frame(),
        entry_frame(),
        stretch,
        row({cmbformular_, stretch, cmbseite3_, cmbfertig_}),
    }));
}

QWidget* PageTwo::time_frame()
{
    // Makes one line of the frame: caption, bound box and unit.
    const auto minutes = [this](const Caption& caption, const char* name, Field<int> field, int digits) {
        textfeld& box = number_box(name, field, digits);
        // Gives the boxes one common width, although some take two digits and others one.
        box.set_width(2);
        return std::vector<LayoutItem>{label(*this, caption), box, label(*this, "Minute(n)")};
    };
    return framed("Zeitvorgaben", aligned({
                                      minutes("Spielzeit pro Board", "zeitprob", &BasicsRow::zeitprob, 2),
                                      minutes("Rundenwechsel", "zeitpror", &BasicsRow::zeitpror, 1),
                                      minutes("Mischen pro Board", "zeitpros", &BasicsRow::zeitpros, 1),
                                      minutes("Aufschreiben pro Board", "zeitprow", &BasicsRow::zeitprow, 1),
                                  }));
}

QWidget* PageTwo::defaults_frame()
{
    meineoptiongroup& form = options("defturnier", &BasicsRow::defturnier, {"Paarturnier", "Teamturnier"});
    // Displays run in the order of their registration, so this one corrects what `options` has
    // just shown: a stored 0 appears as 1, "Paarturnier", while the field itself keeps its 0.
    // `form` may be held by reference because the page owns the control.
    keep_current([this, &form] { form.set_value(std::max(club().basics().defturnier, 1)); });
    return framed("Turnier-Grundeinstellungen",
                  aligned({
                      {label(*this, "Paarturnier: Boards pro Runde"), number_box("p_bpr", &BasicsRow::p_bpr, 2),
                       label(*this, "Runden"), number_box("p_runden", &BasicsRow::p_runden, 2)},
                      {label(*this, "Teamturnier: Boards pro Runde"), number_box("t_bpr", &BasicsRow::t_bpr, 2),
                       label(*this, "Runden"), number_box("t_runden", &BasicsRow::t_runden, 2)},
                      {label(*this, "Standard-Turnierform"), form},
                      {extrabs_},
                  }));
}

QWidget* PageTwo::bridgemate_frame()
{
    const std::vector<Caption> no_or_yes{"laut BCS", "Nein", "Ja"};
    // Leaves out "Ja", so the rank of teams and individuals can be set to 1 or 2 but not to 3.
    const std::vector<Caption> no{"laut BCS", "Nein"};
    const std::vector<Caption> when{"laut BCS", "Rd. 1", "immer", "Nein"};
    const auto heading = [this](const Caption& caption) { return label(*this, caption, schrift::Look::strong); };

    meineoptiongroup& team_names = options("bmnamen2", &BasicsRow::bmnamen2, when);
    // Options count from 1 along `when`: 2 is "Rd. 1" and 3 is "immer". For teams that leaves
    // "laut BCS" (1) and "Nein" (4) to choose from.
    for (const int shows_names : {2, 3})
        team_names.option(shows_names).setEnabled(false);

    QGridLayout* table = aligned({
        {stretch, heading("Bridgemate: Spielernummern abfragen"), heading("Spielernamen anzeigen"),
         heading("Rang anzeigen")},
        {label(*this, "Paarturnier"), options("bmmemnr1", &BasicsRow::bmmemnr1, no_or_yes),
         options("bmnamen1", &BasicsRow::bmnamen1, when), options("showrank1", &BasicsRow::showrank1, no_or_yes)},
        {label(*this, "Teamturnier"), options("bmmemnr2", &BasicsRow::bmmemnr2, no_or_yes), team_names,
         options("showrank2", &BasicsRow::showrank2, no)},
        {label(*this, "Individual"), options("bmmemnr3", &BasicsRow::bmmemnr3, no_or_yes),
         options("bmnamen3", &BasicsRow::bmnamen3, when), options("showrank3", &BasicsRow::showrank3, no)},
    });
    table->setHorizontalSpacing(px(24));
    return framed("Bridgemates", table);
}

QWidget* PageTwo::entry_frame()
{
    return framed("Festlegungen zur Datenerfassung",
                  column({check_box("autonext", &BasicsRow::autonext,
                                    "Nach dem letzten Score eines Boards sofort zum nächsten Board springen")}));
}

// Answers a click on the box with a message and takes the tick back. The box is not made by
// `check_box`, so no display keeps it in step with its field; that is why both are reset by hand
// here.
void PageTwo::refuse_extra_board_set()
{
    dialogs().tell("Diese Funktion ist leider noch nicht freigeschaltet");
    extrabs_.setChecked(false);
    store(&BasicsRow::extrabs, false);
}

} // namespace kovelmar::settings
