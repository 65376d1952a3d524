/*
 * Runs the ssconv program on the data folder of a test club and then looks at what it has left in
 * the tables. The club and the converter cannot use the folder at the same time, so convert() ends
 * the club, runs the program and starts the club again. The tests cover result files, their upload
 * to a local web server, malformed input and the import of movements.
 */
#include "core/player_groups.h"
#include "core/tables/movement_rows.h"
#include "core/tables/spieler.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "support/matchers.h"
#include "support/test_club.h"
#include "support/web_server.h"
#include "tournament/tournament.h"

#include <QDir>

namespace kovelmar::test {
namespace {

using platform::RunOutcome;
using testing::FieldsAre;

// Each board number is followed by its results: north-south pair, score in tens, east-west pair.
// Then come the names, each pair followed by its number. As the hyphen parts the two players, the
// double name is written "Lutz/Ott".
const QByteArray mitchell = "Paarturnier vom 3.2.2009\n"
                            "1\n1\t42\t4\n2\t-5\t6\n3\t340\t5\n"
                            "2\n1\t6040\t4\n2\t5555\t6\n3\t11\t5\n"
                            "Prof.Dr.Hans von Berg-Fr.Eva Lutz/Ott\n1\nH.Udo Alt-Ida Alt\n2\nA A-B B\n3\n"
                            "C C-D D\n4\nE E-F F\n5\nG G-I I\n6\n1. Satz\n";

class Converter : public testing::Test, public TestClub {
protected:
    QString file(const QString& name, QByteArray text)
    {
        const QString path = files.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        // Callers pass plain line feeds; the file gets Windows line ends.
        platform::write_file_atomically(path, text.replace("\n", "\r\n"));
        return path;
    }

    platform::RunResult ssconv(QStringList arguments)
    {
        return platform::run({"ssconv.exe", arguments << "--data" << datapath(), platform::program_folder()},
                             std::chrono::minutes(1));
    }

    /// With the program ended meanwhile.
    platform::RunResult convert(const QStringList& arguments)
    {
        // The converter refuses to work while the club runs. References taken from the club before
        // this call are dangling afterwards.
        stop();
        const platform::RunResult result = ssconv(arguments);
        EXPECT_TRUE(start());
        return result;
    }

    platform::RunResult convert_mitchell(const QByteArray& text, const QStringList& more = {})
    {
        // With three tables, pairs 1 to 3 sit north-south and pairs 4 to 6 east-west.
        return convert(QStringList{"results", file("event.txt", text), "--movement=M", "--tables=3", "--rounds=3",
                                   "--boards=2", "--scramble=2"} +
                       more);
    }

    void use_server(const WebServer& server)
    {
        // The arguments for ssconv hold no login, so the account goes into the data folder before
        // convert() runs.
        club().change_basics([account = server.account()](BasicsRow& basics) {
            basics.domain = account.domain;
            basics.uploadname = account.uploadname;
            basics.uploadpw = account.uploadpw;
        });
    }

