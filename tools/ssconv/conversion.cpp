/*
 * Turns a result file of another program into a scored tournament in the club's data. The movement
 * is generated first, because the file is read against it; then the tables are written, the
 * tournament is opened and scored, and the export is made from the ranking. The upload, if wanted,
 * comes last, as it sends the file that the export step leaves in the data folder. Failures travel
 * up as exceptions.
 */
#include "ssconv/conversion.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/http/upload.h"
#include "results/common/upload_file.h"
#include "ssconv/makeexport.h"
#include "ssconv/result_file.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/tournament.h"

#include <cstdio>

namespace kovelmar::ssconv {
namespace {

Movement movement_of(Club& club, const Conversion& conversion)
{
    const TurnierRow& head = conversion.head;
    // A scramble round of 0 is a valid answer, so a value of its own marks one that was never
    // given. Only a Mitchell insists on it.
    if (is_mitchell(head.movement) && head.scram_nach == scramble_not_set)
        throw Failure("scramble runde fehlt");
    const auto working = gen_move(club, head, conversion.tables);
    if (!working)
        throw Failure("Ungültiges Movement");
    return working->db_move;
}

/// Returns the new tournament's key.
int add_tournament(DataFolder& data, TurnierRow row, const ResultFile& file)
{
    row.id = row.zumturnier = next_turnier_id(data);
    row.durchgang = 1;
    row.gruppe = "A";
    row.cp_faktor = 1;
    // Counts players, not pairs: 14 entrant rows give 28.
    row.teilnehmer = 2 * static_cast<int>(file.teilnehm.size());
    row.scram_nach = std::max(row.scram_nach, 0);
    // The file does not say when, but without an end the tournament would count as unfinished.
    row.start_zeit = row.end_zeit = format_time_with_seconds(QTime(0, 0));

    // The row comes last, so that the list never shows a tournament that cannot be opened.
    xbase::Table<ResultRow> results(xbase::TableFile::create(data.turniere() + score_table_name(row.id) + ".dbf",
                                                             ResultRow::schema_for(row.t_form)));
    results.append_all(file.results);
    results.sync();
    const auto teilnehm = data.create<TeilnehmRow>(data.turniere(), entrants_table_name(row.id));
    teilnehm->append_all(file.teilnehm);
    teilnehm->sync();
    data.turnier().append(row);
    data.sync();
    return row.id;
}

std::vector<ErgebnisRow> score(Group& group)
{
    // Where the lines are ranked apart, East-West is scored first but its rows are put behind the
    // others. A line without a ranking adds no rows.
    std::vector<ErgebnisRow> east_west;
    if (ranks_lines_apart(group.row()))
        east_west = startscoren(group, Side::east_west).value_or(east_west);
    auto ranking = startscoren(group).value_or(std::vector<ErgebnisRow>());
    ranking.insert(ranking.end(), east_west.begin(), east_west.end());
    return ranking;
}

void upload(const Club& club, int turnierid)
{
    const BasicsRow& basics = club.basics();
    const UploadAnswer answer = Uploader{}.send_results({basics.domain, basics.uploadname, basics.uploadpw},
                                                        club.data().datapath() + results::upload_file_name, turnierid);
    if (!answer.succeeded)
        throw Failure("Fehler, Debugmeldung:\n" + answer.postresult);
}

} // namespace

void convert_results(Club& club, const QString& path, const Conversion& conversion)
{
    // Reading the file and settling its date come before add_tournament(), so a file that fails at
    // either leaves the data untouched.
    const ResultFile file = get_res(path, movement_of(club, conversion), conversion.members);
    TurnierRow row = conversion.head;
    if (!row.datum.isValid())
        row.datum = file.datum;
    if (!row.datum.isValid())
        throw Failure(path + ": Der Kopf der Datei nennt kein Datum. Geben Sie es mit --date an.");

    const auto report = [&](const QString& text) { std::printf("%s: %s\n", qPrintable(path), qPrintable(text)); };
    // Only a pairs tournament on the same day counts. Skipping is no failure: the method reports
    // it and returns normally, so a folder can be converted again after new files arrive.
    if (club.data().turnier().find(
            [&](const TurnierRow& other) { return other.t_form == Form::pairs && other.datum == row.datum; }))
        return report("übersprungen, am " + format_date(row.datum) + " gibt es schon ein Paarturnier");

    const auto tournament = Tournament::open(club, add_tournament(club.data(), row, file));
    report(QString("Turnier %1").arg(tournament->zumturnier()));
    Group& group = tournament->first_group();
    makeexport(group, score(group));
    if (conversion.upload)
        upload(club, group.turnierid());
}

} // namespace kovelmar::ssconv
