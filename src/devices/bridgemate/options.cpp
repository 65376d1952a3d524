/*
 * Turns the club's settings and the kind of event into registry values that the control program
 * reads. The settings row holds one column per form of event; a choice below 2 leaves the registry
 * value as it is, so the query functions fall back on reading it. Writing starts with the club's
 * own choices and then sets the switches that follow from the form and the movement.
 */
#include "devices/bridgemate/options.h"

#include "core/club.h"
#include "engine/comparison.h"
#include "platform/registry.h"
#include "tournament/tournament.h"

#include <algorithm>

namespace kovelmar::bridgemate {
namespace {

// The choices of the settings. Lower ones leave the option to the control program.
constexpr int choice_no = 2;
constexpr int choice_yes = 3;
// These count differently from the yes and no choices: 2 means "no" there but "round 1" here.
constexpr int names_in_round_1 = 2;
constexpr int names_always = 3;
constexpr int names_never = 4;

int choice_for(Form form, int pairs, int teams, int individual)
{
    return form == Form::pairs ? pairs : form == Form::teams ? teams : individual;
}

int member_number_choice(const BasicsRow& basics, Form form)
{
    return choice_for(form, basics.bmmemnr1, basics.bmmemnr2, basics.bmmemnr3);
}

bool option_begins(const QString& name, const QString& value)
{
    // A missing value reads as empty text and so counts as not set.
    return begins_with(platform::registry_value(options_key, name).value_or(QString()), value);
}

void set_option(const QString& name, const QString& value)
{
    platform::set_registry_value(options_key, name, value);
}

void switch_option(const QString& name, bool on)
{
    set_option(name, on ? "yes" : "no");
}

void write_chosen_options(const Group& group)
{
    const BasicsRow& basics = group.club().basics();
    const Form form = group.form();

    const auto lacks_number = [](const TeilnehmRow& line) { return !line.name1.isEmpty() && line.p_nummer == 0; };
    // One named entrant with p_nummer 0 anywhere in the session is enough to let the club's choice
    // decide. With none, the question is switched off whatever the club has chosen.
    const int numbers = group.session().teilnehm().find(lacks_number) ? member_number_choice(basics, form) : choice_no;
    if (numbers == choice_no || numbers == choice_yes)
        switch_option("MemberNumbers", numbers == choice_yes);

    const int names = choice_for(form, basics.bmnamen1, basics.bmnamen2, basics.bmnamen3);
    // The registry counts otherwise than the setting: 2 becomes "2", 3 becomes "1" and 4 becomes
    // "0".
    if (names >= names_in_round_1 && names <= names_never)
        set_option("ShowPlayerNames", names == names_in_round_1 ? "2" : names == names_always ? "1" : "0");

    const int rank = choice_for(form, basics.showrank1, basics.showrank2, basics.showrank3);
    if (rank == choice_no || rank == choice_yes)
        set_option("ShowRank", rank == choice_yes ? "1" : "0");
}

/// The terminals can propose the next board only where no two tables hand boards to and fro.
bool plays_boards_in_order(const Group& group)
{
    if (group.form() != Form::teams)
        return !group.mitaustausch;
    const auto shares_boards = [](const Group* other) {
        const QString movement = other->row().movement;
        return begins_with(movement, "RR para") || begins_with(movement, "Thurner") || begins_with(movement, "Schweiz");
    };
    // For teams the movements of the whole tournament count, so another group can rule this out
    // even when this one plays a suitable round robin.
    return begins_with(group.row().movement, "RR") && std::ranges::none_of(group.tournament().groups(), shares_boards);
}

void keep_running_between_rounds(Dialogs& dialogs)
{
    // Once switched off, the option no longer passes this test, so later rounds bring no second
    // message.
    if (!option_begins("ShutDown", "yes"))
        return;
    dialogs.tell("Da die Bridgemates in jeder Runde neu initialisiert werden, wird in den Optionen der Wert 'BCS nach "
                 "Turnierende schließen' auf NEIN gesetzt.");
    switch_option("ShutDown", false);
}

} // namespace

bool enterhandrecord()
{
    return option_begins("EnterHandRecord", "yes");
}

bool demands_member_numbers(const BasicsRow& basics, Form form)
{
    return member_number_choice(basics, form) == choice_yes;
}

bool asks_member_numbers(const BasicsRow& basics, Form form)
{
    const int choice = member_number_choice(basics, form);
    // With a choice of 0 or 1 the registry decides; 2 gives false and 3 gives true without reading
    // it.
    return choice < choice_no ? option_begins("MemberNumbers", "yes") : choice == choice_yes;
}

void write_options(const Group& group)
{
    // This must come before the first write, since that mode keeps its own options.
    if (option_begins("Programmode", "2"))
        return;
    write_chosen_options(group);

    const Form form = group.form();
    if (form == Form::teams)
        keep_running_between_rounds(group.club().dialogs());
    switch_option("ShowPairNumbers", form != Form::individual);
    switch_option("NextSeatings", form != Form::individual);
    switch_option("GroupSections", form != Form::teams && group.row().dbl_boards);
    switch_option("ShowPercentage", form != Form::teams);
    switch_option("AutoBoardNumber", plays_boards_in_order(group));
}

} // namespace kovelmar::bridgemate
