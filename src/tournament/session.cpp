/*
 * Opens a session's tables on first request and keeps its list of groups in step with the rows of
 * `turnier`. The score and standings tables are created if their file is missing, and every table
 * is upgraded before its pointer is stored, so later requests get the same open table. Pairs and
 * team events use one file name for the score table with different layouts, so the tournament's
 * form decides which accessor fits. `discard_score_table` lets go of the tables before deleting
 * their files, after which the next request starts afresh.
 */
#include "tournament/session.h"

#include "core/club.h"
#include "core/tables/team_all.h"
#include "core/tables/teammove.h"
#include "engine/comparison.h"
#include "tournament/tournament.h"
#include "xbase/files.h"

#include <algorithm>

namespace kovelmar {
namespace {

constexpr int blank_lines_per_group = 60;

} // namespace

QString entrants_table_name(int db_id)
{
    return QString("tn_%1").arg(db_id);
}

QString score_table_name(int db_id)
{
    return QString("play_%1").arg(db_id);
}

QString ranking_table_name(int db_id, const QString& gruppe)
{
    return QString("res_%1%2").arg(db_id).arg(gruppe.toLower());
}

std::vector<TeilnehmRow> blank_entrants(const QString& gruppe, Form form)
{
    std::vector<TeilnehmRow> lines;
    // Team lines are numbered two by two: ids 1 and 2 give team 1, ids 59 and 60 give team 30.
    // Other forms start with number 0.
    for (int id = 1; id <= blank_lines_per_group; ++id)
        lines.push_back({.id = id, .p_nummer = form == Form::teams ? (id + 1) / 2 : 0, .gruppe = gruppe});
    return lines;
}

Session::Session(Tournament& tournament, int durchgang, int db_id)
    : tournament_(tournament), durchgang_(durchgang), db_id_(db_id)
{
}

// The session keeps ownership. A pointer holds only until `adopt` drops its group.
std::vector<Group*> Session::groups() const
{
    std::vector<Group*> list;
    for (const auto& group : groups_)
        list.push_back(group.get());
    return list;
}

Group* Session::group(int section) const
{
    const auto found = std::ranges::find(groups_, section, &Group::section);
    return found == groups_.end() ? nullptr : found->get();
}

xbase::Table<TeilnehmRow>& Session::teilnehm()
{
    if (!teilnehm_) {
        const auto table = data().open_dat<TeilnehmRow>(data().turniere(), entrants_table_name(db_id_));
        // A list from before there were groups is group A's.
        table->upgrade([](TeilnehmRow& line) { line.gruppe = line.name1.isEmpty() ? "" : "A"; });
        // Stored only now, so that an upgrade that throws leaves the member empty and the next
        // request tries again.
        teilnehm_ = table;
    }
    return *teilnehm_;
}

bool Session::has_score_table() const
{
    return results_ || team_all_ || DataFolder::has_table(data().turniere(), score_table_name(db_id_));
}

xbase::Table<ResultRow>& Session::results()
{
    if (!results_) {
        const QString name = score_table_name(db_id_);
        const xbase::Schema schema = ResultRow::schema_for(tournament_.form());
        if (!has_score_table())
            xbase::TableFile::create(data().turniere() + name + ".dbf", schema);
        const auto table = data().open_dat<ResultRow>(data().turniere(), name);
        table->upgrade(schema);
        results_ = table;
    }
    return *results_;
}

std::vector<ResultRow> Session::results_of(Sections sections)
{
    // Returning here keeps `results` from creating a file, or from opening a team event's table
    // with the pairs layout.
    if (!results_ && (tournament_.form() == Form::teams || !has_score_table()))
        return {};
    return results().select([sections](const ResultRow& row) { return sections.contains(row.section); });
}

xbase::Table<TeamScoreRow>& Session::team_all()
{
    if (!team_all_) {
        const QString name = score_table_name(db_id_);
        if (!has_score_table())
            xbase::Table<TeamScoreRow>::create(data().turniere() + name + ".dbf");
        const auto table = data().open_dat<TeamScoreRow>(data().turniere(), name);
        table->upgrade([](TeamScoreRow& row) {
            row.id = row.recno;
            row.section = 1;
            // The second half's round follows from the first: a match of round 3 gets 4 with
            // `sandkasten`, else 3.
            row.rueckru = row.sandkasten ? row.runde + 1 : row.runde;
        });
        team_all_ = table;
    }
    return *team_all_;
}

xbase::Table<TeamStandingRow>& Session::teammove()
{
    if (!teammove_) {
        // All groups share the table named after group A, for instance res_12a for id 12; the
        // section column tells their rows apart.
        const QString name = ranking_table_name(db_id_, "A");
        // The upgrade asks only for the fields outside the rounds, so it does not depend on how
        // many rounds a table already holds.
        const xbase::Schema without_rounds = TeamStandingRow::schema(0);
        if (!DataFolder::has_table(data().turniere(), name))
            xbase::TableFile::create(data().turniere() + name + ".dbf", TeamStandingRow::schema(1));
        const auto table = data().open_dat<TeamStandingRow>(data().turniere(), name, xbase::Access::exclusive);
        table->file().upgrade(without_rounds, [](int, const xbase::Field& field) {
            return same_text(field.name, u"section") ? QVariant(1) : QVariant();
        });
        teammove_ = table;
    }
    return *teammove_;
}

void Session::discard_score_table()
{
    results_.reset();
    team_all_.reset();
    // Read before the reset below, since an open standings table is one of the two signs that
    // there is one to delete.
    const bool has_standings = teammove_ || tournament_.form() == Form::teams;
    teammove_.reset();
    if (has_standings)
        xbase::delete_table(data().turniere() + ranking_table_name(db_id_, "A") + ".dbf");
    xbase::delete_table(data().turniere() + score_table_name(db_id_) + ".dbf");
}

DataFolder& Session::data() const
{
    return tournament_.club().data();
}

// Groups whose row is gone go first, which frees their letter for a new row. A group that stays
// keeps its object, so references to it remain valid, but its row is not refreshed here. New
// groups are appended as the rows come, so the letter order of `groups` and `first_group` rests on
// the order of `rows`.
void Session::adopt(const std::vector<TurnierRow>& rows)
{
    std::erase_if(groups_, [&](const auto& group) {
        return std::ranges::find(rows, group->turnierid(), &TurnierRow::id) == rows.end();
    });
    for (const TurnierRow& row : rows) {
        if (row.durchgang == durchgang_ && !group(section_of(row.gruppe)))
            groups_.push_back(std::make_unique<Group>(*this, row));
    }
}

} // namespace kovelmar
