/*
 * Holds the checks on a tournament's further data and the step that spreads them over its groups.
 * The two accepts functions only judge and tell the director; settle_further_data writes, and does
 * so only once the player group is provided for.
 */
#include "movements/extras/further_data.h"

#include "core/club.h"
#include "core/player_groups.h"
#include "core/tables/spieler.h"
#include "tournament/tournament.h"

#include <algorithm>

namespace kovelmar::movements {
namespace {

// An empty name or an existing group passes before the name is tested. A new name of 20 characters
// is accepted, one of 21 refused.
bool provide_player_group(Club& club, const QString& spielertab)
{
    constexpr int longest_name = 20;
    if (spielertab.isEmpty() || has_player_group(club.data(), spielertab))
        return true;
    if (spielertab.size() > longest_name) {
        club.dialogs().tell("Der Name der Spielergruppe darf maximal 20 Zeichen enthalten");
        return false;
    }
    if (!is_safe_file_name_part(spielertab)) {
        club.dialogs().tell("'" + spielertab + "' ist kein gültiger Name für eine Spielergruppe.");
        return false;
    }
    club.data().create<SpielerRow>(club.data().datapath(), player_table_name(spielertab));
    return true;
}

} // namespace

bool accepts_date(const Group& group, QDate datum)
{
    constexpr int most_days_back = 14;
    // With today the 20th, the 6th still passes and the 5th is refused. Future dates pass too.
    if (!datum.isValid() || datum >= group.club().clock().today().addDays(-most_days_back))
        return true;
    group.club().dialogs().tell("Das Datum ist zu weit in der Vergangenheit");
    return false;
}

bool accepts_common_boards(const Group& group)
{
    // A first board of 0 passes like a 1, since only numbers above 1 are in the way.
    if (std::ranges::none_of(group.tournament().groups(), [](const Group* any) { return any->row().firstboard > 1; }))
        return true;
    group.club().dialogs().tell("Duplizierte Boards müssen in allen Gruppen die gleichen Boardnummern haben.\n"
                                "Bitte setzten Sie in allen Gruppen den Wert 'Erste Boardnummer' auf 1");
    return false;
}

bool settle_further_data(Group& group)
{
    // A copy, so that every row is given the same values while the rows are being changed. A
    // refusal below leaves them all untouched.
    const TurnierRow source = group.row();
    if (!provide_player_group(group.club(), source.spielertab.trimmed()))
        return false;
    group.tournament().change_all([&](TurnierRow& row) {
        row.dbl_boards = source.dbl_boards;
        row.dbl_deal1 = source.dbl_deal1;
        row.gastmodus = source.gastmodus;
        row.cp_faktor = source.cp_faktor;
        row.cpsforall = source.cpsforall;
        row.spielertab = source.spielertab;
        // The date belongs to the session: a change in session 2 leaves the groups of session 1
        // with theirs.
        if (row.durchgang == source.durchgang)
            row.datum = source.datum;
    });
    return true;
}

} // namespace kovelmar::movements
