/*
 * Walks a folder tree, turns the text files into rows and collects them in one table that is
 * synced after the last file. A file starts with two lines that are passed over, then gives
 * tables, rounds and source in that order, then the seatings. The source decides whether the file
 * is used and which letter its movement gets. A skipped source or a movement already in the
 * library adds no rows, whereas a malformed file ends the whole import.
 */
#include "ssconv/movement_import.h"

#include "core/data_folder.h"
#include "core/failure.h"
#include "core/formats.h"
#include "core/movement_library.h"
#include "core/tables/movement_rows.h"
#include "ssconv/source_file.h"

#include <QDir>

#include <cstdio>

namespace kovelmar::ssconv {
namespace {

QStringList movement_files(const QDir& folder)
{
    constexpr QDir::Filters all = QDir::Hidden | QDir::NoDotAndDotDot;
    QStringList paths;
    // Links to folders are left out, so a link back to a parent cannot make the recursion endless.
    for (const QString& name : folder.entryList(all | QDir::Dirs | QDir::NoSymLinks, QDir::Name))
        paths << movement_files(folder.filePath(name));
    for (const QString& name : folder.entryList(all | QDir::Files | QDir::System, QDir::Name)) {
        if (name.endsWith("txt") && name != "Mo0.txt")
            paths << folder.filePath(name);
    }
    return paths;
}

std::vector<HowellRow> rows_of(SourceFile& file, HowellRow row)
{
    std::vector<HowellRow> rows;
    while (file.has_more()) {
        // The number of a "Satz" line holds for the rows below it until the next such line,
        // because row keeps it between passes.
        if (const QString line = file.take(); line.contains("Satz", Qt::CaseInsensitive)) {
            row.boardsatz = leading_integer(line);
            continue;
        }
        const std::vector<int> numbers = file.numbers(4);
        row.ns = numbers[0];
        row.ew = numbers[1];
        row.runde = numbers[2];
        row.tischnr = numbers[3];
        rows.push_back(row);
    }
    return rows;
}

std::vector<HowellRow> convert(const MovementLibrary& library, const QString& path, const Sources& sources)
{
    SourceFile file(path);
    const auto head_line = [&](const char* word, const char* complaint) {
        const QString line = file.take();
        if (!line.contains(word, Qt::CaseInsensitive))
            throw Failure(complaint + path + QString(", Zeile %1").arg(file.line_number()));
        return line;
    };
    file.take();
    file.take();
    const int tische = leading_integer(head_line("tische", "Keintisch "));
    const int runden = leading_integer(head_line("runden", "Kein runde "));
    const QString source = head_line("quelle", "Keine quelle ").section('\t', 0, 0).trimmed();
    if (sources.skipped.contains(source, Qt::CaseInsensitive))
        return {};

    // "Australien" becomes "U"; a source without an entry stands for itself and is cut to its
    // first character.
    const QString typ = sources.letters.value(source, source).left(1);
    if (library.contains({Form::pairs, tische, runden, typ})) {
        std::printf("schon da: %d %d%s\n", tische, runden, qPrintable(typ));
        return {};
    }
    return rows_of(file, {.tische = tische, .runden = runden, .typ = typ});
}

} // namespace

void import_movements(DataFolder& data, const QString& root, const Sources& sources)
{
    // A missing folder lists as empty, so without this check a mistyped root would pass for one
    // without files.
    if (!QDir(root).exists())
        throw Failure("Den Ordner " + root + " gibt es nicht.");
    const auto h2 = data.create<HowellRow>(data.datapath(), "h2");
    for (const QString& path : movement_files(root))
        h2->append_all(convert(MovementLibrary(data), path, sources));
    h2->sync();
    std::printf("h2.dbf: %zu Zeilen\n", h2->rows().size());
}

} // namespace kovelmar::ssconv
