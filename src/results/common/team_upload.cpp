/*
 * Turns a ranked team group into the lines of its upload file: the opening lines, one statement
 * with a tuple per team, one with a tuple per score row, and the deals. A row is a list of
 * SqlValue matched to its column list by position alone, so a value and its column name have to be
 * added, moved or removed together. One UploadSubject made from the group feeds both the opening
 * and the deal lines, which keeps them on the same tournament id.
 */
#include "results/common/team_upload.h"

namespace kovelmar::results {
namespace {

// Five characters at most, decimals giving way first: 123.456 would need six with two decimals and
// goes out as 123.5.
SqlValue victory_points(double points)
{
    return SqlValue::decimal(points, 5, 2);
}

QString standings_statement(const TurnierRow& group, std::span<const UploadedTeam> teams)
{
    std::vector<SqlRow> rows;
    for (const UploadedTeam& team : teams) {
        // The reference holds only until the next emplace_back may move the rows, so the tuple is
        // completed within the same pass.
        SqlRow& row = rows.emplace_back(
            SqlRow{group.id, team.team_nr, group.datum, victory_points(team.punkte), team.platz, team.cps, team.names});
        row.insert(row.end(), team.dbv.begin(), team.dbv.end());
    }
    // column_list puts its names in backquotes; the four dbv columns are appended as plain text
    // and match the member numbers inserted last.
    return statement("iir", column_list("turnierid team_nr datum punkte platz cps spieler") + ",dbv1,dbv2,dbv3,dbv4",
                     rows);
}

// A score row becomes one tuple of 26 values: four in front, nine for the _h table, nine for the
// _v table and four at the end.
QString boards_statement(const TurnierRow& group, std::span<const TeamScoreRow> scores)
{
    constexpr int lead_width = 3;
    std::vector<SqlRow> rows;
    for (const TeamScoreRow& score : scores) {
        SqlRow& row = rows.emplace_back(SqlRow{group.datum, score.board, score.runde, score.rueckru});
        row.insert(row.end(), {score.home_ns, score.visit_ew, score.tisch_h, score.ns_ew_h, score.contract_h,
                               score.result_h, score.resval_h, score.imps_h, victory_points(score.spielp_h)});
        row.insert(row.end(), {score.home_ew, score.visit_ns, score.tisch_v, score.ns_ew_v, score.contract_v,
                               score.result_v, score.resval_v, score.imps_v, victory_points(score.spielp_v)});
        row.insert(row.end(), {score.sandkasten, group.id, SqlValue::padded(score.lc_h, lead_width),
                               SqlValue::padded(score.lc_v, lead_width)});
    }
    return statement("iib",
                     column_list("datum board runde rueckru "
                                 "home_ns visit_ew tisch_h ns_ew_h contract_h result_h resval_h imps_h spielp_h "
                                 "home_ew visit_ns tisch_v ns_ew_v contract_v result_v resval_v imps_v spielp_v "
                                 "sandkasten turnierid lc_h lc_v"),
                     rows);
}

} // namespace

QStringList team_upload_lines(const DataFolder& data, const TurnierRow& group, std::span<const UploadedTeam> teams,
                              std::span<const TeamScoreRow> scores)
{
    // Made without a line, so the last of the seven header lines is empty for a team group.
    const UploadSubject subject(group);
    return opening_lines(subject) << standings_statement(group, teams) << boards_statement(group, scores)
                                  << deal_lines(data, subject);
}

} // namespace kovelmar::results
