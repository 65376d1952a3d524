/*
 * Fills the federation's spreadsheet form from a club-point list. fillexcel checks the number of
 * players, finds the template, asks for a target and only then has the cells computed and written.
 * The cells are plain sheet, row, column and value entries: a summary first, then two columns for
 * each tournament. Both parts walk `db_cps` in the same order from the same first row, so a player
 * stands in the same row on each sheet. Shared places are found by counting the different holders
 * of a place within one list.
 */
#include "results/year/federation_form.h"

#include "core/club.h"
#include "core/formats.h"
#include "engine/comparison.h"
#include "platform/file.h"
#include "tournament/pairs/gen_move.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace kovelmar::results {
namespace {

using Cells = std::vector<platform::SpreadsheetCell>;

constexpr int first_player_row = 9;
// Starting at row 9, 192 players reach down to row 200. fillexcel tests this limit before any cell
// is made; federation_form_cells does not test it itself.
constexpr std::size_t most_players = 192;
constexpr int tournaments_per_sheet = 10;

// A team event gives "T" whatever its movement. Otherwise a movement beginning with "M" that does
// not scramble has two winners and gives "M", and the rest give "H". Such a movement with 9 rounds
// and the id 412 becomes "M9_412".
QString code_of(const TurnierRow& tournament)
{
    const bool two_winners = begins_with(tournament.movement, "M") && !scrambles(tournament.scram_nach);
    const char* letter = tournament.t_form == Form::teams ? "T" : two_winners ? "M" : "H";
    return QString("%1%2_%3").arg(letter).arg(tournament.runden).arg(tournament.id);
}

QString field_of(const TurnierRow& tournament)
{
    // Adding 2 before the whole-number division rounds a quarter of the entrants to the nearest
    // number, halves upwards: 25 gives 27 / 4 = 6, and 26 gives 28 / 4 = 7. With the group "A" and
    // session 2 the text is "A7 D2".
    const QString group = tournament.gruppe + QString::number((tournament.teilnehmer + 2) / 4);
    return tournament.durchgang > 1 ? QString("%1 D%2").arg(group).arg(tournament.durchgang) : group;
}

/// Who holds a record's place, within which list: the entrant its member played in, or where he is no entrant of the
/// field, the member with the partner that his record names.
struct Holder {
    int list = 0;
    std::variant<PlaceHolder, std::pair<int, int>> who;

