/*
 * Builds the lines of SQL that carry a ranking, its board results and its deals to the server, and
 * writes them to one file. The subject is made first, because its id and date go into the rows of
 * both the ranking and the boards. Values meet their columns by position alone, so a column list
 * and the rows built for it have to change together.
 */
#include "results/pairs/pairs_upload.h"

#include "core/club.h"
#include "results/common/upload_file.h"
#include "results/pairs/selection.h"
#include "tournament/tournament.h"

namespace kovelmar::results {
namespace {

/// The server knows an overall result by the negative id of its first session, and by session 0.
UploadSubject subject_of(Group& group, const ShownResult& shown)
{
    UploadSubject subject(group.row(), shown.linie());
    const Group* first = group.tournament().first_session().group(group.leader().section());
    // The id comes from the first session's group in the leader's section, so it is the same from
    // whichever session the result is sent. With 41 as that id, the overall result goes out as
    // turnierid -41 and durchgang 0.
    if (shown.ges_ergeb && first) {
        subject.turnierid = -first->turnierid();
        subject.durchgang = 0;
    }
    return subject;
}

QString ranking_statement(const UploadSubject& subject, const ShownResult& shown)
{
    Ranking lines = shown.foremost();
    // `foremost` holds only the line in view, so the North-South ranking is appended while
    // East-West is shown, and both lines get into the file.
    if (!shown.ges_ergeb && shown.line == Side::east_west)
        lines.insert(lines.end(), shown.cu_erg_ns.begin(), shown.cu_erg_ns.end());

    std::vector<SqlRow> rows;
    for (const ErgebnisRow& line : lines) {
        rows.push_back({subject.turnier.datum, line.paar, line.paarnr, SqlValue::decimal(line.punkte, 6, 1),
                        SqlValue::decimal(line.prozent, 5, 1), line.platz, line.cps, subject.turnierid, line.dbv_nr_s1,
                        line.dbv_nr_s2, shown.ges_ergeb ? subject.turnier.gruppe : line.gruppe});
    }
    return statement("iir", column_list("datum name1 paar mps prozent platz cps turnierid dbv1 dbv2 gruppe"), rows);
}

QString board_columns(Form form)
{
    const QString common = "datum board runde ns ow punkte p_ns p_ow turnierid ns_ew contract result leadcard ";
    return column_list(common + (form == Form::individual ? "n s e w" : "gruppe"));
}

QString boards_statement(const UploadSubject& subject, const std::vector<ResultRow>& results)
{
    const Form form = subject.turnier.t_form;
    std::vector<SqlRow> rows;
    for (const ResultRow& result : results) {
        if (result.board <= 0)
            continue;
        SqlRow& row = rows.emplace_back(SqlRow{subject.turnier.datum, result.board, result.round});
        // Fills the columns from ns to leadcard, so `result_values` has to keep the order of
        // `board_columns`.
        std::ranges::copy(result_values(result, subject.turnierid), std::back_inserter(row));
        if (form == Form::individual)
            row.insert(row.end(), {result.n, result.s, result.e, result.w});
        else
            row.emplace_back(letter_of(result.section));
    }
    return statement("iib", board_columns(form), rows);
}

} // namespace

bool write_pairs_upload(Group& group, const ShownResult& shown)
{
    Club& club = group.club();
    const UploadSubject subject = subject_of(group, shown);
    QStringList lines = opening_lines(subject) << ranking_statement(subject, shown);
    // Without a maximum the file ends in a bare statement head instead of board rows and deals.
    // The message comes only once that file is written, but the answer is false either way.
    if (subject.turnier.maxmps == 0) {
        if (write_upload_file(club, lines << statement_head("iib", board_columns(subject.turnier.t_form))))
            club.dialogs().tell("Fehler: maxmps=0");
        return false;
    }
    lines << boards_statement(subject, group.field_results()) << deal_lines(club.data(), subject);
    return write_upload_file(club, lines);
}

} // namespace kovelmar::results
