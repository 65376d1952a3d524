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
#include <optional>
#include <ranges>
#include <set>

namespace kovelmar {
namespace {

using NoteTable = xbase::Table<GewertetRow>;
using BoardScores = FieldScores::mapped_type;

/// One note for each group. With shared boards each group's note is of the whole field, and it is read whole, so that
/// a group whose boards are no longer shared, or are shared from now on, finds that its points were given on another
/// field.
QString note_path(const DataFolder& data, int db_id, const QString& gruppe)
{
    return data.turniere() + QString("gewertet_%1%2.dbf").arg(db_id).arg(gruppe.toLower());
}

/// Every row of the field that a run gives points: those of the boards.
template <class Rows>
FieldScores scores_of(const Rows& rows, const Sections& field)
{
    FieldScores scores;
    for (const ResultRow& row : rows)
        if (field.contains(row.section) && row.board > 0)
            scores[row.board].emplace(std::pair(row.section, row.id), NotedScore::of(row));
    return scores;
}

BoardScores scores_of_board(const FieldScores& scores, int board)
{
    const auto found = scores.find(board);
    return found == scores.end() ? BoardScores() : found->second;
}

/// What the notes of the versions before held of a board: the North-South scores of its regular rows, which are
/// all the rows that such a note has.
std::multimap<std::pair<int, int>, int> north_south_of(const BoardScores& scores, bool only_regular)
{
    std::multimap<std::pair<int, int>, int> regular;
    for (const auto& [row, score] : scores)
        if (!only_regular || score.is_regular())
            regular.emplace(row, score.resval_ns);
    return regular;
}

GewertetRow note_row(int turnierid, int board, const std::pair<int, int>& row, const NotedScore& score)
{
    const auto& [pairns, pairew, n, e, s, w] = score.entrants;
    const auto& [rem_ns, rem_ew, rem_s, rem_w] = score.remarks;
    return {.turnierid = turnierid,
            .section = row.first,
            .id = row.second,
            .board = board,
            .resval_ns = score.resval_ns,
            .resval_ew = score.resval_ew,
            .scoregrupp = score.scoregrupp,
            .falsch = score.falsch,
            .status = score.status,
            .pairns = pairns,
            .pairew = pairew,
            .n = n,
            .e = e,
            .s = s,
            .w = w,
            .rem_ns = rem_ns,
            .rem_ew = rem_ew,
            .rem_s = rem_s,
            .rem_w = rem_w};
}

/// A note's row and a score row name what the points depend on alike.
template <typename Row>
NotedScore noted_score(const Row& row)
{
    return {.resval_ns = row.resval_ns,
            .resval_ew = row.resval_ew,
            .scoregrupp = row.scoregrupp,
            .falsch = row.falsch,
            .status = row.status,
            .entrants = {row.pairns, row.pairew, row.n, row.e, row.s, row.w},
            .remarks = {row.rem_ns, row.rem_ew, row.rem_s, row.rem_w}};
}

/// False when the note cannot be written, which stops nothing: it is a hint, and the old one, if any, still tells of
/// the boards that changed before.
bool write_note(const FieldScores& scores, int turnierid, const QString& path)
{
    std::vector<GewertetRow> noted;
    for (const auto& [board, rows] : scores)
        for (const auto& [row, score] : rows)
            noted.push_back(note_row(turnierid, board, row, score));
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

/// Writes the same note for every group of the field, and tells the director once if one cannot be written.
void write_notes(Group& group, const FieldScores& scores)
{
    const Sections field = group.field();
    for (Group* each : group.session().groups()) {
        if (!field.contains(each->section()))
            continue;
        const QString path = note_path(group.club().data(), group.session().db_id(), each->gruppe());
        const bool written = write_note(scores, each->turnierid(), path);
        // The old note, if any, is of an earlier run: it vouches for nothing until a note is written again. Nobody but
        // the note's readers looks at the mark, so no window hears of it.
        if (each->row().notestale == written) {
            xbase::Table<TurnierRow>& turnier = group.club().data().turnier();
            turnier.change(each->row(), [&](TurnierRow& row) { row.notestale = !written; });
            turnier.sync();
        }
        if (!written && group.session().hear_of_unwritten_note())
            group.club().dialogs().notice("Kann den Vermerk der vergebenen Punkte nicht schreiben: " +
                                          QDir::toNativeSeparators(path));
    }
}

std::vector<xbase::Field> fields_of_a_note()
{
    return xbase::TableFile::in_memory(GewertetRow::layout().schema())->schema().fields;
}

/// The scores of a note of the group, unless one of its rows names another.
std::optional<FieldScores> scores_of_note(const NoteTable& note, int turnierid)
{
    FieldScores scores;
    for (const GewertetRow& row : note.rows()) {
        if (row.turnierid != turnierid)
            return std::nullopt;
        scores[row.board].emplace(std::pair(row.section, row.id), noted_score(row));
    }
    return scores;
}

/// The version before the note had its own layout noted the regular rows of the score table in a copy of it, of
/// whatever field they were. A copy that holds any other row, as one of the whole table or of another table has, is
/// no note.
std::optional<FieldScores> scores_of_a_copy(const std::shared_ptr<xbase::TableFile>& note)
{
    for (const QString field : {"section", "id", "board", "resval_ns"})
        note->field_index(field);
    const xbase::Table<ResultRow> rows(note);
    if (!std::ranges::all_of(rows.rows(), [](const ResultRow& row) { return is_regular_result(row); }))
        return std::nullopt;
    return scores_of(rows.rows(), Sections::all());
}

struct ReadNote {
    FieldScores scores;
    bool regular_only = false;
};

/// The scores of the group's note, unless it is damaged or another's. A note holds at most one row for each record of
/// the score table that it was taken from, so one that holds more is refused without going through its rows.
std::optional<ReadNote> read_note(const QString& path, int turnierid, int table_rows)
{
    static const std::vector<xbase::Field> fields = fields_of_a_note();
    static const std::vector<xbase::Field> fields_before(fields.begin(), fields.begin() + GewertetRow::fields_before);
    try {
        const auto note = xbase::TableFile::open(path, xbase::Access::read_only);
        if (note->record_count() > table_rows)
            return std::nullopt;
        const auto& present = note->schema().fields;
        std::optional<FieldScores> scores;
        if (present == fields || present == fields_before)
            scores = scores_of_note(NoteTable(note), turnierid);
        else
            scores = scores_of_a_copy(note);
        if (!scores)
            return std::nullopt;
        return ReadNote{std::move(*scores), present != fields};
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

NotedScore NotedScore::of(const ResultRow& row)
{
    return noted_score(row);
}

bool NotedScore::is_regular() const
{
    return status != ResultRow::status_open && scoregrupp == standard_score_group && entrants[0] != entrants[1];
}

bool NotedScore::needs_a_run() const
{
    return status != ResultRow::status_open && !(is_regular() && resval_ew == -resval_ns);
}

FieldScores regular_field_scores(const Group& group)
{
    return scores_of(group.session().results().rows(), group.field());
}

void note_points_given(Group& group)
{
    write_notes(group, regular_field_scores(group));
}

void note_live_points_given(Group& group, const PointsGiven& given)
{
    const FieldScores now = regular_field_scores(group);
    FieldScores noted;
    for (const int board : now | std::views::keys)
        noted[board] = given.after_live_scoring(board, now);
    write_notes(group, noted);
}

PointsGiven::PointsGiven(const DataFolder& data, int db_id, const TurnierRow& group, int table_rows)
    : scored_(group.maxmps > 0)
{
    // Only where nothing stands is there no note; anything else that is no note vouches for nothing, and so does one
    // that a later run could not replace.
    if (group.notestale) {
        note_ = Note::unreadable;
        return;
    }
    const QString path = note_path(data, db_id, group.gruppe);
    if (!QFileInfo::exists(platform::path_ignoring_case(path)))
        return;
    std::optional<ReadNote> read = read_note(path, group.id, table_rows);
    if (!read) {
        note_ = Note::unreadable;
        return;
    }
    note_ = read->regular_only ? Note::regular_only : Note::sound;
    scores_ = std::move(read->scores);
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
    case Note::regular_only:
        return north_south_of(scores_of_board(scores_, board), false) ==
               north_south_of(scores_of_board(now, board), true);
    }
    return false;
}

BoardScores PointsGiven::after_live_scoring(int board, const FieldScores& now) const
{
    BoardScores scores = scores_of_board(now, board);
    if (vouch_for(board, now))
        return scores;
    std::erase_if(scores, [](const auto& row) { return row.second.needs_a_run(); });
    if (note_ == Note::sound) {
        for (const auto& row : scores_of_board(scores_, board))
            if (row.second.needs_a_run())
                scores.insert(row);
    }
    return scores;
}

bool PointsGiven::gave_points_to(const ResultRow& row) const
{
    if (note_ == Note::absent)
        return scored_;
    if (note_ != Note::sound)
        return false;
    const BoardScores noted = scores_of_board(scores_, row.board);
    const auto [first, last] = noted.equal_range(std::pair(row.section, row.id));
    return std::any_of(first, last, [&](const auto& entry) { return entry.second == NotedScore::of(row); });
}

void withhold_points_not_given(const DataFolder& data, int db_id, const std::vector<TurnierRow>& groups,
                               const std::shared_ptr<xbase::TableFile>& scores)
{
    xbase::Table<ResultRow> results(scores);
    for (const TurnierRow& group : groups) {
        if (group.t_form == Form::teams)
            continue;
        const Sections field = field_of(group);
        const FieldScores now = scores_of(results.rows(), field);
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
        if (!scores)
            continue;
        const auto rows = xbase::Table<ResultRow>(scores).rows();
        const Sections field = field_of(group);
        std::set<int> with_points;
        for (const ResultRow& row : rows)
            if (field.contains(row.section) && (row.mps_ns != 0 || row.mps_ew != 0 || row.mps_s != 0 || row.mps_w != 0))
                with_points.insert(row.board);
        FieldScores given = scores_of(rows, field);
        std::erase_if(given, [&](const auto& board) { return !with_points.contains(board.first); });
        write_note(given, group.id, path);
    }
}

} // namespace kovelmar
