// replay FILE: scores a recorded event in a temporary data folder, as the program would, and prints one line per
// entrant: number, place, percentage and points.

#include "core/formats.h"
#include "engine/movements/movement.h"
#include "engine/scoring/field_scoring.h"
#include "replay/event_file.h"
#include "scratch/scratch_club.h"
#include "tournament/pairs/result_seats.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/tournament.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <map>
#include <set>

namespace kovelmar::replay {
namespace {

/// The file does not tell the rounds, so each board is one.
void describe(const Event& event, TurnierRow& row)
{
    row.t_form = event.form;
    // The event names no movement, so the row gets "Mitchell" when each line is to be ranked alone
    // and "A" when there is a single ranking.
    row.movement = event.two_winners ? "Mitchell" : "A";
    row.scram_nach = 0;
    row.bpr = 1;
    row.wertung = static_cast<int>(event.method);
}

std::vector<TeilnehmRow> entrant_rows(const Event& event)
{
    // The set drops repeats and sorts, so an entrant gets one row however many boards it played.
    // Numbers 12, 3 and 12 become number 3 with id 1 and number 12 with id 2.
    std::set<int> numbers;
    for (const PlayedBoard& played : event.boards) {
        numbers.insert(played.north_south.begin(), played.north_south.end());
        numbers.insert(played.east_west.begin(), played.east_west.end());
    }
    std::vector<TeilnehmRow> rows;
    for (const int number : numbers)
        rows.push_back({.id = static_cast<int>(rows.size()) + 1, .p_nummer = number, .gruppe = "A"});
    return rows;
}

// The recorded entrants go into the seat fields. `pairns` and `pairew` are derived from the table
// alone, which result_rows() makes unique within a board, and the round equals the board to match
// the single board per round in describe().
ResultRow result_row(const PlayedBoard& played, Form form, int id, int table)
{
    ResultRow row{.id = id,
                  .section = 1,
                  .table = table,
                  .round = played.board,
                  .board = played.board,
                  .pairns = table,
                  .pairew = table + east_west_offset,
                  .resval_ns = played.score,
                  .resval_ew = -played.score,
                  .status = ResultRow::status_done,
                  .scoregrupp = played.percentages ? artificial_score_group : standard_score_group};
    for (const ResultSeat& seat : result_seats(form)) {
        const bool is_north_south = side_of(seat.seat) == Side::north_south;
        const std::vector<int>& side = is_north_south ? played.north_south : played.east_west;
        // North and East take the first number of their side, South and West the last. For an
        // individual side of 3 and 7, North is 3 and South 7; a pair has one number, which then
        // fills both seats. Neither list may be empty.
        row.*seat.entrant = seat.seat == Seat::north || seat.seat == Seat::east ? side.front() : side.back();
        if (played.percentages)
            row.*seat.remark =
                QString::number(is_north_south ? played.percentages->front() : played.percentages->back());
    }
    return row;
}

std::vector<ResultRow> result_rows(const Event& event)
{
    // Counts how often each board has come up. The count starts at 0 and is raised before use, so
    // the first result of board 5 sits at table 1 and the second at table 2, both in round 5.
    std::map<int, int> times_played;
    std::vector<ResultRow> rows;
    for (const PlayedBoard& played : event.boards)
        rows.push_back(result_row(played, event.form, static_cast<int>(rows.size()) + 1, ++times_played[played.board]));
    return rows;
}

void print_ranking(Group& group, Side line)
{
    const std::optional<std::vector<ErgebnisRow>> asked = startscoren(group, line);
    if (!asked)
        throw std::runtime_error("the event has too few results for a ranking");
    // The lines as they were stored, where both lines of a Mitchell stand.
    std::vector<ErgebnisRow> ranking = stored_ranking(group).value();
    // `asked` only selects the entrants of this line. The figures printed are those of the stored
    // rows, in their stored order.
    std::erase_if(ranking, [&](const ErgebnisRow& row) {
        return std::ranges::find(*asked, row.paarnr, &ErgebnisRow::paarnr) == asked->end();
    });
    for (const ErgebnisRow& row : ranking)
        std::printf("%d\t%d\t%s\t%s\n", row.paarnr, row.platz, qPrintable(format_number_with_point(row.prozent, 1)),
                    qPrintable(format_number_with_point(row.punkte, 2)));
}

void replay(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // Parsing comes before the scratch club, so a malformed file fails before a data folder is
    // made.
    const Event event = parse_event(QTextStream(&file).readAll());

    tools::ScratchClub scratch;
    const auto tournament = Tournament::create(scratch.club());
    Group& group = tournament->first_group();
    // The group row, the entrants and the results must all be in place before print_ranking()
    // scores the group.
    group.change([&](TurnierRow& row) { describe(event, row); });
    group.session().teilnehm().replace_all(entrant_rows(event));
    group.session().results().append_all(result_rows(event));

    print_ranking(group, Side::north_south);
    if (event.two_winners)
        print_ranking(group, Side::east_west);
}

} // namespace
} // namespace kovelmar::replay

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage: replay FILE\n");
        // Exit code 2 stands for a wrong call and 1 for a replay that failed; reaching the end of
        // main gives 0.
        return 2;
    }
    try {
        kovelmar::replay::replay(arguments[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments[1]), error.what());
        return 1;
    }
}