    // The ordering lets std::set drop equal holders, so that partners with the same holder count
    // once.
    auto operator<=>(const Holder&) const = default;
};

/// The list of a member who is neither an entrant of the field nor placed by an overall list, as where the session is
/// gone: all such are in this list.
constexpr int list_of_absentees = -1;

// An entrant of the field is looked up first, as it already stands for the whole pair or team.
// Otherwise the smaller number goes first in the pair, so the records of 812 with 455 and of 455
// with 812 both give (455, 812). A negative partner number counts as 0.
Holder holder_of(const ClubpunkteRow& record, const PlaceHolders& holders)
{
    if (const auto entrant = holders.entrants.find(record.dbv_nr); entrant != holders.entrants.end())
        return {entrant->second.list, entrant->second};
    const auto overall = holders.overall_lists.find(record.dbv_nr);
    const int partner = std::max(record.partner_nr, 0);
    return {overall == holders.overall_lists.end() ? list_of_absentees : overall->second,
            std::pair(std::min(record.dbv_nr, partner), std::max(record.dbv_nr, partner))};
}

/// "3./4." for a member whose pair, player or team shares the third place with another of its list, and the bare place
/// for one that holds it alone. The two lines of a Mitchell ranked apart are two lists, each with its own winner, and
/// so is each overall result booked under the row beside its session's ranking.
std::variant<QString, double> place_of(const ClubpunkteRow& record, const std::vector<ClubpunkteRow>& all,
                                       const PlaceHolders& holders)
{
    // Only holders in the record's own list are counted, so equal places in two lists do not look
    // like a tie.
    const int list = holder_of(record, holders).list;
    std::set<Holder> level;
    for (const ClubpunkteRow& other : all) {
        const Holder holder = holder_of(other, holders);
        if (other.platz == record.platz && holder.list == list)
            level.insert(holder);
    }
    // A place held alone is returned as a number, so that the cell holds a figure and not text.
    if (level.size() <= 1)
        return static_cast<double>(record.platz);
    QStringList places;
    // The stored place is the first of those shared: three holders at place 5 give "5./6./7.".
    for (int place = record.platz; place < record.platz + std::ssize(level); ++place)
        places << QString("%1.").arg(place);
    return places.join('/');
}

void add_summary(Cells& cells, const Club& club, const ClubPointList& list)
{
    const QString sheet = "Abrechnung";
    cells.insert(cells.end(), {{sheet, 1, 3, club.basics().club.trimmed()},
                               {sheet, 2, 3, static_cast<double>(club.basics().clubnummer)},
                               {sheet, 3, 3, format_date(club.clock().today())},
                               {sheet, 4, 3, format_date(list.period.mindatum)},
                               {sheet, 5, 3, format_date(list.period.maxdatum)}});
    for (int row = first_player_row; const ClubPointLine& line : list.db_cps) {
        const qsizetype comma = line.name.indexOf(',');
        // Splits "Surname, First" at the comma into columns 3 and 4. Without a comma the index is
        // -1: max() turns it into 0, which leaves column 3 empty, and mid(0) puts the whole name
        // into column 4. left(-1) would have returned the whole name as well.
        cells.insert(cells.end(), {{sheet, row, 2, static_cast<double>(line.dbv_nr)},
                                   {sheet, row, 3, line.name.left(std::max<qsizetype>(comma, 0)).trimmed()},
                                   {sheet, row, 4, line.name.mid(comma + 1).trimmed()},
                                   {sheet, row, 5, static_cast<double>(line.summe)}});
        ++row;
    }
}

void add_tournament(Cells& cells, DataFolder& data, const ClubPointList& list, int position)
{
    const TurnierRow& tournament = list.cu_ids[position];
    // Ten tournaments fill the odd columns 5 to 23 of a sheet, each with the points in the column
    // to its right. Position 12 comes to "Liste 2", column 5 + 2 * 2 = 9.
    const QString sheet = QString("Liste %1").arg(position / tournaments_per_sheet + 1);
    const int column = 5 + 2 * (position % tournaments_per_sheet);
    cells.insert(cells.end(), {{sheet, 4, column, format_date(tournament.datum)},
                               {sheet, 5, column, code_of(tournament)},
                               {sheet, 6, column, field_of(tournament)},
                               {sheet, 7, column, format_number(tournament.cp_faktor) + "-fach"}});

    std::vector<ClubpunkteRow> records;
    std::ranges::copy_if(list.records, std::back_inserter(records),
                         [&](const ClubpunkteRow& record) { return record.turnier_id == tournament.id; });
    // Fetched once per tournament, as place_of needs it for each player with points.
    const PlaceHolders holders = place_holders(data, tournament);
    for (int row = first_player_row; const ClubPointLine& line : list.db_cps) {
        const auto record = std::ranges::find(records, line.dbv_nr, &ClubpunkteRow::dbv_nr);
        // Players without points get no cells here, but their records stay in `records` and still
        // count when place_of looks for shared places.
        if (record != records.end() && record->cps > 0) {
            // Team standings number their places without sharing any.
            const auto place = tournament.t_form == Form::teams ? static_cast<double>(record->platz)
                                                                : place_of(*record, records, holders);
            cells.push_back({sheet, row, column, place});
            cells.push_back({sheet, row, column + 1, static_cast<double>(record->cps)});
        }
        // The row moves on for players without an entry too, which keeps the rows in line with the
        // summary sheet.
        ++row;
    }
}

std::optional<QString> find_template(Club& club)
{
    const QString folder = club.data().datapath();
    // The template may be spelled in capitals on a file system that tells case apart.
    const QString path = platform::path_ignoring_case(folder + "dbvcp.xls");
    if (QFile::exists(path))
        return path;

    club.dialogs().tell("Die Excel-Tabelle 'CP_Verwaltung_Vorlage' des DBV muss unter dem Namen 'dbvcp.xls'\n"
                        "in das Verzeichnis '" +
                        QDir::toNativeSeparators(folder) + "' kopiert werden.");
    const auto chosen = club.dialogs().choose_file_to_open({.title = "Öffnen", .filter = "XLS (*.xls *.XLS)"});
    // The test covers the whole path, folder names included. Any other choice ends the export
    // without a further message.
    if (!chosen || !chosen->contains("CP_Verwaltung", Qt::CaseInsensitive))
        return std::nullopt;
    // The chosen file is copied under the expected name, so the next export finds it without
    // asking.
    platform::write_file_atomically(path, platform::read_file(*chosen));
    return path;
}

std::optional<QString> ask_for_target(Club& club, const Period& period)
{
    const QString name = QString("dbvcp_%1-%2.XLS").arg(format_date(period.mindatum), format_date(period.maxdatum));
    const auto chosen = club.dialogs().choose_file_to_save(
        {.title = "CP-Datei:", .proposal = club.data().datapath() + name, .filter = "XLS (*.xls *.XLS)"});
    if (!chosen)
        return std::nullopt;
    const QFileInfo file(*chosen);
    // Only the file name is put into lower case; the folder keeps its spelling, which matters
    // where case counts.
    return file.dir().filePath(file.fileName().toLower());
}

std::optional<QString> complaint(const platform::SpreadsheetResult& result)
{
    using enum platform::SpreadsheetOutcome;
    switch (result.outcome) {
    case saved:
        return std::nullopt;
    case no_application:
        return "Das Tabellenprogramm (Excel oder LibreOffice) lässt sich nicht starten.";
    case template_unreadable:
        return "Die Vorlage 'dbvcp.xls' lässt sich nicht öffnen.";
    case sheet_missing:
        return QString("In der Vorlage 'dbvcp.xls' fehlt das Blatt '%1'.").arg(result.missing_sheet);
    case not_saved:
        // Leaves the switch for the general message at the end, which also serves as the return
        // for a value that no case names.
        break;
    }
    return "Die CP-Datei lässt sich nicht speichern.";
}

} // namespace

