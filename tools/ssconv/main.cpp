/*
 * Command line front end that converts movement files or result files into a data folder. The
 * options are turned into one Conversion, which then serves for every result file of the call.
 * Wrong options end the run before any file is read, while a file that fails is reported and the
 * next one still gets its turn. The exit code is a success only if nothing failed.
 */
#include "core/formats.h"
#include "core/player_groups.h"
#include "scratch/scratch_club.h"
#include "ssconv/conversion.h"
#include "ssconv/movement_import.h"
#include "tournament/pairs/gen_move.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace kovelmar::ssconv {
namespace {

constexpr int most_of_two_digits = 99;
constexpr int highest_pair = 999;

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        "Brings the files of another scoring program into the data folder. Kovelmar must not be running.\n\n"
        "  movements FOLDER  converts the movement files in and below FOLDER into the table h2\n"
        "  results PATH      makes a scored pairs tournament, and export.sql, of a result file\n"
        "                    or of each .txt file of a folder");
    parser.addHelpOption();
    parser.addPositionalArgument("command", "movements or results");
    parser.addPositionalArgument("path", "What to convert.");
    // Only the data folder and the missing pair have defaults. An absent number of tables, rounds
    // or boards reads as empty text, which number_option() rejects, so these three are required
    // for results.
    parser.addOptions({
        {"data", "The data folder, if not Kovelmar's own.", "folder", platform::data_folder_location()},
        {"source", "movements: the letter of a source. May be repeated.", "name=letter"},
        {"skip-source", "movements: a source to leave out. May be repeated.", "name"},
        {"movement", "results: Mitchell, or the letter of a Howell.", "name"},
        {"tables", "results: the number of tables.", "n"},
        {"rounds", "results: the number of rounds.", "n"},
        {"boards", "results: the boards per round.", "n"},
        {"scramble", "results: the scramble round of a Mitchell; 0 for none.", "round"},
        {"sit-out", "results: the number of the missing pair.", "pair", "0"},
        {"date", "results: the day, if not the first date in the file's head.", "d.m.y"},
        {"players", "results: the player group, if not that of the settings.", "group"},
        {"corrections", "results: lines of part of a name, tab, member number (-1 for none).", "file"},
        {"upload", "results: send each tournament to the club's web site."},
    });
}

// Both limits are allowed values. A missing option, text that is no number and a number out of
// range all give the same Failure: with a lowest of 2, "--tables 1" is refused just like "--tables
// x".
int number_option(const QCommandLineParser& parser, const QString& name, int lowest, int highest = most_of_two_digits)
{
    const std::optional<int> number = parse_integer(parser.value(name));
    if (!number || *number < lowest || *number > highest)
        throw Failure(QString("--%1 braucht eine Zahl von %2 bis %3.").arg(name).arg(lowest).arg(highest));
    return *number;
}

Sources sources_of(const QCommandLineParser& parser)
{
    Sources sources;
    sources.skipped << parser.values("skip-source");
    for (const QString& source : parser.values("source")) {
        // Exactly one character must follow the first "=". "name=K" passes; "name=KL" leaves two
        // characters and "name" none. If a name is repeated, its last letter counts.
        if (source.section('=', 1).size() != 1)
            throw Failure("--source braucht einen Namen, \"=\" und einen Buchstaben.");
        sources.letters[source.section('=', 0, 0)] = source.right(1);
    }
    return sources;
}

TurnierRow head_of(const QCommandLineParser& parser, const Club& club)
{
    TurnierRow head;
    head.movement = is_mitchell(parser.value("movement")) ? "Mitchell" : parser.value("movement");
    if (head.movement.isEmpty())
        throw Failure("--movement fehlt.");
    head.runden = number_option(parser, "rounds", 1);
    head.bpr = number_option(parser, "boards", 1);
    head.aussetzp = number_option(parser, "sit-out", 0, highest_pair);
    // The limit is the number of rounds, which must therefore be read first. An absent option
    // stays marked as not set, and convert_results() refuses that for a Mitchell.
    head.scram_nach = parser.isSet("scramble") ? number_option(parser, "scramble", 0, head.runden) : scramble_not_set;
    // Without the option the date stays invalid, which makes convert_results() take the one from
    // the file. Only a date that was given but cannot be read is an error.
    head.datum = parse_date(parser.value("date")).value_or(QDate());
    if (parser.isSet("date") && !head.datum.isValid())
        throw Failure("--date braucht ein Datum wie 24.12.2025.");
    head.spielertab = parser.isSet("players") ? parser.value("players") : club.basics().spielertab;
    if (parser.isSet("players") && !has_player_group(club.data(), head.spielertab))
        throw Failure("Die Spielergruppe " + head.spielertab + " gibt es nicht.");
    return head;
}

Conversion conversion_of(const QCommandLineParser& parser, Club& club)
{
    const TurnierRow head = head_of(parser, club);
    // The numbers come from the player group chosen in head_of(); corrections are loaded on top of
    // them.
    MemberNumbers members(open_player_group(club.data(), head.spielertab)->rows().to_vector());
    if (parser.isSet("corrections"))
        members.load_corrections(parser.value("corrections"));
    return {head, number_option(parser, "tables", 2), members, parser.isSet("upload")};
}

QStringList result_files(const QString& path)
{
    // A path that is no folder is passed on unchecked, so a missing file shows up as a failed
    // conversion. Folders are read in order of name and without their subfolders.
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList paths;
    for (const QFileInfo& file : QDir(path).entryInfoList({"*.txt"}, QDir::Files, QDir::Name))
        paths << file.filePath();
    if (paths.isEmpty())
        throw Failure("Im Ordner " + path + " liegt keine Ergebnisdatei.");
    return paths;
}

/// False, after a line on the error output, when `work` fails.
bool succeeds(Dialogs& dialogs, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        dialogs.tell(error.what());
    } catch (const FatalStop& stop) {
        // FatalStop carries its text in a field rather than in what(), so it has a handler of its
        // own.
        dialogs.tell(stop.message);
    }
    return false;
}

bool run(const QCommandLineParser& parser, const QString& command, const QString& path)
{
    tools::UnattendedDialogs dialogs;
    const SystemClock clock;
    Club club(QDir(parser.value("data")).absolutePath(), platform::program_folder(), dialogs, clock,
              [](const QString&) {});
    if (!start_up(club))
        return false;
    if (command == "movements")
        return succeeds(dialogs, [&] { import_movements(club.data(), path, sources_of(parser)); });

    int failed_files = 0;
    const auto convert_all = [&] {
        const Conversion conversion = conversion_of(parser, club);
        // The options are read once, under the outer succeeds(), so a mistake in them is reported
        // once. Each file has its own inner call: if two of five fail, the other three are still
        // converted and the run counts as failed.
        for (const QString& file : result_files(path))
            failed_files += !succeeds(dialogs, [&] { convert_results(club, file, conversion); });
    };
    return succeeds(dialogs, convert_all) && failed_files == 0;
}

} // namespace
} // namespace kovelmar::ssconv

int main(int argc, char** argv)
{
    const QCoreApplication qt(argc, argv);
    QCommandLineParser parser;
    kovelmar::ssconv::describe(parser);
    parser.process(qt);
    const QStringList words = parser.positionalArguments();
    // showHelp() ends the program, so below this line both words exist and the command is one of
    // the two.
    if (words.size() != 2 || (words[0] != "movements" && words[0] != "results"))
        parser.showHelp(EXIT_FAILURE);
    return kovelmar::ssconv::run(parser, words[0], words[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