    QTemporaryDir files;
};

TEST_F(Converter, AResultFileBecomesAScoredTournamentOnce)
{
    open_player_group(data(), "")->append({.name = "Berg, Prof. Dr. Hans von", .dbv_nr = 11});
    // Lutz and Lutz-Ott have different numbers here; the 12 expected below shows that the full
    // double name counts. Berg is not listed and gets his 11 from the player group.
    const QString corrections = file("names.tsv", "Lutz\t5\nLutz-Ott\t12\nAlt, Ida\t-1\nAlt\t0\nH. Udo\t13\nIda\t-1\n");
    const auto result = convert_mitchell(mitchell, {"--corrections", corrections});
    ASSERT_EQ(result.outcome, RunOutcome::succeeded) << result.output.toStdString();
    {
        // The enclosing block closes the tournament before the next conversion ends the club it
        // belongs to.
        const auto tournament = Tournament::open(club(), 1);
        const Group& group = tournament->first_group();
        EXPECT_EQ(group.row().datum, QDate(2009, 2, 3));

        const std::vector<TeilnehmRow> pairs = group.entrants();
        EXPECT_THAT(std::tie(pairs[0].name2, pairs[0].dbv_nr_s1, pairs[0].dbv_nr_s2),
                    FieldsAre("Fr. Eva Lutz-Ott", 11, 12));
        EXPECT_THAT(std::tie(pairs[1].dbv_nr_s1, pairs[1].dbv_nr_s2), FieldsAre(13, 0));
        // Pair 5 is the second of the east-west pairs, which are numbered from 101: 102 at table
        // 2.
        EXPECT_THAT(std::tie(pairs[4].p_nummer, pairs[4].t_nummer, pairs[4].ns), FieldsAre(102, 2, false));

        const std::vector<ResultRow> rows = group.results();
        // The 42 in the file stands for 420. On this board 3400 beats 420 and -50, at two points
        // each, which makes 4.
        EXPECT_THAT(std::tie(rows[0].pairew, rows[0].resval_ns, rows[0].resval_ew), FieldsAre(101, 420, -420));
        EXPECT_THAT(std::tie(rows[2].round, rows[2].resval_ns, rows[2].mps_ns), FieldsAre(3, 3400, 4));
        // 6040 is no score but an adjusted result of 60 to 40, so the score stays 0.
        EXPECT_THAT(std::tie(rows[3].remarks, rows[3].resval_ns, rows[3].scoregrupp), FieldsAre("60-40", 0, 0));
        EXPECT_THAT(std::tie(rows[4].contract, rows[4].rem_ew), FieldsAre("NG", "="));
    }
    const QString exported = platform::read_file(datapath() + "export.sql");
    EXPECT_THAT(exported, HasText("`gruppe`,`linie`) values (1,1,'2009-02-03',"));
    EXPECT_THAT(exported, HasText("`turnierid`,dbv1,dbv2) values ('2009-02-03',"));
    // The export keeps the score in tens, 42. It beats one of two other results, so both sides get
    // 2.0 of 4 points.
    EXPECT_THAT(exported, HasText("`leadcard`) values ('2009-02-03',1,1,101,42,2.0,2.0,1,'','','','')"));

    // The same file again is refused, and the table still holds one tournament.
    EXPECT_THAT(convert_mitchell(mitchell).output, HasText("schon ein Paarturnier"));
    EXPECT_EQ(data().turnier().rows().size(), 1);
}

TEST_F(Converter, UploadsOnlyWhenAskedAndOnlyWhatCouldBeScored)
{
    const WebServer server;
    use_server(server);
    EXPECT_EQ(convert_mitchell(mitchell).outcome, RunOutcome::succeeded);
    // The board has a single result and thus nothing to compare it with, so the highest possible
    // matchpoint score is 0. The text has no title line, so the date comes as an option.
    const auto unscored = convert_mitchell("1\n1\t42\t4\nA-B\n1\nC-D\n4\n", {"--upload", "--date=4.2.2009"});
    EXPECT_THAT(unscored, FieldsAre(RunOutcome::failed, 1, HasText("Fehler: maxmps=0")));
    // Covers both runs so far: the first did not ask for an upload, the second failed.
    EXPECT_TRUE(server.requests().empty());

    // Another date sets this event apart from the one already stored, which would otherwise be
    // refused.
    EXPECT_EQ(convert_mitchell(mitchell, {"--upload", "--date=5.2.2009"}).outcome, RunOutcome::succeeded);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Converter, AMalformedFileIsNamedWithItsLineAndAddsNothing)
{
    for (const auto& [sound, spoilt, line] : {std::tuple{"2\t-5\t6", "2\tx\t6", 4},
                                              {"2\t-5\t6", "2147483647\t-5\t6", 4},
                                              {"3\t11\t5", "3\t11\t7", 9},
                                              {"F F\n5", "F F\n4", 19},
                                              {"G G-I I\n6\n", "", 4}}) {
        const auto result = convert_mitchell(QByteArray(mitchell).replace(sound, spoilt));
        EXPECT_THAT(result, FieldsAre(RunOutcome::failed, 1, HasText(QString("event.txt, Zeile %1:").arg(line))));
    }
    EXPECT_TRUE(data().turnier().rows().empty());
    EXPECT_FALSE(DataFolder::has_table(data().turniere(), "play_1"));
}

TEST_F(Converter, ImportsTheMovementsThatTheLibraryLacksButNotBesideTheProgram)
{
    // The movements differ in their source alone, so it is the source that decides the type.
    const auto movement = [](const QByteArray& source) {
        return "\n\n4 Tische\n7 Runden\n" + source + "\tQuelle\n2. Satz\n8\t1\t3\t4\n";
    };
    file("a.txt", movement("Meier"));
    file("z/b.txt", movement("Australien"));
    file("c.txt", movement("DBV"));
    file("d.txt", movement("Anton"));
    // A file that holds no movement must not make the import fail.
    file("Mo0.txt", "no movement");
    const QStringList arguments{"movements", files.path(), "--source=Meier=L"};
    // Calls ssconv directly, with the club still running, to see it refused.
    EXPECT_THAT(ssconv(arguments), FieldsAre(RunOutcome::failed, 1, HasText("schon gestartet")));

    EXPECT_THAT(convert(arguments), FieldsAre(RunOutcome::succeeded, 0, HasText("schon da: 4 7A")));
    const auto h2 = data().open_dat<HowellRow>(datapath(), "h2")->rows();
    // Four movements were offered, but h2 takes two: one of type U, and Meier's as L, the type
    // that --source gives it.
    ASSERT_EQ(h2.size(), 2);
    EXPECT_EQ(h2[0], (HowellRow{{1}, 4, 7, "U", 3, 4, 8, 1, 2}));
    EXPECT_EQ(h2[1].typ, "L");

    // The line with the rounds lacks its word, which makes the whole run fail.
    file("e.txt", "\n\n4 Tische\n7\n");
    EXPECT_THAT(convert(arguments), FieldsAre(RunOutcome::failed, 1, HasText("Kein runde ")));
}

} // namespace
} // namespace kovelmar::test
