/*
 * Collects the player numbers keyed at the terminals, passes them on to be seated, and starts
 * nothing before the numbers are complete. `poll` is meant to be called again and again: it first
 * takes what the database holds, then gives numbers to lines typed with a table, and finally
 * checks the groups that still wait for their pairs. Between polls it remembers which refusals the
 * director has been told of, so that the same message does not return each time.
 */
#include "devices/bridgemate/number_poll.h"

#include "core/club.h"
#include "core/formats.h"
#include "devices/bridgemate/intake.h"
#include "devices/bridgemate/link.h"
#include "engine/scoring/contract.h"
#include "tournament/field.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/pairs/testpnummern.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace kovelmar::bridgemate {
namespace {

QString log_name(const Tournament& tournament)
{
    // A value of 5 gives "plnum_5", so each tournament has a log of its own.
    return QString("plnum_%1").arg(tournament.zumturnier());
}

TablePtr<PlayerNumberRow> open_log(const Tournament& tournament)
{
    DataFolder& data = tournament.club().data();
    return data.open_or_create<PlayerNumberRow>(data.turniere(), log_name(tournament));
}

/// Table by table, and there North, South, East, West.
std::vector<KeyedNumber> read_keyed_numbers(Database& database)
{
    // The number is compared as text: an empty entry and "0" drop out, while "012" passes and is
    // turned into an integer below.
    const auto rows = database.select(
        "SELECT [Section], [Table], [Direction], [Number] FROM [PlayerNumbers] WHERE [Number] > '0' AND " +
        not_processed);
    std::vector<KeyedNumber> numbers;
    // A failed query looks like an empty one, and a row whose direction cannot be parsed is
    // skipped.
    for (const QVariantList& row : rows.value_or(Database::Rows())) {
        if (const auto seat = parse_seat(row[2].toString().trimmed()))
            numbers.push_back({row[0].toInt(), row[1].toInt(), *seat, leading_integer(row[3].toString())});
    }
    std::ranges::sort(numbers, {}, [](const KeyedNumber& keyed) {
        // Sorting by side before seat keeps partners next to each other.
        return std::tuple(keyed.section, keyed.table, side_of(keyed.seat), keyed.seat);
    });
    return numbers;
}

/// False, after a message, when a line names a table that the movement lacks.
bool number_typed_tables(Group& group)
{
    // A missing table does not stop the pass: the remaining lines still get their numbers, and one
    // message covers them all. Lines that have a number are skipped, so repeating this changes
    // nothing.
    bool table_missing = false;
    change_entrants(group, [&](TeilnehmRow& line) {
        if (line.name1.isEmpty() || line.t_nummer <= 0 || line.p_nummer != 0)
            return;
        // If table 3 starts with pairs 3 and 10, a line marked `ns` gets 3 and the other one 10.
        if (const auto table = first_round_at(group.db_move, line.t_nummer))
            line.p_nummer = line.ns ? table->ns : table->ew;
        else
            table_missing = true;
    });
    if (table_missing)
        group.club().dialogs().tell("Movementfehler, Tisch fehlt.");
    return !table_missing;
}

} // namespace

bool has_number_log(const Tournament& tournament)
{
    return DataFolder::has_table(tournament.club().data().turniere(), log_name(tournament));
}

std::vector<PlayerNumberRow> number_log(const Tournament& tournament)
{
    // `open_log` would create a missing table, so its existence is tested first and mere reading
    // leaves no empty log behind.
    return has_number_log(tournament) ? open_log(tournament)->rows().to_vector() : std::vector<PlayerNumberRow>();
}

SeatingNews NumberPoll::poll(Session& session)
{
    SeatingNews news;
    take_keyed_numbers(session, news);
    for (Group* group : session.groups()) {
        if (news.stopped)
            break;
        if (group->state() != RunState::running || working_movement(*group).empty())
            continue;
        // The flag is false here, as the loop ends once it is set. Only pairs groups have their
        // typed tables turned into numbers.
        news.stopped = group->form() == Form::pairs && !number_typed_tables(*group);
        if (!news.stopped && group->wait_for_paare && !lacks_numbers(*group))
            complete(*group);
    }
    return news;
}

void NumberPoll::take_keyed_numbers(Session& session, SeatingNews& news)
{
    // The groups of a session share one database, so asking for the first is enough.
    if (!link_.serves(session.first_group()))
        return;
    std::vector<KeyedNumber> numbers = read_keyed_numbers(link_.con_hand());
    if (numbers.empty())
        return;

    const auto cu_pnlist = open_log(session.tournament());
    std::set<Group*> changed;
    std::set<std::tuple<int, int, Seat>> taken;
    for (const KeyedNumber& keyed : numbers) {
        Group* group = session.group(keyed.section);
        // Tested anew for each entry, because `FreeSeating` gets the whole list and an earlier
        // entry may have dealt with this one or stopped the run.
        if (!group || keyed.handled || news.stopped)
            continue;
        FreeSeating({link_.con_hand(), keyed.section}, *group, *cu_pnlist, numbers, news).take(keyed);
        changed.insert(group);
        taken.insert({keyed.section, keyed.table, keyed.seat});
    }
    cu_pnlist->sync();
    // Each group is announced once, after its last number and after the log is written, however
    // many of its seats were keyed.
    for (Group* group : changed)
        emit group->entrants_changed();

    // Every seat taken has been marked as read unless the database refused: the numbers are then read again at each
    // poll, and the tables lack the names, which the director is to know once.
    const bool refused = std::ranges::any_of(read_keyed_numbers(link_.con_hand()), [&](const KeyedNumber& left) {
        return taken.contains({left.section, left.table, left.seat});
    });
    // Tells only when the state changes to refused: over polls that end fine, refused, refused,
    // fine, refused, the message comes at the second and the fifth.
    if (!std::exchange(refusal_told_, refused) && refused)
        link_.club().dialogs().tell(database_problem);
}

void NumberPoll::complete(Group& group)
{
    std::vector<TeilnehmRow>& refused = refused_[group.turnierid()];
    // The entrants that failed the test are kept, and the test is not repeated until they differ
    // from that copy.
    if (refused == group.entrants())
        return;
    if (!testpnummern(group)) {
        refused = group.entrants();
        return;
    }
    refused.clear();
    // Cleared before the search below, which would otherwise count this group as still waiting.
    group.wait_for_paare = false;
    // Numbers that came from phones are news to the terminals.
    if (const auto section = link_.section(group); section && link_.club().basics().kvsmart)
        seat_entrants(*section, group);
    const auto waits_too = [&](const Group* other) {
        return other->wait_for_paare && group.field().contains(other->section());
    };
    // The signal goes out once for the whole field: of two groups in it, the first to be complete
    // stays silent and the second makes the leader emit it.
    if (std::ranges::none_of(group.session().groups(), waits_too))
        emit group.leader().pair_numbers_known();
}

} // namespace kovelmar::bridgemate
