/*
 * Gives access to one group through its `turnier` row, which is read from the table at each call
 * and not kept. From the mark for shared boards in that row follow the field, the leader and the
 * ranking table, so these can change while the object lives. Edits go through `change`, which
 * signals them once they are stored.
 */
#include "tournament/group.h"

#include "core/club.h"
#include "core/formats.h"
#include "tournament/tournament.h"

#include <algorithm>

namespace kovelmar {
namespace {

/// A team event may still have the mark from the time when it was one of pairs.
bool is_scored_with_others(const TurnierRow& row)
{
    return row.dbl_boards && row.t_form != Form::teams;
}

} // namespace

Group::Group(Session& session, const TurnierRow& row)
    : session_(session), turnierid_(row.id), section_(section_of(row.gruppe)), recno_(row.recno)
{
}

Tournament& Group::tournament() const
{
    return session_.tournament();
}

Club& Group::club() const
{
    return tournament().club();
}

// `recno_` only remembers where the row was last seen. The id decides: if the record is gone or
// belongs to another group, the table is searched and the new place is remembered, which is why
// this const method may write the mutable field.
TurnierRow Group::row() const
{
    const xbase::Table<TurnierRow>& turnier = club().data().turnier();
    if (recno_ <= turnier.file().record_count()) {
        if (TurnierRow row = turnier.get(recno_); row.id == turnierid_)
            return row;
    }

    // Packing the table has moved the row.
    const auto row = turnier.find([this](const TurnierRow& candidate) { return candidate.id == turnierid_; });
    // The message takes the letter from `section_`, so it can be made without the row.
    if (!row) {
        throw FatalStop{QString("Die Gruppe %1 fehlt in der Turnierdatei %2. Das Programm muss abgebrochen werden.")
                            .arg(gruppe())
                            .arg(tournament().zumturnier())};
    }
    recno_ = row->recno;
    return *row;
}

void Group::change(const std::function<void(TurnierRow&)>& edit)
{
    const TurnierRow before = row();
    // An edit that leaves the row equal to `before` sends no signal.
    if (club().data().turnier().change(before, edit) != before)
        emit row_changed();
}

RunState Group::state() const
{
    // The end time outranks the `running` mark, so a group that has both is finished.
    const TurnierRow now = row();
    if (!now.end_zeit.isEmpty())
        return RunState::finished;
    return now.running ? RunState::running : RunState::not_running;
}

Sections field_of(const TurnierRow& row)
{
    return is_scored_with_others(row) ? Sections::all() : Sections::only(section_of(row.gruppe));
}

Sections Group::field() const
{
    return field_of(row());
}

std::set<int> Group::field_turnierids() const
{
    std::set<int> turnierids;
    for (const Group* member : session_.groups())
        if (field().contains(member->section()))
            turnierids.insert(member->turnierid());
    return turnierids;
}

Group& Group::leader()
{
    return is_scored_with_others(row()) ? session_.first_group() : *this;
}

std::vector<TeilnehmRow> Group::entrants() const
{
    auto lines =
        session_.teilnehm().select([this](const TeilnehmRow& line) { return section_of(line.gruppe) == section_; });
    // The table's own order need not be that of the ids, and callers such as `free_line` rely on
    // the last line having the highest one.
    std::ranges::stable_sort(lines, {}, &TeilnehmRow::id);
    return lines;
}

std::vector<ResultRow> Group::results() const
{
    return session_.results_of(Sections::only(section_));
}

std::vector<ResultRow> Group::field_results() const
{
    return session_.results_of(field());
}

QString Group::dbres() const
{
    // The groups of a team event share one table of standings, and groups on shared boards one ranking.
    const TurnierRow now = row();
    // Group B with its own boards gets a table under B; on shared boards, or in a team event, it
    // gets the one under A.
    return ranking_table_name(session_.db_id(), now.t_form == Form::teams || now.dbl_boards ? "A" : gruppe());
}

void Group::end_play()
{
    // A second call must neither move the end time nor announce the end again.
    if (state() == RunState::finished)
        return;
    // The time is stored and `row_changed` is out before `play_ended`, whose receivers therefore
    // find the group finished.
    change([this](TurnierRow& row) { row.end_zeit = format_time_with_seconds(club().clock().now().time()); });
    emit play_ended();
}

} // namespace kovelmar
