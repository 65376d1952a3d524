/*
 * Turns what the director types or picks in a name cell into changes of one entrant line, and
 * answers which cell comes next. Typed text enters through takeone, passes the refusals in
 * may_replace, and is then kept as it stands, taken as a player, or handed to look_up, which
 * decides between a known player, a couple and a new player. Picks from the lists come in through
 * take_player and take_pair. These paths write through store, which replaces line_ with the
 * changed line, so whatever needs the old name has to run before it.
 */
#include "setup/names/name_entry.h"

#include "core/club.h"
#include "engine/comparison.h"
#include "setup/entrants/entrant_list.h"
#include "setup/event/movement_offer.h"
#include "setup/names/first_names.h"
#include "setup/names/player_names.h"
#include "setup/names/player_records.h"
#include "tournament/field.h"
#include "tournament/pairs/newcomers.h"
#include "tournament/tournament.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

// A shorter text, such as a single letter left behind in the cell, counts as the erasing of a
// name.
constexpr int shortest_name = 2;
constexpr int shortest_partner_name = 4;
// Below this length correct_record does not open the dialog, even when one player bears the name.
constexpr int shortest_correctable_name = 5;

/// Added to each player's days, so that a newcomer's average has a divisor.
constexpr double extra_days_of_player = 0.01;
// A player with 12 points from 3 days adds 3.01 days to the divisor after a single pick, but 4
// days after the pick of a pair.
constexpr double extra_days_of_partner = 1;

/// The partnership of the only two players offered, as with a married couple whose surname was typed.
std::optional<Partnership> couple_in(const Offer& offer, const QString& surname)
{
    // The partnerships on offer already begin with the typed text in their short names or their
    // first name, so testing the second name leaves those in which both players fit. The result is
    // a copy, because the lines of an offer last only until the lists are next updated.
    const auto couple = std::ranges::find_if(
        offer.partnerships, [&](const Partnership* pair) { return begins_with(pair->name2, surname); });
    return offer.players.size() == 2 && couple != offer.partnerships.end() ? std::optional(**couple) : std::nullopt;
}

/// Sees to it that the list never ends with a line in use.
void keep_a_free_line(Group& group)
{
    // The list must hold at least one line here, since back() has nothing to give for an empty
    // one.
    const TeilnehmRow last = group.entrants().back();
    if (!last.name1.isEmpty())
        group.session().teilnehm().append({.id = last.id + 1, .gruppe = group.gruppe()});
}

} // namespace

NameEntry::NameEntry(Group& group, TeilnehmRow line, const PickLists& lists, PlayerDialog newmem)
    : group_(group), line_(std::move(line)), lists_(lists), newmem_(std::move(newmem))
{
}

// Enter can complete a text that fits one free player: "Ber" becomes "Berg, Anna" if she alone is
// on offer. Without Enter the text is stored as typed and no player is looked up. The name is
// copied out of the offer and the number is passed by value, so neither depends on the lists once
// the line is stored.
NextCell NameEntry::takeone(NameField field, const QString& typed, bool by_enter)
{
    const QString old_name = line_.*field.name;
    const Offer offer = lists_.offer(typed, old_name);
    const bool completes = by_enter && offer.is_unique && typed.trimmed() != old_name;
    const QString name = completes ? offer.players.front()->name : typed.trimmed();

    // Also reached when a shortened text was completed to the name that stood there before;
    // nothing is stored then. Enter still moves on to the free line if that is what follows this
    // cell.
    if (name == old_name)
        return by_enter && cell_after(field) == NextCell::free_line ? NextCell::free_line : NextCell::usual;
    if (!may_replace(field, name))
        return NextCell::same;
    // Enter on an erased name without a partner is stored like any typed text, so that the line
    // gives up its seat, but the cursor stays in the cell.
    if (!by_enter || (!old_name.isEmpty() && name.size() < shortest_name && partner_of(field).isEmpty())) {
        keep_as_typed(field, name);
        return by_enter ? NextCell::same : NextCell::usual;
    }
    // An emptied name has no player to look up, and with gastmodus set names are taken without a
    // look at the player list. Both go in with the number 0.
    if (name.isEmpty() || group_.row().gastmodus)
        return take(field, name, 0);
    if (completes)
        return take(field, name, offer.players.front()->dbv_nr);
    // What is left is a text of Enter that did not single out one player: it fits several, none,
    // or is too short to be completed.
    return look_up(field, name);
}

