/*
 * Turns board and summary rows into the values of a printed report. match_list() makes one entry
 * per row and calls half_values() twice for it, once per half, so both halves go through the same
 * formatting.
 */
#include "play/teams/match_list.h"

#include "core/formats.h"
#include "tournament/teams/halves.h"

#include <algorithm>

namespace kovelmar::play {
namespace {

print::Values half_values(const TeamScoreRow& row, Half half, const TeamNames& teammembers)
{
    const HalfFields& fields = fields_of(half);
    // Points on either side mark the row as scored. With 10 and 10 points, 0 imps prints as "0";
    // with 0 and 0 points, the same 0 imps is left blank.
    const bool is_scored = row.spielp_h + row.spielp_v > 0;
    const auto unless_zero = [](int number) { return number == 0 ? QString() : QString::number(number); };
    return {{"team", row.*fields.north_south},
            {"names", names_of(teammembers, row.*fields.north_south)},
            {"played", QStringList{row.*fields.contract, row.*fields.ns_ew, row.*fields.result}.join(' ').trimmed()},
            {"score", unless_zero(row.*fields.resval)},
            {"imps", is_scored ? QString::number(row.*fields.imps) : unless_zero(row.*fields.imps)},
            {"spielp", is_scored ? format_number(row.*fields.spielp, 2) : QString()}};
}

} // namespace

print::Report match_list(std::span<const TeamScoreRow> rows, const TeamNames& teammembers, const QString& e_titel)
{
    print::Rows lines;
    for (const TeamScoreRow& row : rows) {
        lines << print::Values{
            {"summary", row.is_summary()},
            {"runde", row.sandkasten ? QString("%1/%2").arg(row.runde).arg(row.rueckru) : QString::number(row.runde)},
            {"boards", row.is_summary() ? row.boards : QString::number(row.board)},
            {"home", half_values(row, Half::home, teammembers)},
            {"visit", half_values(row, Half::visiting, teammembers)}};
    }
    // One row that is not a summary is enough to set "single". For empty rows all_of() is true, so
    // "single" is false.
    return {"ergebnist2",
            {{"e_titel", e_titel}, {"single", !std::ranges::all_of(rows, &TeamScoreRow::is_summary)}, {"rows", lines}}};
}

} // namespace kovelmar::play
