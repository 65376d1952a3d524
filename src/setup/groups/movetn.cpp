/*
 * Marks entrants by their club-point rating and moves marked ones from one group to another. The
 * mark is sitztisch1 on a line with a name: mark_by_rating() sets it, marked_lines() counts it and
 * movetn() acts on it and clears it. After a move the source closes its gaps, and then both groups
 * get their team numbers and movement adjusted before they report the change.
 */
#include "setup/groups/movetn.h"

#include "core/tables/spieler.h"
#include "setup/entrants/entrant_list.h"
#include "setup/event/movement_offer.h"
#include "tournament/field.h"
#include "tournament/tournament.h"

#include <algorithm>
#include <set>

namespace kovelmar::setup {
namespace {

bool is_marked(const TeilnehmRow& line)
{
    return line.sitztisch1 && !line.name1.isEmpty();
}

// Only these fields belong to the entrant. The id, the p_nummer and the seat stay with the line
// and are dealt with by the callers.
void exchange_entrants(TeilnehmRow& a, TeilnehmRow& b)
{
    std::swap(a.name1, b.name1);
    std::swap(a.name2, b.name2);
    std::swap(a.geld1, b.geld1);
    std::swap(a.geld2, b.geld2);
    std::swap(a.dbv_nr_s1, b.dbv_nr_s1);
    std::swap(a.dbv_nr_s2, b.dbv_nr_s2);
    std::swap(a.avgcp, b.avgcp);
}

/// The entrant is written to his new line before he leaves the old one, so that nobody is ever in neither.
void move_line(const TeilnehmRow& from, Group& to)
{
    const TurnierRow turnier = to.row();
    const bool teams = turnier.t_form == Form::teams;
    xbase::Table<TeilnehmRow>& teilnehm = to.session().teilnehm();
    teilnehm.change(free_line(to), [&](TeilnehmRow& line) {
        // The exchange needs a row it may write to, and from has to stay intact because the source
        // line is changed with it afterwards.
        TeilnehmRow entrant = from;
        exchange_entrants(line, entrant);
        if (!teams)
            line.p_nummer = turnier.dbl_boards ? from.p_nummer : 0;
    });
    // Exchanging with a default row empties the entrant's fields. The mark goes as well, so that
    // the line does not count as marked when somebody else is entered there.
    teilnehm.change(from, [&](TeilnehmRow& line) {
        TeilnehmRow nobody;
        exchange_entrants(line, nobody);
        line.sitztisch1 = false;
        if (!teams)
            unseat(line);
    });
}

void close_gaps(Group& group)
{
    std::vector<TeilnehmRow> lines = group.entrants();
    std::ranges::stable_partition(lines, [](const TeilnehmRow& line) { return !line.name1.isEmpty(); });
    change_entrants(group, [&](TeilnehmRow& line) {
        line.id = 1 + static_cast<int>(std::ranges::find(lines, line.recno, &TeilnehmRow::recno) - lines.begin());
    });
}

/// The teams keep their order and count from 1; the other lines follow, two to a number.
void renumber_teams(Group& group)
{
    const std::vector<TeilnehmRow> lines = group.entrants();
    const auto is_in_team = [](const TeilnehmRow& line) { return line.is_complete(Form::teams) && line.p_nummer > 0; };
    std::set<int> teams;
    for (const TeilnehmRow& line : lines) {
        if (is_in_team(line))
            teams.insert(line.p_nummer);
    }

    // All numbers are worked out before the first is written, as is_in_team depends on the old
    // ones. If teams 2 and 5 are left, they become 1 and 2; halves then starts at 4, so the next
    // two lines get 3 and the two after them 4.
    std::map<int, int> numbers;
    auto halves = static_cast<int>(2 * teams.size());
    for (const TeilnehmRow& line : lines)
        numbers[line.recno] =
            1 + (is_in_team(line) ? static_cast<int>(std::distance(teams.begin(), teams.find(line.p_nummer)))
                                  : halves++ / 2);
    change_entrants(group, [&](TeilnehmRow& line) { line.p_nummer = numbers.at(line.recno); });
}

bool has_listed_player(const TeilnehmRow& line, Tournament& tournament)
{
    const auto plays = [&](const SpielerRow& player) {
        // Without the test for a positive number, a player without one would match every line that
        // has a zero there.
        return player.dbv_nr > 0 && (player.dbv_nr == line.dbv_nr_s1 || player.dbv_nr == line.dbv_nr_s2);
    };
    return tournament.spieler().find(plays).has_value();
}

} // namespace

int marked_lines(const Group& group)
{
    return static_cast<int>(std::ranges::count_if(group.entrants(), is_marked));
}

void mark_by_rating(Group& group, int count, RatingEnd end)
{
    const Form form = group.form();
    // The averages are the sort key below, so they have to be there before the lines are read.
    if (form == Form::teams)
        work_out_averages(group);
    // Both lines of a team share its number, so chosen counts teams and not lines.
    const auto entrant_of = [form](const TeilnehmRow& line) { return form == Form::teams ? line.p_nummer : line.id; };

    std::vector<TeilnehmRow> lines = group.entrants();
    // The highest end sorts by the negated rating instead of reversing the order, which keeps
    // equals in line order at both ends.
    std::ranges::stable_sort(
        lines, {}, [end](const TeilnehmRow& line) { return end == RatingEnd::lowest ? line.avgcp : -line.avgcp; });
    std::set<int> chosen;
    for (const TeilnehmRow& line : lines) {
        const bool rated = form != Form::teams || has_listed_player(line, group.tournament());
        if (std::ssize(chosen) < count && line.is_complete(form) && entrant_of(line) > 0 && rated)
            chosen.insert(entrant_of(line));
    }
    change_entrants(group, [&](TeilnehmRow& line) {
        // Marks that were already set stay, and movetn() moves those entrants too.
        line.sitztisch1 |= line.is_complete(form) && chosen.contains(entrant_of(line));
    });
}

void movetn(Group& vongruppe, Group& nachgruppe)
{
    // Sorted by number, the two lines of a team are moved one right after the other.
    std::vector<TeilnehmRow> lines = vongruppe.entrants();
    std::ranges::stable_sort(lines, {}, &TeilnehmRow::p_nummer);
    for (const TeilnehmRow& line : lines) {
        if (is_marked(line))
            move_line(line, nachgruppe);
    }
    close_gaps(vongruppe);

    for (Group* group : {&vongruppe, &nachgruppe}) {
        // A team group that has started keeps its numbers.
        if (group->form() == Form::teams && group->state() == RunState::not_running)
            renumber_teams(*group);
        get_movement(*group);
        emit group->entrants_changed();
    }
}

} // namespace kovelmar::setup
