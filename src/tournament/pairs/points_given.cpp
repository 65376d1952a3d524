#include "tournament/pairs/points_given.h"

#include "core/club.h"
#include "engine/scoring/field_scoring.h"
#include "tournament/session.h"
#include "xbase/files.h"

#include <set>

namespace kovelmar {
namespace {

/// One note for each field: with shared boards that of group A.
QString note_path(Group& group)
{
    return group.club().data().turniere() +
           QString("gewertet_%1%2.dbf").arg(group.session().db_id()).arg(group.leader().gruppe().toLower());
}

template <class Rows>
FieldScores regular_scores_of(const Rows& rows, const Sections& field)
{
    FieldScores scores;
    for (const ResultRow& row : rows)
        if (field.contains(row.section) && is_regular_result(row))
            scores[row.board][{row.section, row.id}] = row.resval_ns;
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
    std::set<int> noted;
    for (const ResultRow& row : group.session().results().rows())
        if (field.contains(row.section) && is_regular_result(row))
            noted.insert(row.recno);
    group.session().results().file().save_as(note_path(group), [&](int recno) { return noted.contains(recno); });
}

std::optional<FieldScores> scores_of_points_given(Group& group)
{
    const QString path = note_path(group);
    if (!xbase::table_exists(path))
        return std::nullopt;
    const auto note = xbase::Table<ResultRow>::open(path, xbase::Access::read_only);
    return regular_scores_of(note.rows(), group.field());
}

} // namespace kovelmar
