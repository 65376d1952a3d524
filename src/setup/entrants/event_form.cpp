/*
 * Switches a group between forms and prepares its entrants for the form it has. `change_form`
 * first wipes what belongs to the old form, then hands over to `set_turnierform`, which reads the
 * new form from the group. That step numbers teams or splits pairs before it sets the rounds and
 * fetches the movement.
 */
#include "setup/entrants/event_form.h"

#include "core/club.h"
#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "tournament/field.h"
#include "tournament/teams/team_group.h"
#include "tournament/tournament.h"
#include "xbase/files.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

// Two successive lines make a team: ids 1 and 2 get number 1, ids 3 and 4 get number 2. Numbers
// already given stay.
void number_teams(Group& group)
{
    change_entrants(group, [](TeilnehmRow& line) {
        if (line.p_nummer == 0)
            line.p_nummer = (line.id + 1) / 2;
    });
}

/// False when there are pairs and the director wants to keep them.
bool split_pairs(Group& group)
{
    std::vector<TeilnehmRow> pairs = group.entrants();
    std::erase_if(pairs, [](const TeilnehmRow& line) { return line.name2.isEmpty(); });
    if (pairs.empty())
        return true;
    if (!group.club().dialogs().ask(
            "Für ein Individualturnier müssen alle Paare aufgelöst und die Spieler der Spalte 2\n"
            "in die erste Spalte übertragen werden. Jetzt durchführen?"))
        return false;

    // `pairs` is a copy, and the second column is cleared only after all its players have been
    // moved. The free line is looked up anew for each player, as the one before has just been
    // filled.
    for (const TeilnehmRow& pair : pairs) {
        group.session().teilnehm().change(free_line(group), [&](TeilnehmRow& line) {
            line.name1 = pair.name2;
            line.geld1 = pair.geld2;
            line.dbv_nr_s1 = pair.dbv_nr_s2;
        });
    }
    change_entrants(group, [](TeilnehmRow& line) {
        line.name2.clear();
        line.geld2 = 0;
        line.dbv_nr_s2 = 0;
    });
    return true;
}

} // namespace

void set_turnierform(Group& group)
{
    if (group.state() != RunState::not_running)
        return;
    if (group.form() == Form::teams)
        number_teams(group);
    if (group.form() == Form::individual && !split_pairs(group))
        return;
    take_default_rounds(group);
    get_movement(group);
}

bool may_change_form(const Group& group)
{
    return group.tournament().groups().size() == 1 && group.state() == RunState::not_running;
}

void change_form(Group& group, Form form)
{
    if (form == group.form())
        return;
    Session& session = group.session();
    // Team events are checked for matches, the other forms for results in any section.
    if (group.form() == Form::teams ? has_matches(group) : !session.results_of(Sections::all()).empty()) {
        group.club().dialogs().tell("Sie können die Turnierform leider nicht mehr wechseln.");
        return;
    }

    session.discard_score_table();
    xbase::delete_table(group.club().data().turniere() + group.dbres() + ".dbf");
    group.db_move.clear();
    // The numbers must be zero before `set_turnierform` runs, because `number_teams` fills in only
    // lines that have none.
    change_entrants(group, [](TeilnehmRow& line) {
        line.p_nummer = 0;
        line.avgcp = 0;
    });
    group.change([form](TurnierRow& row) {
        row.t_form = form;
        row.runden = row.bpr = 0;
        row.movement.clear();
    });
    set_turnierform(group);
}

} // namespace kovelmar::setup
