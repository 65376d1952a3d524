/*
 * Runs the form on which the club's points over a period and its players' ratings are asked for.
 * Each club-point button builds a new list from the dates, player table and check box as they
 * stand at that moment, and passes it on to a window, a page or a spreadsheet; without a list
 * nothing further happens. The rating buttons meet in showrang, which turns either to one player's
 * history or to the whole list. Choosing a player table refills `spieler_` and the player box
 * together, and the history depends on the two staying in step.
 */
#include "results/year/auswertung.h"

#include "core/club.h"
#include "core/player_groups.h"
#include "results/common/html.h"
#include "results/year/cps.h"
#include "results/year/federation_form.h"
#include "results/year/rating_lists.h"
#include "tournament/year/ratings.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/printing.h"

#include <QBoxLayout>
#include <QDir>
#include <QGroupBox>

namespace kovelmar::results {
namespace {

// The label beside `txtmonate_` quotes this number in its text, so the two have to change
// together.
constexpr int usual_weeks = 105;
constexpr int usual_least_tournaments = 5;

} // namespace

auswertung::auswertung(Desk& desk) : uni_form(desk, "auswertung", "Auswertungen")
{
    const QDate today = club().clock().today();
    mindatum_.set_date({today.year(), 1, 1});
    maxdatum_.set_date(today);
    omodus_.set_value(static_cast<int>(ListDetail::sums));
    txtmonate_.set_number(usual_weeks);
    txtminturn_.set_number(usual_least_tournaments);
    cmbhelp_.set_action([this] { navigator().show_help("auswertung.html"); });

    // Opening the group first creates "Standard" in a club that has none yet.
    const QString spielertab = player_group_or_standard(club().data(), club().basics().spielertab);
    open_player_group(club().data(), spielertab);
    spielertab_.set_items(a_spielergruppe(club().data()) << all_player_groups);
    // Qt::MatchFixedString ignores case, so the stored name is found however it is capitalised. A
    // name that is not in the list gives -1, which leaves nothing selected.
    spielertab_.setCurrentIndex(spielertab_.findText(spielertab, Qt::MatchFixedString));
    choose_player_group();
    arrange();
}

void auswertung::arrange()
{
    QLayout* club_points = column({
        row({label(*this, "Clubpunkt-Liste im Zeitraum"), mindatum_, label(*this, "-"), maxdatum_, stretch}),
        row({omodus_, stretch}),
        row({show_list_, print_list_, save_list_, fill_form_, stretch}),
    });
    QLayout* ratings = column({
        row({rebuild_, txtmonate_, label(*this, "Wochen (Standard ist 105)"), stretch}),
        row({label(*this, "Spieler"), grow(comboplayer_)}),
        chkjustone_,
        row({cmbshow_, print_ratings_, stretch, label(*this, "mindestens"), txtminturn_, label(*this, "Turniere")}),
    });
    set_content(column({
        row({label(*this, "Spielertabelle"), grow(spielertab_), chkjustcp_}),
        framed("Clubpunkte", club_points),
        framed("Ranglisten", ratings),
        row({cmbhelp_, stretch, done_}),
    }));
    close_on_escape();
}

void auswertung::choose_player_group()
{
    // With all groups chosen, `spieler_` and the player box keep the group chosen before, so a
    // single player can still be picked from it.
    if (spielertab_.currentText() == all_player_groups)
        return;
    std::optional<std::vector<SpielerRow>> spieler = makeallsp(club().data(), {spielertab_.currentText()});
    if (!spieler)
        dialogs().notice(invalid_player_table);
    // After the notice the list is emptied, not left as it was: the player box then has no entry,
    // and showjustone stops at its index test.
    spieler_ = std::move(spieler).value_or(std::vector<SpielerRow>());
    QStringList names;
    for (const SpielerRow& player : spieler_)
        names << player.name;
    // value(0) gives an empty string for an empty list, where first() would need an entry.
    comboplayer_.set_items(names, names.value(0));
}

PlayerChoice auswertung::players() const
{
    return {spielertab_.currentText(), chkjustcp_.isChecked()};
}

std::optional<ClubPointList> auswertung::club_point_list()
{
    return makeliste(club(), {mindatum_.date(), maxdatum_.date()}, players());
}

std::optional<QString> auswertung::write_page()
{
    const auto list = club_point_list();
    return list ? write_cpliste(club(), *list, detail()) : std::nullopt;
}

void auswertung::show_club_points()
{
    if (const auto list = club_point_list())
        cps(desk(), *list, detail()).run_modal();
}

void auswertung::open_page()
{
    if (const auto path = write_page())
        open_in_browser(dialogs(), *path);
}

void auswertung::save_page()
{
    if (const auto path = write_page())
        dialogs().tell("Die HTML-Datei wurde unter " + QDir::toNativeSeparators(*path) + " gespeichert.");
}

void auswertung::fill_form()
{
    if (const auto list = club_point_list())
        fillexcel(club(), *list);
}

void auswertung::rebuild()
{
    // Only a rebuild that reports success goes on to the display, which follows the same check box
    // as the two rating buttons.
    if (rebuild_ratings(club(), txtmonate_.whole_number(), spielertab_.currentText()))
        showrang(Output::screen);
}

void auswertung::showrang(Output output)
{
    // One record with a valid date is enough to go on.
    if (!club().data().clubpunkte().find([](const ClubpunkteRow& record) { return record.datum.isValid(); })) {
        dialogs().tell("Bitte erstellen Sie zunächst einmal die Liste komplett");
        return;
    }
    // The single player's history needs neither the least number of tournaments nor the rating
    // list, so it branches off before that list is made.
    if (chkjustone_.isChecked()) {
        showjustone();
        return;
    }

    std::optional<std::vector<SpielerRow>> cu_ausw = rating_list(club().data(), players(), txtminturn_.whole_number());
    if (!cu_ausw)
        dialogs().notice(invalid_player_table);
    else if (output == Output::screen)
        show_rating_list(desk(), std::move(*cu_ausw));
    else
        printreport(*this, rating_list_report(*cu_ausw, club().clock().today()), PrintTo::printer);
}

void auswertung::showjustone()
{
    const int weeks = txtmonate_.whole_number();
    // The index is -1 while no player is selected, and at() must not be reached with it.
    if (weeks < 1 || comboplayer_.currentIndex() < 0)
        return;
    // The box was filled in the order of `spieler_`, so its index is used directly as the index
    // here.
    const SpielerRow& player = spieler_.at(comboplayer_.currentIndex());
    show_rating_history(desk(), player.name, rating_history(club(), player.dbv_nr, weeks), spieler_);
}

} // namespace kovelmar::results
