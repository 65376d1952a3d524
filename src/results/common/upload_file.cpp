/*
 * Builds the parts of the upload file and writes it. A value is quoted or formatted once, when its
 * SqlValue is made; from there on statement only joins the texts with commas and brackets.
 * opening_lines has to come first in a file, as it starts with the header, and deal_lines adds the
 * deals and analyses stored under the same tournament id. write_upload_file then joins the
 * collected lines and stores them under one fixed name.
 */
#include "results/common/upload_file.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/tables/deals.h"
#include "core/tables/poscon.h"
#include "core/tables/results.h"
#include "engine/deals/deal.h"
#include "results/common/text_files.h"

#include <algorithm>

namespace kovelmar::results {
namespace {

/// The server puts its own id of the tournament in this one's place.
constexpr int server_id = 999'999;

// The second line tells the two kinds of file apart: the tournament id for an upload, the word
// delete for a delete request. The other six lines are built the same way for both.
QStringList header(const QString& second_line, const UploadSubject& subject)
{
    const TurnierRow& turnier = subject.turnier;
    return {export_version,
            second_line,
            QString::number(static_cast<int>(turnier.t_form)),
            turnier.datum.toString(Qt::ISODate),
            turnier.gruppe,
            QString::number(subject.durchgang),
            subject.linie};
}

/// The server counts by the wall clock of Central Europe, whatever the season.
SqlValue server_seconds(const QDateTime& moment)
{
    constexpr int seconds_per_day = 24 * 60 * 60;
    // A moment that is not set goes out as 0.
    if (!moment.isValid())
        return 0;
    // Counts from 01:00 on 1 January 1970, which is midnight UTC on a clock one hour ahead. 2
    // January 1970, 00:30 gives 86400 - 1800 = 84600. daysTo returns 64 bits, so the product does
    // not overflow an int.
    const qint64 seconds =
        QDate(1970, 1, 1).daysTo(moment.date()) * seconds_per_day + QTime(1, 0).secsTo(moment.time());
    // Moments before that start are raised to 0. The count takes the way through whole because
    // SqlValue's own number constructor holds only an int.
    return SqlValue::whole(static_cast<double>(std::max<qint64>(seconds, 0)));
}

QString tournament_statement(const UploadSubject& subject, TournamentColumns set)
{
    constexpr int time_width = 8;
    const TurnierRow& turnier = subject.turnier;
    QString columns = "turnierid t_form datum start_zeit end_zeit teilnehmer runden leiter durchgang zumturnier maxmps "
                      "cp_faktor bridgemate t_name gruppe";
    // Fifteen values for the fifteen names above, in the same order. The branches below append to
    // both lists, again in step.
    SqlRow row{subject.turnierid,
               static_cast<int>(turnier.t_form),
               turnier.datum,
               SqlValue::padded(turnier.start_zeit, time_width),
               SqlValue::padded(turnier.end_zeit, time_width),
               turnier.teilnehmer,
               turnier.runden,
               turnier.leiter,
               subject.durchgang,
               turnier.zumturnier,
               turnier.maxmps,
               SqlValue::whole(turnier.cp_faktor),
               turnier.bridgemate,
               turnier.t_name,
               turnier.gruppe};
    // A converted tournament gets its line whatever its form, and leaves before the columns that
    // it does not know.
    if (set == TournamentColumns::converted) {
        row.emplace_back(subject.linie);
        return statement("iit", column_list(columns + " linie"), {row});
    }
    // The statement of a team group names neither column, so its tuple is two values shorter than
    // that of a pairs or individual group.
    if (turnier.t_form != Form::teams) {
        columns += " linie dbl_boards";
        row.insert(row.end(), {subject.linie, turnier.dbl_boards});
    }
    row.insert(row.end(), {server_seconds(turnier.visi_from), server_seconds(turnier.visi_until)});
    return statement("iit", column_list(columns + " visi_from visi_until"), {row});
}

SqlRow analysis_row(const PosconRow& analysis)
{
    constexpr int bestcon_width = 4;
    constexpr int bdefcon_width = 8;
    // The analyses go out without a column list, so the place of each value is all that tells what
    // it is: the tricks must stay between the board and the best contract, and the id must stay
    // last.
    SqlRow row{SqlValue::null(), analysis.board};
    for (const auto& of_declarer : analysis.tricks)
        row.insert(row.end(), of_declarer.begin(), of_declarer.end());
    row.insert(row.end(), {SqlValue::padded(analysis.bestplayer, 1), SqlValue::padded(analysis.bestcon, bestcon_width),
                           analysis.bestscoren, SqlValue::padded(analysis.bdefplayer, 1),
                           SqlValue::padded(analysis.bdefcon, bdefcon_width), analysis.bdefscore, server_id});
    return row;
}

} // namespace

SqlValue SqlValue::padded(const QString& text, int width)
{
    // Padding comes before escaping, so the width counts the characters of the text and not the
    // added ones: a'b in width 4 becomes 'a''b '. A longer text is not cut. Line breaks turn into
    // blanks because a statement has to stay on one line of the file.
    QString quoted = text.leftJustified(width);
    quoted.replace('\\', "\\\\").replace('\'', "''").replace('\r', ' ').replace('\n', ' ');
    return {Verbatim{}, '\'' + quoted + '\''};
}

SqlValue SqlValue::whole(double number)
{
    return {Verbatim{}, format_number_with_point(number, 0)};
}

SqlValue SqlValue::decimal(double number, int width, int decimals)
{
    return {Verbatim{}, fitted_number(number, width, decimals, DecimalMark::point)};
}

QString column_list(const QString& names)
{
    // The names must be parted by exactly one blank; a second one would yield an empty name in
    // backquotes.
    return '`' + names.split(' ').join("`,`") + '`';
}

QString statement_head(const QString& code, const QString& columns)
{
    return code + (columns.isEmpty() ? QString() : " (" + columns + ')') + " values ";
}

QString statement(const QString& code, const QString& columns, const std::vector<SqlRow>& rows)
{
    QStringList tuples;
    for (const SqlRow& row : rows) {
        QStringList values;
        for (const SqlValue& value : row)
            values << value.text();
        tuples << '(' + values.join(',') + ')';
    }
    // Rows (1,null) and (2,3) come out as one statement: the head, then (1,null),(2,3) and a
    // semicolon.
    return statement_head(code, columns) + tuples.join(',') + ';';
}

QStringList opening_lines(const UploadSubject& subject, TournamentColumns set)
{
    return header(QString::number(subject.turnierid), subject) << tournament_statement(subject, set);
}

SqlRow result_values(const ResultRow& result, int turnierid)
{
    // The score is held at ten times what is sent: 4200 goes out as 420. Matchpoints have four
    // characters, so 99.5 keeps its decimal and 123.4 becomes 123.
    return {result.pairns,
            result.pairew,
            SqlValue::whole(result.resval_ns / 10.0),
            SqlValue::decimal(result.mps_ns, 4, 1),
            SqlValue::decimal(result.mps_ew, 4, 1),
            turnierid,
            result.ns_ew,
            result.contract,
            result.result,
            result.leadcard};
}

QStringList deal_lines(const DataFolder& data, const UploadSubject& subject)
{
    // A team group's deals are sent just as the table holds them; those of the other forms pass
    // through with_english_cards first.
    const bool as_stored = subject.turnier.t_form == Form::teams;
    std::vector<SqlRow> deals;
    for (const DealRow& row : data.deals().rows()) {
        if (row.turnierid == subject.turnierid)
            deals.push_back({server_id, row.board, as_stored ? row.deal : with_english_cards(row.deal)});
    }
    std::vector<SqlRow> analyses;
    for (const PosconRow& row : data.poscon().rows()) {
        if (row.turnierid == subject.turnierid)
            analyses.push_back(analysis_row(row));
    }

    QStringList lines;
    // Without rows, statement would still give a head and a semicolon, so a kind with no rows gets
    // no line at all.
    if (!deals.empty())
        lines << statement("iid", {}, deals);
    if (!analyses.empty())
        lines << statement("iip", {}, analyses);
    return lines;
}

QStringList delete_request(const UploadSubject& subject)
{
    return header("delete", subject);
}

bool write_upload_file(Club& club, const QStringList& lines)
{
    // The name is fixed, so an export or a delete request replaces the file that the one before it
    // left in the data folder.
    return write_text_file(club, upload_file_name, joined_lines(lines)).has_value();
}

bool confirm_incomplete_export(Club& club)
{
    return club.dialogs().ask("Achtung! Es fehlen noch Ergebnisse. Trotzdem exportieren?");
}

} // namespace kovelmar::results
