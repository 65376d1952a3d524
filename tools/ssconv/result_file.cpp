/*
 * Reads a result file from top to bottom and maps its scores and pair numbers to table rows. The
 * head is searched for a date up to the line "1", which is already the first board; then come the
 * results by board and last the names with their pair numbers. Each step leaves the first line of
 * the next one untaken, so their order is fixed. Pair numbers from both parts go through the same
 * conversion against the first round, which lets the final check compare them.
 */
#include "ssconv/result_file.h"

#include "core/formats.h"
#include "engine/scoring/contract.h"
#include "engine/scoring/field_scoring.h"
#include "ssconv/member_numbers.h"
#include "ssconv/source_file.h"

#include <QRegularExpression>

#include <algorithm>

namespace kovelmar::ssconv {
namespace {

// A line of up to three characters is a board number, since three numbers with two tabs take at
// least five.
constexpr int shortest_result_line = 4;
constexpr int lowest_code = 1000;
constexpr int highest_code = 9999;
constexpr int code_not_played = 5555;
constexpr int lowest_score = -999;

QString artificial_score(int percent)
{
    return percent == 60 ? average_plus : percent == 40 ? average_minus : QString::number(percent);
}

/// `score` is a tenth of North-South's, or a code of two percentages.
void set_score(ResultRow& row, int score)
{
    row.scoregrupp = score < lowest_code ? standard_score_group : artificial_score_group;
    if (score < lowest_code) {
        row.resval_ns = 10 * score;
        row.resval_ew = -row.resval_ns;
    } else if (score == code_not_played) {
        // This code has to be tried before the percentages, which would split it into 55 and 55.
        row.rem_ns = row.rem_ew = own_average;
        row.contract = not_played;
    } else {
        // 6040 becomes the remark "60-40", with average plus for North-South and average minus for
        // East-West. The place of the hyphen relies on four digits, which the range check in
        // read_results() ensures.
        row.remarks = QString::number(score).insert(2, '-');
        row.rem_ns = artificial_score(score / 100);
        row.rem_ew = artificial_score(score % 100);
    }
}

class Reader {
public:
    Reader(const QString& path, const Movement& db_move, const MemberNumbers& members) : file_(path), members_(members)
    {
        std::ranges::copy_if(db_move, std::back_inserter(first_round_),
                             [](const MovementRow& row) { return row.runde == 1; });
    }

    ResultFile read()
    {
        read_head();
        read_results();
        read_names();
        require_names_for_results();
        return content_;
    }

private:
    void read_head()
    {
        static const QRegularExpression date(R"(\b\d{1,2}\.\d{1,2}\.\d{2,4}\b)");
        while (file_.peek() != "1") {
            // At the end peek() goes on giving empty lines, so without this check the loop would
            // never finish.
            if (file_.at_end())
                file_.fail("Die Zeile \"1\", mit der die Ergebnisse beginnen, fehlt.");
            const QString line = file_.take();
            // Asks for a valid date, not just a first match, so a date that cannot be parsed does
            // not stop the search.
            if (!content_.datum.isValid())
                content_.datum = parse_date(date.match(line).captured()).value_or(QDate());
        }
    }

    void read_results()
    {
        // Carries the board from its own line to the results below it. The round restarts with
        // each board, while id counts on through the file.
        ResultRow common{.section = 1, .status = ResultRow::status_done};
        while (file_.has_more() && !file_.peek().front().isLetter()) {
            if (file_.take().size() < shortest_result_line) {
                common.board = file_.numbers(1)[0];
                common.round = 0;
                continue;
            }
            const std::vector<int> numbers = file_.numbers(3);
            if (numbers[1] < lowest_score || numbers[1] > highest_code)
                file_.fail("Dieses Ergebnis gibt es nicht.");
            ++common.id;
            ++common.round;
            ResultRow& row = content_.results.emplace_back(common);
            row.pairns = pair_number(numbers[0]);
            row.pairew = pair_number(numbers[2]);
            set_score(row, numbers[1]);
            result_lines_.push_back(file_.line_number());
        }
    }

    void read_names()
    {
        const auto names_go_on = [this] { return file_.has_more() && !file_.peek().contains("Satz"); };
        while (names_go_on()) {
            const QString names = file_.take();
            // A line with nothing after it, or with "Satz" next, has no pair number to go with it
            // and is dropped.
            if (!names_go_on())
                break;
            file_.take();
            // Split before tidying, because tidy_name() turns "/" into a hyphen: "Hans Meier-Eva
            // Klein/Gross" gives "Hans Meier" and "Eva Klein-Gross".
            add_pair(tidy_name(names.section('-', 0, 0)), tidy_name(names.section('-', 1)),
                     pair_number(file_.numbers(1)[0]));
        }
    }

    void add_pair(const QString& name1, const QString& name2, int number)
    {
        if (has_pair(number))
            file_.fail(QString("Das Paar %1 steht zweimal in der Datei.").arg(number));
        // The number comes from pair_number(), which returns only numbers that seat_of() finds, so
        // the pointer is not null.
        const MovementRow& seat = *seat_of(number);
        content_.teilnehm.push_back({.id = static_cast<int>(content_.teilnehm.size()) + 1,
                                     .name1 = name1,
                                     .name2 = name2,
                                     .t_nummer = seat.tischnr,
                                     .ns = seat.ns == number,
                                     .p_nummer = number,
                                     .dbv_nr_s1 = members_.of(name1),
                                     .dbv_nr_s2 = members_.of(name2),
                                     .gruppe = "A"});
    }

    void require_names_for_results() const
    {
        for (const ResultRow& row : content_.results) {
            for (const int pair : {row.pairns, row.pairew}) {
                // A pair may lack names if its result was not played. The line was stored when the
                // result was read, at the index id - 1.
                if (!has_pair(pair) && row.contract != not_played)
                    file_.fail_at(result_lines_[row.id - 1], QString("Zum Paar %1 fehlen die Namen.").arg(pair));
            }
        }
    }

    bool has_pair(int number) const { return std::ranges::count(content_.teilnehm, number, &TeilnehmRow::p_nummer); }

    const MovementRow* seat_of(qint64 pair) const
    {
        const auto found = std::ranges::find_if(
            first_round_, [pair](const MovementRow& row) { return row.ns == pair || row.ew == pair; });
        return found == first_round_.end() ? nullptr : &*found;
    }

    /// The file may number the East-West pairs of a Mitchell on after the North-South pairs. Any number may stand in
    /// the file, so this is counted wide enough for all of them.
    int pair_number(int in_file) const
    {
        // With eight tables in the first round, 9 becomes east_west_offset + 1. This is the second
        // choice: a number that the first round has as it stands is kept.
        const qint64 numbered_apart = qint64{in_file} + east_west_offset - std::ssize(first_round_);
        if (!seat_of(in_file) && !seat_of(numbered_apart))
            file_.fail(QString("Das Paar %1 kommt im Movement nicht vor.").arg(in_file));
        return seat_of(in_file) ? in_file : static_cast<int>(numbered_apart);
    }

    SourceFile file_;
    const MemberNumbers& members_;
    Movement first_round_;
    ResultFile content_;
    std::vector<int> result_lines_;
};

} // namespace

ResultFile get_res(const QString& path, const Movement& db_move, const MemberNumbers& members)
{
    return Reader(path, db_move, members).read();
}

} // namespace kovelmar::ssconv
