/*
 * Supplies the fuzz targets for deal files, member lists, the hub's messages, update lists, and
 * the converter's results and movements. Each reader hands the bytes to the program's parser and
 * then uses what comes out, since a harmless parse can still yield values that break a later step.
 * Results are mostly dropped: a run fails by crashing, by an exception that is not expected here,
 * or by a path that leaves its folder. Files that the converter needs are written to the scratch
 * folder first.
 */
#include "core/data_folder.h"
#include "core/encoders.h"
#include "core/failure.h"
#include "core/tables/movement_rows.h"
#include "core/update/release_files.h"
#include "devices/hub/protocol.h"
#include "devices/hub/statement.h"
#include "engine/deals/deal_file.h"
#include "engine/movements/mitchell.h"
#include "fuzz/target.h"
#include "scratch/scratch_club.h"
#include "settings/member_list.h"
#include "ssconv/member_numbers.h"
#include "ssconv/movement_import.h"
#include "ssconv/result_file.h"
#include "xbase/error.h"

#include <QDir>

namespace kovelmar::fuzz {
namespace {

// The content is a variant, and an input that gave no deals ends here.
void use_deals(const DealFileContent& content)
{
    const auto* deals = std::get_if<std::vector<BoardDeal>>(&content);
    if (!deals)
        return;
    // The conversion comes before the check and does not depend on it, so it has to cope with
    // deals that is_valid_deal() would turn down.
    for (const BoardDeal& deal : *deals) {
        deal2array(deal.deal);
        is_valid_deal(deal.deal);
    }
    save_pbn(*deals, "Turnier");
}

QByteArray pbn_seed()
{
    // The four hands have 13 cards each and together make up the whole pack, so the seed is a
    // complete deal.
    return "% PBN 1.0\r\n{ Kommentar }\r\n[Board \"1\"]\r\n"
           "[Deal \"E:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432\"]\r\n";
}

QByteArray acl_seed()
{
    constexpr int record_size = 772;
    // One record: 14 characters of text, then 758 filler bytes up to the full 772.
    return QByteArray("  Board 1     ").leftJustified(record_size, '\x11');
}

void read_members(const QByteArray& bytes)
{
    // Split as the player groups' import splits it.
    for (const QString& line : decode_text(bytes).replace('\r', '\n').split('\n', Qt::SkipEmptyParts))
        settings::parse_member(line);
}

QByteArray members_seed()
{
    // The second line has a semicolon within quotes, which must not split the field, and two empty
    // fields near its end.
    return "Nr;Name\r\n4711;\"Berg; von\";Hans;Dr.;1;Herr;;;E\r\n";
}

void read_hub(const QByteArray& bytes)
{
    // Three readers get the same bytes independently of each other. A burst without statements
    // counts as an empty list.
    hub::is_probe_answer(bytes);
    hub::loggable(bytes);
    for (const QString& statement : hub::read_burst(bytes).statements.value_or(QStringList()))
        hub::parse_statement(statement);
}

QByteArray hub_seed()
{
    // The last statement runs straight into the text after it, without the ## that parts the two
    // statements.
    return "2 networks found\r\n1: Club (-60)*\r\n2: Gast (-70)\r\n"
           "KV##update res_a set resval_ns=-420, contract='4 P', falsch=.T. where id=7##"
           "update teilnehm set name1='Alt' where id=2WS AP-Mode IP=10.0.0.1#";
}

/// A listed name that passes the check must not lead the download or its copy out of our folders.
void require_inside(const QString& path, const QString& folder)
{
    // cleanPath() resolves ".." in the text alone, so "programm/../x" is judged as "x", by where
    // it leads and not by how it begins.
    if (!QDir::cleanPath(path).startsWith(folder))
        qFatal("%s leaves %s", qPrintable(path), qPrintable(folder));
}

void read_update_list(const QByteArray& bytes)
{
    static const update::Places places{.datapath = scratch_path("daten/"), .startpath = scratch_path("programm/")};
    for (const QString& line : update::filled_lines(bytes)) {
        const auto file = update::parse_listed_file(line);
        if (!file || !update::is_safe_name(file->name))
            continue;
        require_inside(places.download_path(file->name), places.downloads());
        const QString copy = places.local_copy(file->name);
        // Names under "daten\" and the updater itself belong in the data folder, everything else
        // in the program folder. The seed's "hilfe\start.html" therefore has to stay within
        // startpath.
        const bool is_ours = file->name.startsWith("daten\\") || file->name == update::updater_name;
        require_inside(copy, is_ours ? places.datapath : places.startpath);
    }
}

QByteArray update_list_seed()
{
    // Name, time and size are parted by tabs, and the time comes once with seconds and once
    // without.
    return "kovelmar.exe\t2024-12-31 19:30:00\t123456\r\nhilfe\\start.html\t2024-01-02 08:00\t12\r\n";
}

void convert_results(const QByteArray& bytes)
{
    // Made anew for each input, so corrections from one run do not reach the next.
    ssconv::MemberNumbers members({{.name = "Berg, Prof. Dr. Hans von", .dbv_nr = 11}});
    // The same bytes as a file of corrections, which are looked up for every name of the results.
    try {
        members.load_corrections(scratch_file("corrections.txt", bytes));
    } catch (const Failure&) {
    }
    // Runs even when the corrections were refused, so bytes that are no list of corrections still
    // reach the results' reader.
    try {
        ssconv::get_res(scratch_file("event.txt", bytes), mitchell({.tische = 3, .runden = 3, .first_ew = 4}), members);
    } catch (const Failure&) {
    }
}

QByteArray results_seed()
{
    // The head may hold anything, so the correction in front of it is read by both.
    return "Lutz\t77\nPaarturnier vom 3.2.2009\n1\n1\t42\t4\n2\t-5\t6\n3\t340\t5\n2\n1\t6040\t4\n2\t5555\t6\n3\t11\t5\n"
           "Prof.Dr.Hans von Berg-Fr.Eva Lutz/Ott\n1\nH.Udo Alt-Ida Alt\n2\nA A-B B\n3\nC C-D D\n4\nE E-F F\n5\n"
           "G G-I I\n6\n1. Satz\n";
}

/// Reads a movement file into "h2" of a data folder whose library knows one Howell and stays in memory.
void import_movements(const QByteArray& bytes)
{
    // Set up once and used by every run, so an import may meet what an earlier one left. The
    // dialogs are static as well, and made first, because the folder is given them and lives until
    // the process ends.
    static DataFolder& data = []() -> DataFolder& {
        static tools::UnattendedDialogs dialogs;
        static DataFolder folder(scratch_path("daten"), scratch_path("programm"), dialogs);
        using xbase::Table;
        folder.global.howell = std::make_shared<Table<HowellRow>>(Table<HowellRow>::in_memory());
        folder.global.howell->append(
            {.tische = 2, .runden = 3, .typ = "A", .runde = 1, .tischnr = 1, .ns = 1, .ew = 2});
        folder.global.indimove = std::make_shared<Table<IndimoveRow>>(Table<IndimoveRow>::in_memory());
        folder.global.t_moves = std::make_shared<Table<TeamMoveRow>>(Table<TeamMoveRow>::in_memory());
        QDir().mkpath(scratch_path("daten"));
        // The file below can only be written once this folder exists.
        QDir().mkpath(scratch_path("movements"));
        return folder;
    }();
    scratch_file("movements/howell.txt", bytes);
    try {
        ssconv::import_movements(data, scratch_path("movements"), {});
    } catch (const Failure&) {
    } catch (const xbase::Error&) { // the converter names it, as a number too wide for the table
    }
}

QByteArray movements_seed()
{
    // Five rounds are announced but two sets follow. Each set seats all six pairs once, at three
    // tables.
    return "Howell\nfür 6 Paare\n3 Tische\n5 Runden\nBerlin\tQuelle\n1. Satz\n1\t2\t1\t1\n3\t4\t1\t2\n5\t6\t1\t3\n"
           "2. Satz\n2\t5\t2\t1\n4\t1\t2\t2\n6\t3\t2\t3\n";
}

} // namespace

std::vector<Target> text_targets()
{
    // The deal importers return their content, so a lambda passes it on to use_deals(); the other
    // readers fit the pointer as they are.
    return {
        {"pbn", [](const QByteArray& bytes) { use_deals(import_pbn(bytes)); }, pbn_seed},
        {"acl", [](const QByteArray& bytes) { use_deals(import_acl(bytes)); }, acl_seed},
        {"members", read_members, members_seed},
        {"hub", read_hub, hub_seed},
        {"update", read_update_list, update_list_seed},
        {"converter", convert_results, results_seed},
        {"movements", import_movements, movements_seed},
    };
}

} // namespace kovelmar::fuzz
