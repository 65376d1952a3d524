/*
 * Sorts a group's entrant lines, totals their table money and works out their averages. Sorting
 * happens on a copy, so the stored order stays as it is. Edits go through `change_entrants`;
 * `change_entrant` narrows that to the one line with the same `recno`. For the averages the player
 * list is first brought up to date from the club point records, then summed per pair or team.
 */
#include "setup/entrants/entrant_list.h"

#include "core/club.h"
#include "core/tables/spieler.h"
#include "engine/comparison.h"
#include "tournament/club_point_records.h"
#include "tournament/field.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <set>

namespace kovelmar::setup {
namespace {

/// Lines are ordered by how much they lack, then by a number, then by a text.
using SortKey = std::tuple<int, double, QString>;

// By table, a line at table 3 gets {0, 3}, a named line without a table {1, 0} and one without
// `name1` {2, 0}. Averages are negated so that the highest comes first. For `id` all keys are
// equal, and the stable sort keeps the group's own order.
SortKey key_of(const TeilnehmRow& line, EntrantOrder order)
{
    const auto by_name = [](const QString& name) { return SortKey{name.isEmpty(), 0, collation_key(name)}; };
    const auto by_number = [&](double number) {
        return SortKey{number > 0 ? 0 : line.name1.isEmpty() ? 2 : 1, number, {}};
    };
    switch (order) {
    case EntrantOrder::name1:
        return by_name(line.name1);
    case EntrantOrder::name2:
        return by_name(line.name2);
    case EntrantOrder::table:
        return by_number(line.t_nummer);
    case EntrantOrder::number:
        return by_number(line.p_nummer);
    case EntrantOrder::average:
        return {0, -line.avgcp, {}};
    case EntrantOrder::id:
        break;
    }
    return {};
}

// `spare_days` keeps the divisor above zero when no member is found; the result is then 0. 12
// points in 4 days with 0.1 spare give 12 / 4.1, about 2.93. A player without a number is skipped,
// because the set may hold 0 for an unnumbered entrant.
double average_of(const std::set<int>& members, const xbase::Rows<SpielerRow>& players, double spare_days)
{
    constexpr double widest_average = 99.999;
    double cps = 0;
    double tage = spare_days;
    for (const SpielerRow& player : players) {
        if (player.dbv_nr > 0 && members.contains(player.dbv_nr)) {
            cps += player.cps;
            tage += player.tage;
        }
    }
    return std::min(cps / tage, widest_average);
}

} // namespace

std::vector<TeilnehmRow> sorted_entrants(const Group& group, EntrantOrder order)
{
    std::vector<TeilnehmRow> lines = group.entrants();
    std::ranges::stable_sort(lines, {}, [order](const TeilnehmRow& line) { return key_of(line, order); });
    return lines;
}

void change_entrant(Group& group, const TeilnehmRow& line, const std::function<void(TeilnehmRow&)>& edit)
{
    change_entrants(group, [&](TeilnehmRow& any) {
        if (any.recno == line.recno)
            edit(any);
    });
}

// With fees of 3 and 5 the steps are 0, 3, 5, 0. An amount of 4 stays, and 2 is raised to 3.
double set_tg(double geld, const BasicsRow& basics)
{
    if (geld == basics.tige_gue && geld > 0)
        return 0;
    if (geld == basics.tige_mem)
        return basics.tige_gue;
    return std::max(geld, basics.tige_mem);
}

double total_table_money(const Group& group)
{
    double total = 0;
    for (const TeilnehmRow& line : group.entrants())
        total += line.geld1 + line.geld2;
    return total;
}

void set_member_number(Group& group, const TeilnehmRow& line, QString TeilnehmRow::*name, int TeilnehmRow::*dbv_nr,
                       int typed)
{
    // Typing 0 clears only this line's number; the player list keeps its own.
    if (typed > 0 && !(line.*name).isEmpty()) {
        group.tournament().spieler().change_where(
            [&](const SpielerRow& player) { return same_text(player.name, line.*name); },
            [&](SpielerRow& player) { player.dbv_nr = typed; });
    }
    change_entrant(group, line, [&](TeilnehmRow& stored) { stored.*dbv_nr = typed; });
}

void work_out_averages(Group& group)
{
    xbase::Table<SpielerRow>& spieler = group.tournament().spieler();
    refresh_club_point_totals(group.club().data().clubpunkte(), spieler);

    const bool teams = group.form() == Form::teams;
    const auto entrant_of = [teams](const TeilnehmRow& line) {
        return !teams ? line.id : line.is_complete(Form::teams) ? line.p_nummer : 0;
    };
    std::map<int, std::set<int>> members;
    for (const TeilnehmRow& line : group.entrants())
        members[entrant_of(line)].insert({line.dbv_nr_s1, line.dbv_nr_s2});
    // Key 0 collects the incomplete and unnumbered team lines. Without its set they find no
    // members below and get an average of 0.
    members.erase(0);

    const auto players = spieler.rows();
    change_entrants(group, [&](TeilnehmRow& line) {
        line.avgcp = average_of(members[entrant_of(line)], players, teams ? 0.01 : 0.1);
    });
}

} // namespace kovelmar::setup