// Works out the average from the picked player and the partner already in the line, whose number
// is read before the line changes.
NextCell NameEntry::take_player(NameField field, const SpielerRow& player)
{
    if (is_paid_for(field)) {
        club().dialogs().tell("Sie können diesen Spieler nur ändern, wenn das Tischgeld 0,00 ist.");
        return NextCell::same;
    }
    const int partner = field.is_first() ? line_.dbv_nr_s2 : line_.dbv_nr_s1;
    const double avgcp = average_club_points(player.dbv_nr, partner, extra_days_of_player);
    store([&](TeilnehmRow& line) {
        line.*field.name = player.name;
        line.*field.dbv_nr = player.dbv_nr;
        line.avgcp = avgcp;
    });
    if (group_.state() == RunState::running && on_late_player)
        on_late_player(field);
    return cell_after(field);
}

// Replaces both players of the line at once, so money entered for either of them refuses the whole
// pick. A name of the partnership that is missing from the player list is added to it on the way.
NextCell NameEntry::take_pair(const Partnership& partnership)
{
    if (!takes_pairs())
        return NextCell::same;
    if (is_paid_for(first_name_field) || is_paid_for(second_name_field)) {
        club().dialogs().tell("Sie können dieses Paar nur ändern, wenn das Tischgeld für beide Spieler 0,00 ist.");
        return NextCell::same;
    }

    SpielerRow first = find_or_add(partnership.name1);
    // The woman is put first when a man leads the pair. He needs a number above 0 and she a record
    // number, so a woman who was added a moment ago stays second.
    SpielerRow second = find_or_add(partnership.name2);
    if (first.dbv_nr > 0 && first.anrede == herr && second.anrede == frau && second.recno > 0)
        std::swap(first, second);
    const double avgcp = average_club_points(first.dbv_nr, second.dbv_nr, extra_days_of_partner);
    store([&](TeilnehmRow& line) {
        line.name1 = first.name;
        line.name2 = second.name;
        line.dbv_nr_s1 = first.dbv_nr;
        line.dbv_nr_s2 = second.dbv_nr;
        line.avgcp = avgcp;
    });
    // The pair is already stored when this is checked; the message does not take it back.
    if (std::min(first.name.size(), second.name.size()) < shortest_partner_name)
        club().dialogs().tell("Dieser Fall sollte nicht eintreten. Berichten Sie dem Turnierleiter, wie es dazu kam.");
    return cell_after(second_name_field);
}

// Does nothing unless the name belongs to exactly one player, because with two of the same name it
// would be open whose record is meant. If the dialog hands back no player, the line stays as it
// is.
void NameEntry::correct_record(NameField field)
{
    const QString name = line_.*field.name;
    const std::vector<SpielerRow> players = players_named(group_.tournament(), name);
    if (name.size() < shortest_correctable_name || players.size() != 1)
        return;
    if (const auto saved = newmem_(players.front(), name)) {
        change_entrant(group_, line_, [&](TeilnehmRow& line) {
            line.*field.name = saved->name;
            line.*field.dbv_nr = saved->dbv_nr;
        });
    }
}

void NameEntry::toggle_move_mark()
{
    // Lines without a team number hold 0 in p_nummer. Without the test for more than 0, marking
    // one of them would flip all the others that have none.
    const bool whole_team = group_.form() == Form::teams && line_.p_nummer > 0;
    change_entrants(group_, [&](TeilnehmRow& line) {
        if (whole_team ? line.p_nummer == line_.p_nummer : line.id == line_.id)
            line.sitztisch1 = !line.sitztisch1;
    });
}

Club& NameEntry::club() const
{
    return group_.club();
}

bool NameEntry::is_individual() const
{
    return group_.form() == Form::individual;
}

bool NameEntry::has_started() const
{
    return group_.state() != RunState::not_running;
}

// In a started group a pair can still be put in the rover's line or in one whose first name is
// latecomer_name. An individual event takes no pairs at any time.
bool NameEntry::takes_pairs() const
{
    return !is_individual() && (!has_started() || line_.is_rover() || line_.name1 == latecomer_name);
}

bool NameEntry::is_paid_for(NameField field) const
{
    return tableinput(club()) && line_.*field.geld > 0;
}

const QString& NameEntry::partner_of(NameField field) const
{
    return field.is_first() ? line_.name2 : line_.name1;
}

