/*
 * Puts the settings of a group into words and asks the director whether to start. The helpers each
 * return some lines of text, which the two public functions join into one question. Nothing is
 * changed here: the answer goes back as a bool, and the caller acts on it. A pairs group with
 * fewer boards than the club's basics foresee has to pass an extra question first.
 */
#include "setup/start/confirmation.h"

#include "core/club.h"
#include "engine/teams/swiss.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

const QString title = "Kovelmar Bestätigung";

bool confirm_few_boards(const Group& group)
{
    const BasicsRow& basics = group.club().basics();
    const int boards = group.g_runden() * group.boardsprorunde();
    // The products are compared, not rounds and boards singly. With 9 rounds of 3 boards in the
    // basics, 7 rounds of 4 pass (28 against 27), while 8 rounds of 3 (24) bring the question.
    if (boards >= basics.p_bpr * basics.p_runden)
        return true;
    // This question carries `Answer::no`, whereas the two start questions carry `Answer::yes`.
    return group.club().dialogs().ask(
        QString("Bitte bestätigen Sie, dass nur %1 Boards gespielt werden sollen. ").arg(boards), Answer::no, title);
}

QStringList event_lines(const TurnierRow& turnier)
{
    // A pairs event reads "Paarturnier", or "Barometerturnier (Paar)" as a barometer. Any other
    // form counts as individual, since team groups have their own text in `confirm_team_start`.
    const QString form = turnier.t_form == Form::pairs ? "Paar" : "Individual";
    return {turnier.barometer ? "Barometerturnier (" + form + ")" : form + "turnier",
            QString("Runden: %1").arg(turnier.runden), QString("Boards pro Runde: %1").arg(turnier.bpr)};
}

QStringList pairs_movement_lines(const Group& group)
{
    const TurnierRow turnier = group.row();
    QStringList lines;
    if (is_mitchell(turnier.movement)) {
        // The round shown is the one in force for this size of field, which need not be the stored
        // one. A negative value is shown as 0.
        const int scram_nach = scramble_round_in_force(turnier.scram_nach, field_size(group).paarzahl);
        lines << "Movementyp: Mitchell" << QString("Scrambeln nach Runde %1").arg(std::max(scram_nach, 0));
        if (turnier.hamm_nach > 0)
            lines << QString("Springen nach Runde %1").arg(turnier.hamm_nach);
    } else {
        lines << "Movementyp: Howell " + turnier.movement;
    }
    if (turnier.dbl_boards)
        lines << "Duplizierte Boards in allen Gruppen";
    if (turnier.dbl_deal1)
        lines << "Boards teilen in der ersten Runde";
    // The rover pair is mentioned only if its first name is filled in and the club uses table
    // input.
    if (const auto rover = rover_line(group); rover && !rover->name1.isEmpty() && tableinput(group.club()))
        lines << "Roverpaar (fakultativ): " + rover->name1.trimmed() + "/" + rover->name2.trimmed();
    return lines;
}

QStringList device_lines(const BasicsRow& basics, Form form)
{
    QStringList lines;
    if (basics.bridgemate)
        lines << "Scoren mit Bridgemates!";
    if (basics.kvsmart)
        lines << "Scoren mit Smartphones/Tabletts!";
    // One device per pair is a matter of smartphones in a pairs event, so the setting alone is not
    // enough. Teams never get this line.
    if (basics.kvsmart && basics.pairdevice && form == Form::pairs)
        lines << "Je ein Gerät pro Paar statt pro Tisch!";
    return lines;
}

} // namespace

bool confirm_start(const Group& group)
{
    const bool pairs = group.form() == Form::pairs;
    if (pairs && !confirm_few_boards(group))
        return false;

    QStringList lines{"Spiel der Gruppe " + group.gruppe() + " mit folgenden Werten starten?"};
    lines << event_lines(group.row());
    // The movement lines for pairs would call an individual movement a Howell, hence the fixed
    // line.
    lines << (pairs ? pairs_movement_lines(group) : QStringList{"Movementyp: Individual"});
    lines << device_lines(group.club().basics(), group.form());
    return group.club().dialogs().ask(lines.join('\n') + '\n', Answer::yes, title);
}

bool confirm_team_start(const Group& group)
{
    // A copy that is not const, because `replace` below changes the movement's name in place. The
    // group keeps "RR", and only the question says "Round Robin".
    TurnierRow turnier = group.row();
    const int teams = field_size(group).tischzahl;
    // With an odd number of teams in a Swiss event one is left over, as with 7 teams, and the text
    // then mentions the sandbox.
    const bool has_sandbox = teams % 2 == 1 && is_swiss(turnier.movement);

    QStringList lines{QString("Team-Turnier mit %1 Tischen").arg(teams) + (has_sandbox ? " und Sandkasten." : "."),
                      QString("Gespielt werden %1 Runden mit je %2 Boards.").arg(turnier.runden).arg(turnier.bpr),
                      "Movement: " + turnier.movement.replace("RR", "Round Robin")};
    lines << device_lines(group.club().basics(), Form::teams) << "Jetzt starten?";
    return group.club().dialogs().ask(lines.join('\n'), Answer::yes, title);
}

} // namespace kovelmar::setup
