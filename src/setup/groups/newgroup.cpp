/*
 * Asks in a modal dialog whether to make a new group and how many entrants should move there. Both
 * creating buttons go through answer(), which fills order_ and closes; the cancel button only
 * closes, so ask() then returns nothing. A movepaar of 0 means that the group is made and nobody
 * moves.
 */
#include "setup/groups/newgroup.h"

#include "tournament/group.h"
#include "ui/layout.h"

#include <QBoxLayout>

#include <algorithm>

namespace kovelmar::setup {
namespace {

/// About half of a large field, in whole tables.
int proposal(int lines, Form form)
{
    // The division comes first and cuts off, so the result is a multiple of the factor after it:
    // 18 pairs give 8 and 30 single players give 12. Teams take two lines each, so 18 lines are 9
    // teams, of which 4 are proposed.
    constexpr int smallest_to_split = 16;
    if (lines < smallest_to_split)
        return 0;
    return form == Form::pairs ? lines / 4 * 2 : form == Form::teams ? lines / 4 : lines / 8 * 4;
}

} // namespace

newgroup::newgroup(Desk& desk, const Group& shown, const QString& new_letter)
    : uni_form(desk, "newgroup", "Neue Gruppe erstellen")
{
    const Form form = shown.form();
    const auto lines = static_cast<int>(
        std::ranges::count_if(shown.entrants(), [](const TeilnehmRow& line) { return !line.name1.isEmpty(); }));
    const QString entrants = form == Form::pairs ? "Paare" : form == Form::teams ? "Teams" : "Spieler";
    // A team with only one line filled in counts as well: 17 lines are 9 teams.
    const QString so_far = QString("Bis jetzt haben Sie %1 %2 in der Gruppe %3 erfasst.")
                               .arg(form == Form::teams ? (lines + 1) / 2 : lines)
                               .arg(entrants, shown.gruppe());

    txttransfer_.set_number(proposal(lines, form));
    txttransfer_.setEnabled(lines > 0);
    cmbmove_.setEnabled(lines > 0);
    optmove_.set_value(static_cast<int>(RatingEnd::lowest));

    set_content(column({
        new schrift(*this, "lblz1", so_far, schrift::Look::strong),
        row({txttransfer_, new schrift(*this, "lblz2", entrants + " mit der"), optmove_, stretch}),
        new schrift(*this, "lblz3", "automatisch in die Gruppe " + new_letter + " verschieben."),
        new schrift(*this, "lblachtung",
                    "Nach dem Erstellen einer neuen Gruppe kann  die Turnierart nicht mehr geändert werden.",
                    schrift::Look::note),
        row({cmbmove_, cmbcreate_, cmbcancel_}),
    }));
    set_cancel_button(cmbcancel_);
}

std::optional<newgroup::Order> newgroup::ask()
{
    run_modal();
    return order_;
}

void newgroup::answer(int movepaar)
{
    order_ = {movepaar, RatingEnd{optmove_.value()}};
    close();
}

} // namespace kovelmar::setup
