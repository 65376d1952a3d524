/*
 * Keeps the player table and the table of partnerships in step, matching records by name and by
 * member number. The repair works through both tables in a fixed order, because partnerships are
 * judged by the names that the players have at that moment. Corrections and deletions share one
 * rule for which records they reach and one question to the director, asked before anything is
 * written. A correction is carried on into the partnerships, a deletion is not.
 */
#include "setup/names/player_records.h"

#include "core/club.h"
#include "core/tables/paarung.h"
#include "engine/comparison.h"
#include "setup/names/player_names.h"
#include "tournament/tournament.h"

#include <QSet>

#include <map>

namespace kovelmar::setup {
namespace {

constexpr auto every_row = [](const auto&) { return true; };

template <class Row>
void purge(xbase::Table<Row>& table)
{
    // A deleted xBase record stays in the file until it is packed. The file is rewritten only when
    // it holds more records than the table has rows.
    const auto kept = std::ssize(table.rows());
    if (kept < table.file().record_count())
        table.pack();
}

void check_member_numbers(xbase::Table<SpielerRow>& spieler, Dialogs& dialogs)
{
    // The map is ordered by number, so the lowest shared number is the one looked at. Numbers of 0
    // mean none and are left out.
    std::map<int, QStringList> holders;
    for (const SpielerRow& player : spieler.rows()) {
        if (player.dbv_nr > 0)
            holders[player.dbv_nr] << player.name.trimmed();
    }
    const auto shared = std::ranges::find_if(holders, [](const auto& number) { return number.second.size() > 1; });
    if (shared == holders.end())
        return;

    const QStringList& names = shared->second;
    // One player entered twice under the same name is no conflict of numbers.
    if (same_text(names[0], names[1]))
        return;
    // A record without a name has no claim to a number. The numbers of nameless records are
    // cleared, and the director is not troubled.
    if (names[0].isEmpty() || names[1].isEmpty()) {
        spieler.change_where([](const SpielerRow& player) { return player.name.isEmpty(); },
                             [](SpielerRow& player) { player.dbv_nr = 0; });
        return;
    }
    dialogs.tell("Mindestens die folgenden Einträge in der Spielertabelle haben die gleiche Nummer.\n"
                 "Das sollten Sie unbedingt bereinigen:\n" +
                 names[0] + " - " + names[1]);
}

void repair_partnerships(Tournament& tournament)
{
    // The names are folded once into a set, so that each partnership needs two lookups and not two
    // passes through the players.
    QSet<QString> players;
    for (const SpielerRow& player : tournament.spieler().rows())
        players.insert(name_key(player.name));

    xbase::Table<PaarungRow>& paarung = tournament.paarung();
    // The names must be turned before the comparison below, or "Hans Meier" would not be found
    // among players stored as "Meier, Hans" and the partnership would be lost.
    paarung.change_where(every_row, [](PaarungRow& pair) {
        pair.name1 = surname_first(pair.name1);
        pair.name2 = surname_first(pair.name2);
    });
    // A pair with a missing name goes whatever its player table. An unknown name counts only in
    // rows of this tournament's player table, because `players` knows nothing of the others.
    paarung.remove_where([&, spielertab = tournament.spielertab()](const PaarungRow& pair) {
        const bool known = players.contains(name_key(pair.name1)) && players.contains(name_key(pair.name2));
        return pair.name1.isEmpty() || pair.name2.isEmpty() || (same_text(pair.spielertab, spielertab) && !known);
    });
    purge(paarung);
}

bool has_entered_number(const SpielerRow& player, const SpielerRow& entered)
{
    // Without the test for 0, an entry without a number would match all players who have none.
    return entered.dbv_nr > 0 && player.dbv_nr == entered.dbv_nr;
}

// The predicate holds references to both arguments, so it must not outlive them. The callers use
// it up within one statement.
auto records_of(const QString& old_name, const SpielerRow& entered)
{
    return [&](const SpielerRow& player) {
        return same_text(player.name, old_name) || has_entered_number(player, entered);
    };
}

bool may_reach_others(Tournament& tournament, const QString& old_name, const SpielerRow& entered, const QString& verb)
{
    // A record under the old name is what the director means to change, so it raises no question.
    // Only a different name with the same number does, and the first such record is the one named.
    const auto other = tournament.spieler().find([&](const SpielerRow& player) {
        return has_entered_number(player, entered) && !same_text(player.name, old_name);
    });
    return !other || tournament.club().dialogs().ask(
                         QString("Die DBV-Nummer %1 gehört zu %2.\nSoll auch dieser Eintrag %3 werden?")
                             .arg(QString::number(entered.dbv_nr), other->name, verb));
}

void rename_in_partnerships(Tournament& tournament, const QString& old_name, const QString& name)
{
    // Rows of other player tables may hold a namesake and stay untouched. Both places are checked,
    // since the player may stand in either.
    tournament.paarung().change_where([spielertab = tournament.spielertab()](
                                          const PaarungRow& pair) { return same_text(pair.spielertab, spielertab); },
                                      [&](PaarungRow& pair) {
                                          for (QString* partner : {&pair.name1, &pair.name2}) {
                                              if (same_text(*partner, old_name))
                                                  *partner = name;
                                          }
                                      });
}

} // namespace

void repair_player_tables(Tournament& tournament)
{
    xbase::Table<SpielerRow>& spieler = tournament.spieler();
    purge(spieler);
    check_member_numbers(spieler, tournament.club().dialogs());
    // This comes before the partnerships, which are compared with the turned names.
    spieler.change_where(every_row, [](SpielerRow& player) { player.name = surname_first(player.name); });
    repair_partnerships(tournament);
}

std::vector<SpielerRow> players_named(Tournament& tournament, const QString& name)
{
    // There can be several, because namesakes with different numbers are kept apart.
    return tournament.spieler().select([&](const SpielerRow& player) { return same_text(player.name, name); });
}

void add_player(Tournament& tournament, const SpielerRow& player)
{
    // A missing number on either side counts as the same player. With 45 on record, an entry with
    // 123 is a second player, while an entry with 0 adds nothing. The record found is not updated.
    const auto is_he = [&](const SpielerRow& namesake) {
        return player.dbv_nr == 0 || namesake.dbv_nr == 0 || namesake.dbv_nr == player.dbv_nr;
    };
    if (std::ranges::any_of(players_named(tournament, player.name), is_he))
        return;
    tournament.spieler().append({.name = player.name,
                                 .dbv_nr = player.dbv_nr,
                                 .anrede = player.anrede,
                                 .sammler = player.sammler,
                                 .status = player.status});
}

bool identifies_player(const QString& old_name)
{
    // "Meier" has 5 characters and is refused, "Meier, H" has 8 and will do. Blanks at the ends do
    // not count.
    constexpr int shortest = 6;
    return old_name.trimmed().size() >= shortest;
}

bool correct_player(Tournament& tournament, const QString& old_name, const SpielerRow& entered)
{
    if (!may_reach_others(tournament, old_name, entered, "überschrieben"))
        return false;
    // All matching records get the same five values, while their other fields stay as they are.
    const int corrected = tournament.spieler().change_where(records_of(old_name, entered), [&](SpielerRow& player) {
        player.name = entered.name;
        player.anrede = entered.anrede;
        player.dbv_nr = entered.dbv_nr;
        player.sammler = entered.sammler;
        player.status = entered.status;
    });
    if (corrected == 0) // the old name had been typed into the list but never recorded
        add_player(tournament, entered);
    // The old name is still needed here to find the partnerships, which know their players by name
    // and not by number.
    rename_in_partnerships(tournament, old_name, entered.name);
    return true;
}

bool delete_player(Tournament& tournament, const QString& old_name, const SpielerRow& entered)
{
    if (!may_reach_others(tournament, old_name, entered, "gelöscht"))
        return false;
    // The result is true even when no record matched. Partnerships of the player remain until
    // `repair_partnerships` drops them.
    tournament.spieler().remove_where(records_of(old_name, entered));
    return true;
}

} // namespace kovelmar::setup
