/*
 * Plays an evening in one club, copies its data folder and opens the copy in a second club, which
 * must find the same title, player and ranking. Environment variables can redirect the sending and
 * the receiving folder, so the two halves may belong to different computers.
 */
#include "core/tables/spieler.h"
#include "support/pairs_event.h"
#include "support/test_club.h"
#include "tournament/pairs/startscoren.h"

#include <QDirIterator>

namespace kovelmar::test {
namespace {

// The euro sign and the Š below are in Windows-1252 but not in Latin-1, so a mix-up of the two
// would show.
const QString title = "Frühjahrs-Cup für 5 €";
const QString player = "Größler-Šimek, Jörg";

void copy_folder(const QDir& from, const QDir& to)
{
    for (QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo copy(to.filePath(from.relativeFilePath(files.next())));
        // Each system has its own kind of Bridgemate database.
        if (copy.suffix() != "bws") {
            // QFile::copy does not overwrite, so the target must not hold these files yet.
            ASSERT_TRUE(copy.dir().mkpath(".") && QFile::copy(files.filePath(), copy.filePath()));
        }
    }
}

QStringList ranking_lines(const std::optional<std::vector<ErgebnisRow>>& ranking)
{
    QStringList lines;
    for (const ErgebnisRow& row : ranking.value())
        lines << row.paar;
    return lines;
}

/// Returns the ranking of the evening that was played.
QStringList play_and_send(const QString& destination)
{
    TestClub sender;
    auto tournament = start_tournament(sender.club());
    Group& group = tournament->first_group();
    group.change([](TurnierRow& row) { row.t_name = title; });
    group.session().teilnehm().change(group.entrants().front(), [](TeilnehmRow& line) { line.name1 = player; });
    tournament->spieler().append({.name = player, .dbv_nr = 4711});
    play_all_boards(group);
    const QStringList ranking = ranking_lines(startscoren(group));
    // The tournament goes before its club, and the tables are closed before they are copied.
    tournament.reset();
    sender.stop();
    copy_folder(sender.datapath(), destination);
    return ranking;
}

// scripts/test-windows sets the two variables so that each system receives what the other has sent.
TEST(Exchange, ADataFolderOpensOnAnotherComputer)
{
    const QTemporaryDir stick;
    // Without the variables, the receiver reads what was just sent, by way of the temporary
    // folder.
    const QString sent = qEnvironmentVariable("KOVELMAR_SEND_TO", stick.path());
    const QStringList ranking = play_and_send(sent);
    ASSERT_TRUE(ranking.first().contains("Größler-Šimek"));

    // Started later, so that its data folder is not filled before the copy arrives.
    TestClub receiver(TestClub::Start::later);
    copy_folder(qEnvironmentVariable("KOVELMAR_RECEIVE_FROM", sent), receiver.datapath());
    ASSERT_TRUE(receiver.start());
    const auto tournament = Tournament::open(receiver.club(), 1);
    ASSERT_TRUE(tournament);
    Group& group = tournament->first_group();
    EXPECT_EQ(group.row().t_name, title);
    EXPECT_TRUE(tournament->spieler().find([](const SpielerRow& row) { return row.name == player; }));
    // The stored ranking is read first, before scoring anew could replace it.
    EXPECT_EQ(ranking_lines(stored_ranking(group)), ranking);
    EXPECT_EQ(ranking_lines(startscoren(group)), ranking);
}

} // namespace
} // namespace kovelmar::test
