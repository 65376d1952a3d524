/*
 * Adds and removes groups and sessions by writing rows of `turnier` and entrant lines, then has
 * the tournament reload itself from them. When something is added, the entrant lines are written
 * before the rows that lay claim to them; when a group is removed, its row goes before its lines.
 * An interruption between the two thus leaves stray lines, not a group without a list. Each change
 * ends in `follow_new_structure`, which brings the counts in the rows up to date and syncs.
 */
#include "tournament/structure.h"

#include "core/club.h"
#include "core/formats.h"
#include "tournament/tournament.h"
#include "tournament/tournament_list.h"

#include <algorithm>

namespace kovelmar {
namespace {

// The row comes by value, so the model stays untouched. Whatever is not reset here is carried over
// as a setting, so a new field that records the course of play must be reset here too.
TurnierRow unstarted_copy(TurnierRow row, int id)
{
    row.id = id;
    row.running = false;
    row.start_zeit.clear();
    row.end_zeit.clear();
    row.turruntime = 0;
    row.tischgeld = 0;
    row.aussetzp = 0;
    row.scram_nach = -1;
    row.hamm_nach = 0;
    row.firstboard = 1;
    row.overall_by.clear();
    row.ranked_on.clear();
    row.lostnotice = false;
    row.notestale = false;
    return row;
}

void follow_new_structure(Tournament& tournament)
{
    // The reload comes first, because the counts are taken from the rebuilt sessions. Groups are
    // counted in the first session alone: two sessions of three groups each give 3, not 6.
    tournament.reload();
    const int gruppen = static_cast<int>(tournament.first_session().groups().size());
    const int dgaenge = static_cast<int>(tournament.sessions().size());
    tournament.change_all([=](TurnierRow& row) {
        row.gruppen = gruppen;
        row.dgaenge = dgaenge;
    });
    tournament.club().data().sync();
}

void remove_lines(Session& session, const QString& gruppe)
{
    session.teilnehm().remove_where([&](const TeilnehmRow& line) { return line.gruppe == gruppe; });
}

void copy_entrants(const Session& from, DataFolder& data, int db_id)
{
    std::vector<TeilnehmRow> lines;
    for (const Group* group : from.groups())
        std::ranges::copy(group->entrants(), std::back_inserter(lines));
    // Money and error marks belong to the session already played; names and numbers go along.
    for (TeilnehmRow& line : lines) {
        line.geld1 = line.geld2 = 0;
        line.rover = line.table_err = line.paar_err = false;
    }
    const auto teilnehm = data.create<TeilnehmRow>(data.turniere(), entrants_table_name(db_id));
    teilnehm->append_all(lines);
    teilnehm->sync();
}

} // namespace

bool may_add_group(const Tournament& tournament)
{
    // With a limit of 15 the last letter is O.
    return tournament.sessions().size() == 1 && tournament.groups().size() < max_groups;
}

Group& add_group(Group& model)
{
    Session& session = model.session();
    DataFolder& data = model.club().data();
    // The next letter follows the last group: after A and B comes section 3, which is C.
    // `may_add_group` is not asked here, so the caller must have done so.
    const int section = session.groups().back()->section() + 1;

    TurnierRow row = unstarted_copy(model.row(), next_turnier_id(data));
    clear_rows_of_untaken_id(data, row.id);
    row.gruppe = letter_of(section);
    // The new list is blank, so neither the model's count of entrants nor its movement would fit
    // it.
    row.teilnehmer = 0;
    row.movement.clear();

    // The row comes last: lines that an interrupted attempt has left behind belong to no group, and are replaced.
    remove_lines(session, row.gruppe);
    session.teilnehm().append_all(blank_entrants(row.gruppe, row.t_form));
    data.turnier().append(row);
    follow_new_structure(model.tournament());
    return *session.group(section);
}

Group* removable_group(const Tournament& tournament)
{
    if (tournament.sessions().size() > 1 || tournament.groups().size() < 2)
        return nullptr;
    Group* last = tournament.groups().back();
    const bool has_entrant = std::ranges::any_of(last->entrants(), [](const TeilnehmRow& line) {
        // One name is enough to count as an entrant, but a rover line does not keep the group from
        // being removed.
        return !line.is_rover() && !(line.name1.isEmpty() && line.name2.isEmpty());
    });
    return has_entrant || last->state() != RunState::not_running ? nullptr : last;
}

void remove_group(Group& group)
{
    Tournament& tournament = group.tournament();
    // Copied, as the letter is still needed once the row is blanked. `Session::adopt` destroys a
    // group whose row is gone, so callers must not use `group` afterwards.
    const TurnierRow row = group.row();
    // The id stays taken, since deals or penalties may still carry it.
    tournament.club().data().turnier().blank(row, {"id"});
    remove_lines(group.session(), row.gruppe);
    follow_new_structure(tournament);
}

Session& add_session(Tournament& tournament)
{
    DataFolder& data = tournament.club().data();
    const QDateTime now = tournament.club().clock().now();
    const int durchgang = tournament.sessions().back()->durchgang() + 1;
    const int db_id = next_turnier_id(data);

    // As for a new tournament: files that bear the new id belong to no tournament that the list shows.
    delete_session_files(data, db_id);
    std::vector<TurnierRow> rows;
    for (const Group* group : tournament.first_session().groups()) {
        // The size is read before the row is added, so with `db_id` 40 the groups get 40, 41, 42.
        // Group A thus gets the id that names the session's files.
        TurnierRow& row = rows.emplace_back(unstarted_copy(group->row(), db_id + static_cast<int>(rows.size())));
        row.durchgang = durchgang;
        clear_rows_of_untaken_id(data, row.id);
        row.datum = now.date();
        row.init_zeit = format_time_with_seconds(now.time());
    }
    copy_entrants(tournament.first_session(), data, db_id);
    data.turnier().append_all(rows);
    follow_new_structure(tournament);
    return *tournament.session(durchgang);
}

} // namespace kovelmar
