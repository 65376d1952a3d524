/*
 * Turns a tournament, its ranking and its board results into two SQL statements and writes them to
 * the club's upload file. Each builder lists its values in the order of its column list, so the
 * two have to change together. An unscored group gets the second statement as a bare head without
 * rows.
 */
#include "ssconv/makeexport.h"

#include "core/failure.h"
#include "results/common/upload_file.h"
#include "tournament/group.h"

namespace kovelmar::ssconv {
namespace {

using namespace results;

constexpr char board_columns[] = "datum board ns ow punkte p_ns p_ow turnierid ns_ew contract result leadcard";

QString ranking_statement(const TurnierRow& turnier, const std::vector<ErgebnisRow>& ranking)
{
    std::vector<SqlRow> rows;
    for (const ErgebnisRow& line : ranking) {
        // The column name1 receives paar and the column paar receives paarnr; only the position
        // links a value to its column.
        rows.push_back({turnier.datum, line.paar, line.paarnr, SqlValue::decimal(line.prozent, 5, 1), line.platz,
                        line.cps, turnier.id, line.dbv_nr_s1, line.dbv_nr_s2});
    }
    return statement("iir", column_list("datum name1 paar prozent platz cps turnierid") + ",dbv1,dbv2", rows);
}

QString boards_statement(const TurnierRow& turnier, const std::vector<ResultRow>& results)
{
    std::vector<SqlRow> rows;
    for (const ResultRow& result : results) {
        if (result.board <= 0)
            continue;
        SqlRow& row = rows.emplace_back(SqlRow{turnier.datum, result.board});
        // result_values() has to supply everything after datum and board, in the order of
        // board_columns.
        std::ranges::copy(result_values(result, turnier.id), std::back_inserter(row));
    }
    return statement("iib", column_list(board_columns), rows);
}

} // namespace

void makeexport(const Group& group, const std::vector<ErgebnisRow>& ranking)
{
    const TurnierRow turnier = group.row();
    const bool is_scored = turnier.maxmps != 0;
    QStringList lines = opening_lines(UploadSubject(turnier), TournamentColumns::converted);
    lines << ranking_statement(turnier, ranking)
          << (is_scored ? boards_statement(turnier, group.results())
                        : statement_head("iib", column_list(board_columns)));
    if (!write_upload_file(group.club(), lines))
        throw Failure("Kann Datei nicht erstellen");
    // Comes after the writing, so a group with maxmps 0 leaves a file behind as well as a failure.
    if (!is_scored)
        throw Failure("Fehler: maxmps=0");
}

} // namespace kovelmar::ssconv
