#include "tournament/pairs/points_given.h"

#include "core/club.h"
#include "engine/scoring/field_scoring.h"
#include "tournament/session.h"
#include "xbase/files.h"

#include <set>

namespace kovelmar {
namespace {

/// One note for each group. With shared boards each group's note is of the whole field, and it is read whole, so that
/// a group whose boards are no longer shared, or are shared from now on, finds that its points were given on another
/// field.
QString note_path(const DataFolder& data, int db_id, const QString& gruppe)
{
    return data.turniere() + QString("gewertet_%1%2.dbf").arg(db_id).arg(gruppe.toLower());
}

QString note_path(Group& group)
{
    return note_path(group.club().data(), group.session().db_id(), group.gruppe());
}

void write_note(xbase::Table<ResultRow>& results, const Sections& field, const QString& path)
{
    std::set<int> noted;
    for (const ResultRow& row : results.rows())
        if (field.contains(row.section) && is_regular_result(row))
            noted.insert(row.recno);
    results.file().save_as(path, [&](int recno) { return noted.contains(recno); });
}

template <class Rows>
FieldScores regular_scores_of(const Rows& rows, const Sections& field)
{
    FieldScores scores;
    for (const ResultRow& row : rows)
        if (field.contains(row.section) && is_regular_result(row))
            scores[row.board].emplace(std::pair(row.section, row.id), row.resval_ns);
    return scores;
}

} // namespace

bool is_regular_result(const ResultRow& row)
{
    return row.board > 0 && !row.is_open() && row.scoregrupp == standard_score_group && row.pairns != row.pairew;
}

FieldScores regular_field_scores(const Group& group)
{
    return regular_scores_of(group.session().results().rows(), group.field());
}

void note_points_given(Group& group)
{
    const Sections field = group.field();
    for (Group* each : group.session().groups())
        if (field.contains(each->section()))
            write_note(group.session().results(), field, note_path(*each));
}

void note_points_arrived(const DataFolder& data, int db_id, const std::vector<TurnierRow>& groups,
                         const std::shared_ptr<xbase::TableFile>& scores)
{
    for (const TurnierRow& group : groups) {
        if (group.t_form == Form::teams)
            continue;
        const QString path = note_path(data, db_id, group.gruppe);
        if (group.maxmps > 0 && scores) {
            xbase::Table<ResultRow> results(scores);
            write_note(results, group.dbl_boards ? Sections::all() : Sections::only(section_of(group.gruppe)), path);
        } else if (xbase::table_exists(path)) {
            xbase::delete_table(path);
        }
    }
}

std::optional<FieldScores> scores_of_points_given(Group& group)
{
    const QString path = note_path(group);
    if (!xbase::table_exists(path))
        return std::nullopt;
    const auto note = xbase::Table<ResultRow>::open(path, xbase::Access::read_only);
    return regular_scores_of(note.rows(), Sections::all());
}

} // namespace kovelmar