Cells federation_form_cells(Club& club, const ClubPointList& list)
{
    Cells cells;
    add_summary(cells, club, list);
    for (int position = 0; position < std::ssize(list.cu_ids); ++position)
        add_tournament(cells, club.data(), list, position);
    return cells;
}

void fillexcel(Club& club, const ClubPointList& list)
{
    Dialogs& dialogs = club.dialogs();
    if (list.db_cps.size() > most_players) {
        dialogs.tell(
            QString("Das Formular fasst höchstens %1 Spieler, die Liste hat %2. Bitte wählen Sie einen kürzeren "
                    "Zeitraum oder 'Nur CP-Sammler'.")
                .arg(most_players)
                .arg(list.db_cps.size()),
            Icon::warning);
        return;
    }
    const std::optional<QString> form = find_template(club);
    // The target is asked for only once there is a form, so a target that is set implies that
    // `form` is set too.
    const std::optional<QString> target = form ? ask_for_target(club, list.period) : std::nullopt;
    if (!target)
        return;
    // Comparing QFileInfo objects compares the files they refer to, so another spelling of the
    // same path is caught as well.
    if (QFileInfo(*target) == QFileInfo(*form)) {
        dialogs.tell("Die Vorlage 'dbvcp.xls' darf nicht überschrieben werden.", Icon::warning);
        return;
    }

    // The notice lives only inside this function object, so it has gone before a complaint is
    // shown.
    const platform::SpreadsheetResult result = [&] {
        const ProgressNotice progress(dialogs, "Das Formular wird ausgefüllt …");
        return platform::fill_spreadsheet(*form, federation_form_cells(club, list), *target);
    }();
    if (const std::optional<QString> text = complaint(result))
        dialogs.tell(*text, Icon::warning);
}

} // namespace kovelmar::results
