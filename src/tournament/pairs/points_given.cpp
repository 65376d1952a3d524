#include "tournament/pairs/points_given.h"

#include "core/club.h"
#include "core/tables/gewertet.h"
#include "engine/scoring/field_scoring.h"
#include "platform/file.h"
#include "tournament/session.h"
#include "xbase/error.h"
#include "xbase/files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace kovelmar {
namespace {

using NoteTable = xbase::Table<GewertetRow>;

/// One note for each group. With shared boards each group's note is of the whole field, and it is read whole, so that
/// a group whose boards are no longer shared, or are shared from now on, finds that its points were given on another
/// field.
QString note_path(const DataFolder& data, int db_id, const QString& gruppe)
{
    return data.turniere() + QString("gewertet_%1%2.dbf").arg(db_id).arg(gruppe.toLower());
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

FieldScores::mapped_type scores_of_board(const FieldScores& scores, int board)
{
    const auto found = scores.find(board);
    return found == scores.end() ? FieldScores::mapped_type() : found->second;
}

/// Notes the regular scores of the `field` that `chosen` lets through. False when the note cannot be written, which
/// stops nothing: it is a hint, and the old one, if any, still tells of the boards that changed before.
template <class Rows>
bool write_note(
    const Rows& rows, const Sections& field, int turnierid, const QString& path,
    const std::function<bool(const ResultRow&)>& chosen = [](const ResultRow&) { return true; })
{
    std::vector<GewertetRow> noted;
    for (const ResultRow& row : rows)
        if (field.contains(row.section) && is_regular_result(row) && chosen(row))
            noted.push_back({.turnierid = turnierid,
                             .section = row.section,
                             .id = row.id,
                             .board = row.board,
                             .resval_ns = row.resval_ns});
    NoteTable note = NoteTable::in_memory();
    note.append_all(noted);
    try {
        note.file().save_as(path);
        return true;
    } catch (const xbase::Error&) {
        return false;
    } catch (const platform::FileError&) {
        return false;
    }
}

bool has_the_fields_of_a_note(const xbase::TableFile& table)
{
    static const std::vector<xbase::Field> fields =
        xbase::TableFile::in_memory(GewertetRow::layout().schema())->schema().fields;
    return table.schema().fields == fields;
}

/// The scores of a note of the group, unless one of its rows names another.
std::optional<FieldScores> scores_of_note(const NoteTable& note, int turnierid)
{
    FieldScores scores;
    for (const GewertetRow& row : note.rows()) {
        if (row.turnierid != turnierid)
            return std::nullopt;
        scores[row.board].emplace(std::pair(row.section, row.id), row.resval_ns);
    }
    return scores;
}

/// The version before noted the regular rows of the score table in a copy of it, of whatever field they were. A copy
/// that holds any other row, as one of the whole table or of another table has, is no note.
std::optional<FieldScores> scores_of_the_version_before(const std::shared_ptr<xbase::TableFile>& note)
{
    for (const QString field : {"section", "id", "board", "resval_ns"})
        note->field_index(field);
    const xbase::Table<ResultRow> rows(note);
    if (!std::ranges::all_of(rows.rows(), [](const ResultRow& row) { return is_regular_result(row); }))
        return std::nullopt;
    return regular_scores_of(rows.rows(), Sections::all());
}

/// The scores of the group's note, unless it is damaged or another's. A note holds at most one row for each record of
/// the score table that it was taken from, so one that holds more is refused without going through its rows.
std::optional<FieldScores> read_note(const QString& path, int turnierid, int table_rows)
{
    try {
        const auto note = xbase::TableFile::open(path, xbase::Access::read_only);
        if (note->record_count() > table_rows)
            return std::nullopt;
        if (has_the_fields_of_a_note(*note))
            return scores_of_note(NoteTable(note), turnierid);
        return scores_of_the_version_before(note);
    } catch (const xbase::Error&) {
        return std::nullopt;
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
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
    const auto rows = group.session().results().rows();
    for (Group* each : group.session().groups()) {
        if (!field.contains(each->section()))
            continue;
        const QString path = note_path(group.club().data(), group.session().db_id(), each->gruppe());
        if (!write_note(rows, field, each->turnierid(), path) && group.session().hear_of_unwritten_note())
            group.club().dialogs().notice("Kann den Vermerk der vergebenen Punkte nicht schreiben: " +
                                          QDir::toNativeSeparators(path));
    }
}

PointsGiven::PointsGiven(const DataFolder& data, int db_id, const TurnierRow& group, int table_rows)
    : scored_(group.maxmps > 0)
{
    // Only where nothing stands is there no note; anything else that is no note vouches for nothing.
    const QString path = note_path(data, db_id, group.gruppe);
    if (!QFileInfo::exists(platform::path_ignoring_case(path)))
        return;
    std::optional<FieldScores> scores = read_note(path, group.id, table_rows);
    note_ = scores ? Note::sound : Note::unreadable;
    scores_ = std::move(scores).value_or(FieldScores());
}

PointsGiven::PointsGiven(Group& group)
    : PointsGiven(group.club().data(), group.session().db_id(), group.row(),
                  group.session().results().file().record_count())
{
}

bool PointsGiven::vouch_for(int board, const FieldScores& now) const
{
    switch (note_) {
    case Note::absent:
        return scored_;
    case Note::unreadable:
        return false;
    case Note::sound:
        return scores_of_board(scores_, board) == scores_of_board(now, board);
    }
    return false;
}

void withhold_points_not_given(const DataFolder& data, int db_id, const std::vector<TurnierRow>& groups,
                               const std::shared_ptr<xbase::TableFile>& scores)
{
    xbase::Table<ResultRow> results(scores);
    for (const TurnierRow& group : groups) {
        if (group.t_form == Form::teams)
            continue;
        const Sections field = field_of(group);
        const FieldScores now = regular_scores_of(results.rows(), field);
        const PointsGiven given(data, db_id, group, scores->record_count());
        results.change_where(
            [&](const ResultRow& row) {
                return field.contains(row.section) && row.board > 0 && !given.vouch_for(row.board, now);
            },
            [](ResultRow& row) { row.mps_ns = row.mps_ew = row.mps_s = row.mps_w = 0; });
    }
}

void note_points_arrived(const DataFolder& data, int db_id, const std::vector<TurnierRow>& groups,
                         const std::shared_ptr<xbase::TableFile>& scores)
{
    for (const TurnierRow& group : groups) {
        if (group.t_form == Form::teams)
            continue;
        const QString path = note_path(data, db_id, group.gruppe);
        if (!scores) {
            if (xbase::table_exists(path))
                xbase::delete_table(path);
            continue;
        }
        const auto rows = xbase::Table<ResultRow>(scores).rows();
        const Sections field = field_of(group);
        std::set<int> with_points;
        for (const ResultRow& row : rows)
            if (field.contains(row.section) && (row.mps_ns != 0 || row.mps_ew != 0 || row.mps_s != 0 || row.mps_w != 0))
                with_points.insert(row.board);
        write_note(rows, field, group.id, path, [&](const ResultRow& row) { return with_points.contains(row.board); });
    }
}

} // namespace kovelmar
