/*
 * Publishes a session's ranking and boards as two HTML pages and puts the ranking on the clipboard
 * as tabbed text. The text of each page is built completely before it is handed over for writing.
 * Page and clipboard share the cells of a ranking line, so a new column has to be added to both
 * headers. The boards page opens a new table whenever the board number changes, and so depends on
 * the order of its rows.
 */
#include "results/pairs/web_pages.h"

#include "core/club.h"
#include "core/formats.h"
#include "engine/suit_symbols.h"
#include "results/common/html.h"
#include "results/common/text_files.h"
#include "tournament/session.h"

#include <QDir>

namespace kovelmar::results {
namespace {

QString entrant_header(const TurnierRow& turnier)
{
    return turnier.t_form == Form::individual ? "Spieler" : "Paar";
}

QString heading(const TurnierRow& turnier)
{
    return "Ergebnisse vom " + format_date(turnier.datum);
}

// `after_names` lets the clipboard text add a tab behind the names, while the page leaves it
// empty.
QStringList ranking_cells(const ErgebnisRow& line, const QString& after_names = {})
{
    const auto figure = [](double value) { return fitted_number(value, 5, 1, DecimalMark::comma); };
    return {QString::number(line.platz), line.paar.trimmed() + after_names, figure(line.prozent), figure(line.punkte),
            QString::number(line.cps)};
}

QString ranking_page(const TurnierRow& turnier, const Ranking& ranking)
{
    QStringList lines = html_page_start(heading(turnier), "#idboards td{ padding-left:10px;}");
    lines << "<table>"
          << "<tr>" + html_cells({"Platz", entrant_header(turnier), "Prozent", "MPunkte", "CPs"}) + "</tr>";
    for (const ErgebnisRow& line : ranking)
        lines += {"<tr>", html_cells(ranking_cells(line)), "</tr>"};
    return joined_lines(lines << html_page_end);
}

QString clipboard_text(const TurnierRow& turnier, const Ranking& ranking)
{
    // Long names already reach the next column. A name of 20 characters is followed by two tabs,
    // one added here and one from the join, while a name of 32 gets only the latter.
    constexpr int shortest_with_one_tab = 32;
    QStringList lines{heading(turnier), "", "Platz\t" + entrant_header(turnier) + "\t\t\t\t\tProzent\tMPs\tCPs"};
    for (const ErgebnisRow& line : ranking)
        lines << ranking_cells(line, line.paar.trimmed().size() < shortest_with_one_tab ? "\t" : "").join('\t');
    return joined_lines(lines);
}

// Board 2 gives "NS", board 3 "OW", board 4 "Alle" and board 1 "Keiner".
QString vulnerability(int board)
{
    if (is_vulnerable(board, Side::north_south))
        return is_vulnerable(board, Side::east_west) ? "Alle" : "NS";
    return is_vulnerable(board, Side::east_west) ? "OW" : "Keiner";
}

// Leaves its table open for the rows that follow; `boards_page` closes it. The spans of 6, 4 and 3
// add up to the 13 columns named below them, which `board_row` must fill in the same order.
QStringList board_head(int board)
{
    const auto title = [](int columns, const QString& text) {
        return QString("<td colspan='%1'><b>%2</b></td>").arg(columns).arg(text);
    };
    return {"<table id=idboards style='border-collapse:collapse;'>",
            "<tr style='background-color:#bbbbbb;'>",
            title(6, "Boardnummer: " + QString::number(board)),
            title(4, "Teiler: " + seat_letter(dealer(board))),
            title(3, "Gefahr: " + vulnerability(board)),
            "</tr>",
            "<tr>",
            html_cells({"Bo.", "Rd.", "NS", "Mps", "OW", "Mps", "Sco ns", "Sco ow", "", "", "AS", "Kontr.", "Erg."}),
            "</tr>"};
}

QString contract_cell(const QString& contract)
{
    // The cell is made first and the symbols are replaced in it afterwards, so the styled spans do
    // not pass through `html_cell`. A replacement holds the symbol only as a number, so the passes
    // for the other suits find nothing in it to replace.
    QString cell = html_cell(with_suit_symbols(contract));
    for (const Strain suit : all_suits) {
        cell.replace(suit_symbol(suit), QString(R"(<span style="color:%1; font-size:16pt;">&#%2;</span>)")
                                            .arg(is_red(suit) ? "red" : "black")
                                            .arg(int{suit_symbol(suit).unicode()}));
    }
    return cell;
}

// The table of results serves only to look up field widths.
QStringList board_row(const ResultRow& row, const xbase::Table<ResultRow>& results)
{
    const auto number = [](double value) { return html_cell(format_number(value)); };
    // Only a positive value is printed, so the side that did not score gets an empty cell.
    const auto score = [&](int value) { return value > 0 ? number(value) : html_cell({}); };
    const auto stored = [&](const QString& text, const char* field) {
        // Pads a text with blanks to the width of its database field; a longer text is not cut.
        return text.leftJustified(results.width_of(field));
    };
    return {"<tr>",
            number(row.board),
            number(row.round),
            number(row.pairns),
            number(row.mps_ns),
            number(row.pairew),
            number(row.mps_ew),
            score(row.resval_ns),
            score(row.resval_ew),
            html_cell(stored(row.rem_ns, "rem_ns")),
            html_cell(stored(row.rem_ew, "rem_ew")),
            html_cell(stored(row.ns_ew, "ns_ew")),
            contract_cell(stored(row.contract, "contract")),
            html_cell(stored(row.result, "result")),
            "</tr>"};
}

QString boards_page(Group& group, const RowSelection& selection)
{
    std::vector<ResultRow> rows = selected_rows(group, selection);
    // Penalties follow after all results and are not sorted in. One whose board differs from the
    // row before it therefore starts another table, even if that board has had one already.
    std::ranges::copy(penals(group), std::back_inserter(rows));

    QStringList lines =
        html_page_start("Board-" + heading(group.row()), "#idboards td{ padding-left:10px; text-align:center;}");
    std::optional<int> board;
    for (const ResultRow& row : rows) {
        // Nothing is open before the first row, so nothing is closed there.
        if (board && board != row.board)
            lines << "</table><br /><br />";
        // `exchange` stores the new board and returns the previous one, so the check above must
        // come first. For boards 1, 1, 2 a head is written before the first and the third row.
        if (std::exchange(board, row.board) != row.board)
            lines << board_head(row.board);
        lines << board_row(row, group.session().results());
    }
    return joined_lines(lines << "</table>" << html_page_end);
}

} // namespace

void publish_pages(Group& group, const Ranking& ergebnis_p, const RowSelection& boards)
{
    Club& club = group.club();
    const TurnierRow turnier = group.row();
    const auto ranking_path = write_text_file(club, ranking_page_name, ranking_page(turnier, ergebnis_p));
    // If the ranking cannot be written, clipboard and browser are left alone.
    if (!ranking_path)
        return;
    // Comes before the message, which tells the director that the results are already on the
    // clipboard.
    put_on_clipboard(clipboard_text(turnier, ergebnis_p));
    if (const auto boards_path = write_text_file(club, "boards.html", boards_page(group, boards))) {
        club.dialogs().tell(
            QString("Die Ergebnisse und Boards wurden in den Dateien %1 und %2 gespeichert und stehen auch in der "
                    "Zwischenablage zur Verfügung. (Strg+V)\nAußerdem wird jetzt ein Browserfenster mit den "
                    "Ergebnissen geöffnet.")
                .arg(QDir::toNativeSeparators(*ranking_path), QDir::toNativeSeparators(*boards_path)));
    }
    // Reached even if the boards page could not be written; only the message naming both files is
    // then left out.
    open_in_browser(club.dialogs(), *ranking_path);
}

} // namespace kovelmar::results
