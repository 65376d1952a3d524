#include "core/encoders.h"
#include "core/failure.h"
#include "core/update/release_files.h"
#include "devices/hub/protocol.h"
#include "devices/hub/statement.h"
#include "engine/deals/deal_file.h"
#include "engine/movements/mitchell.h"
#include "fuzz/target.h"
#include "settings/member_list.h"
#include "ssconv/member_numbers.h"
#include "ssconv/result_file.h"

namespace kovelmar::fuzz {
namespace {

void use_deals(const DealFileContent& content)
{
    const auto* deals = std::get_if<std::vector<BoardDeal>>(&content);
    if (!deals)
        return;
    for (const BoardDeal& deal : *deals) {
        deal2array(deal.deal);
        is_valid_deal(deal.deal);
    }
    save_pbn(*deals, "Turnier");
}

QByteArray pbn_seed()
{
    return "% PBN 1.0\r\n{ Kommentar }\r\n[Board \"1\"]\r\n"
           "[Deal \"E:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432\"]\r\n";
}

QByteArray acl_seed()
{
    constexpr int record_size = 772;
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
    return "Nr;Name\r\n4711;\"Berg; von\";Hans;Dr.;1;Herr;;;E\r\n";
}

void read_hub(const QByteArray& bytes)
{
    hub::is_probe_answer(bytes);
    hub::loggable(bytes);
    for (const QString& statement : hub::read_burst(bytes).statements.value_or(QStringList()))
        hub::parse_statement(statement);
}

QByteArray hub_seed()
{
    return "2 networks found\r\n1: Club (-60)*\r\n2: Gast (-70)\r\n"
           "KV##update res_a set resval_ns=-420, contract='4 P', falsch=.T. where id=7##"
           "update teilnehm set name1='Alt' where id=2WS AP-Mode IP=10.0.0.1#";
}

void read_update_list(const QByteArray& bytes)
{
    for (const QString& line : update::filled_lines(bytes)) {
        if (const auto file = update::parse_listed_file(line))
            update::is_safe_name(file->name);
    }
}

QByteArray update_list_seed()
{
    return "kovelmar.exe\t2024-12-31 19:30:00\t123456\r\nhilfe\\start.html\t2024-01-02 08:00\t12\r\n";
}

void convert_results(const QByteArray& bytes)
{
    ssconv::MemberNumbers members({{.name = "Berg, Prof. Dr. Hans von", .dbv_nr = 11}});
    // The same bytes as a file of corrections, which are looked up for every name of the results.
    try {
        members.load_corrections(scratch_file("corrections.txt", bytes));
    } catch (const Failure&) {
    }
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

} // namespace

std::vector<Target> text_targets()
{
    return {
        {"pbn", [](const QByteArray& bytes) { use_deals(import_pbn(bytes)); }, pbn_seed},
        {"acl", [](const QByteArray& bytes) { use_deals(import_acl(bytes)); }, acl_seed},
        {"members", read_members, members_seed},
        {"hub", read_hub, hub_seed},
        {"update", read_update_list, update_list_seed},
        {"converter", convert_results, results_seed},
    };
}

} // namespace kovelmar::fuzz