// Tells the director why and returns false if the change is refused. Must be asked before store,
// as it judges by the name and the money still in line_. A name that differs only in ways
// same_text overlooks passes in spite of the money.
bool NameEntry::may_replace(NameField field, const QString& name)
{
    const QString& old_name = line_.*field.name;
    if (is_paid_for(field) && identifies_player(old_name) && !same_text(name, old_name)) {
        club().dialogs().tell(
            QString("Sie können diesen Namen nur ändern, wenn das Tischgeld für diesen Spieler 0,00 ist.\n"
                    "Wenn Sie den Namen wirklich ändern wollen, setzen Sie das Feld '€ %1' auf 0,00")
                .arg(field.number));
        return false;
    }
    const bool erases = is_individual() ? name.size() < shortest_name : name.isEmpty() && !partner_of(field).isEmpty();
    if (erases && !old_name.isEmpty() && has_started()) {
        club().dialogs().tell("Das Movement ist erstellt. Sie müssen Neustart wählen, um Paare löschen zu können.");
        return false;
    }
    return true;
}

// Searches the whole player list first and the offer second. The offer leaves out whoever is
// entered, so a player found in the first and missing from the second is already in the entrant
// list, whereas no find at all means a newcomer.
NextCell NameEntry::look_up(NameField field, const QString& typed)
{
    const QString old_name = line_.*field.name;
    const QString name = old_name.isEmpty() ? tidy_name(typed) : typed;
    const auto known =
        group_.tournament().spieler().find([&](const SpielerRow& player) { return begins_with(player.name, name); });
    if (!known)
        return take_new_player(field, name);

    const Offer offer = lists_.offer(name, old_name);
    if (offer.players.empty()) {
        club().dialogs().tell(known->name + " steht schon in der Teilnehmerliste.");
        return NextCell::undecided; // the director may have meant another player, and corrects what he typed
    }
    // A whole name is never in doubt, even when a longer one begins with it.
    const auto is_whole = [&](const SpielerRow* player) { return same_text(player->name, name); };
    // Two players of the same name give a count of 2, and the choice is left to the director.
    if (std::ranges::count_if(offer.players, is_whole) == 1) {
        const SpielerRow player = **std::ranges::find_if(offer.players, is_whole); // taking him can update the lists
        return take(field, player.name, player.dbv_nr);
    }
    if (const auto couple = couple_in(offer, name); couple && field.is_first() && takes_pairs())
        return take_pair(*couple);
    return NextCell::undecided;
}

// If the dialog hands back no player, the proposal itself goes into the line, so the typed name is
// entered although nothing was recorded.
NextCell NameEntry::take_new_player(NameField field, const QString& name)
{
    const QString old_name = line_.*field.name;
    const SpielerRow proposal = proposal_for(name, old_name);
    const SpielerRow player = newmem_(proposal, old_name).value_or(proposal);
    return take(field, player.name, player.dbv_nr);
}

// A name that sounds like the old one is treated as a new spelling of the same player, and the
// proposal starts from his record if exactly one can be meant. Otherwise it starts as a woman and
// first member, and becomes a man only in a cell that was empty and for a name that suggests it.
SpielerRow NameEntry::proposal_for(const QString& name, const QString& old_name)
{
    SpielerRow proposal{.anrede = frau, .status = Membership::first_member};
    if (sound_alike(name, old_name)) {
        std::vector<SpielerRow> meant = players_named(group_.tournament(), old_name);
        if (meant.empty())
            meant = group_.tournament().spieler().select(
                [&](const SpielerRow& player) { return sound_alike(player.name, name); });
        if (meant.size() == 1) {
            proposal = meant.front();
            // Any salutation other than frau, an empty one included, becomes herr, so the dialog
            // opens with a choice made.
            proposal.anrede = proposal.anrede == frau ? frau : herr;
        }
    } else if (old_name.isEmpty() && propose_salutation(club().data(), name) == herr) {
        proposal.anrede = herr;
    }
    // Set last, because the record copied above brought its old spelling along.
    proposal.name = name;
    return proposal;
}

/// A player who had to be added comes back without a record number.
SpielerRow NameEntry::find_or_add(const QString& name)
{
    // Of several players with this name the first one found is used.
    if (const auto found = players_named(group_.tournament(), name); !found.empty())
        return found.front();
    const SpielerRow added{
        .name = name, .anrede = getvorname(club().data(), name), .status = Membership::second_member};
    add_player(group_.tournament(), added);
    return added;
}

NextCell NameEntry::take(NameField field, const QString& name, int dbv_nr)
{
    // The warning compares with the name in line_, so it has to come before store overwrites it.
    warn_of_table_money(field, name);
    store([&](TeilnehmRow& line) {
        line.*field.name = name;
        line.*field.dbv_nr = dbv_nr;
    });
    if (group_.state() == RunState::running && on_late_player)
        on_late_player(field);
    return cell_after(field);
}

// A similar spelling keeps the player's number; a different name sets it to 0, so that the number
// of the former player does not stay with the new name. If the name is erased and there is no
// partner, the line also loses its seat and its average.
void NameEntry::keep_as_typed(NameField field, const QString& name)
{
    const QString old_name = line_.*field.name;
    const bool other_person = !old_name.isEmpty() && !sound_alike(name, old_name);
    const bool leaves_field = !old_name.isEmpty() && name.size() < shortest_name && partner_of(field).isEmpty();
    warn_of_table_money(field, name);
    store([&](TeilnehmRow& line) {
        line.*field.name = name;
        if (other_person)
            line.*field.dbv_nr = 0;
        if (leaves_field) {
            unseat(line);
            line.avgcp = 0;
        }
    });
    // Runs after store, so that the line just emptied is no longer in the count of pairs.
    if (leaves_field && !has_started())
        give_up_spare_tables();
}

void NameEntry::warn_of_table_money(NameField field, const QString& name)
{
    const QString& old_name = line_.*field.name;
    if (!old_name.isEmpty() && line_.*field.geld > 0 && !sound_alike(name, old_name))
        club().dialogs().tell("Achtung: Unter dem veränderten Namen " + old_name +
                              " wurde schon Tischgeld eingetragen!");
}

// With 8 pairs left, 8 / 2 = 4 tables are needed: a line at table 5 loses its table and direction.
// Its pair number goes too, while in an individual event the numbers above 2 * 8 = 16 are cleared
// instead. An odd count changes nothing, as the last pair still needs a table of its own.
void NameEntry::give_up_spare_tables()
{
    const int pairs = field_size(group_).paarzahl;
    if (group_.form() == Form::teams || pairs % 2 != 0)
        return;
    change_entrants(group_, [pairs, individual = is_individual()](TeilnehmRow& line) {
        const bool at_spare_table = line.t_nummer > pairs / 2;
        if (individual ? line.p_nummer > 2 * pairs : at_spare_table)
            line.p_nummer = 0;
        if (at_spare_table) {
            line.t_nummer = 0;
            line.ns = false;
        }
    });
}

// Divides the summed points by the summed days, which weights each player by days played. Two
// players with 12 points in 3 days and 6 points in 2 days give 18 / 7 = 2.57 with one extra day
// each.
double NameEntry::average_club_points(int dbv_nr1, int dbv_nr2, double extra_days)
{
    double points = 0;
    double days = 0;
    for (const SpielerRow& player : group_.tournament().spieler().rows()) {
        // The number 0 stands for no known player and must not match all the records that have
        // none.
        if (player.dbv_nr > 0 && (player.dbv_nr == dbv_nr1 || player.dbv_nr == dbv_nr2)) {
            points += player.cps;
            days += player.tage + extra_days;
        }
    }
    // Few days can drive the quotient up: 5 points with no days and 0.01 extra would give 500,
    // which is cut to 99.999. If nobody matched, days is 0 and so is the result.
    constexpr double widest_average = 99.999;
    return days > 0 ? std::min(points / days, widest_average) : 0;
}

// The free line is added before the signal, so those who listen to entrants_changed already find
// it. The movement is fetched last, from the finished list.
void NameEntry::store(const std::function<void(TeilnehmRow&)>& edit)
{
    line_ = group_.session().teilnehm().change(line_, edit);
    keep_a_free_line(group_);
    emit group_.entrants_changed();
    get_movement(group_);
}

// The second name follows the first except in an individual event, where a line has one player.
// After the last name comes the money, if either table money rate is set, and otherwise the next
// free line.
NextCell NameEntry::cell_after(NameField field) const
{
    if (field.is_first() && !is_individual())
        return NextCell::name2;
    const bool takes_table_money = club().basics().tige_mem != 0 || club().basics().tige_gue != 0;
    return takes_table_money ? NextCell::geld1 : NextCell::free_line;
}

} // namespace kovelmar::setup
