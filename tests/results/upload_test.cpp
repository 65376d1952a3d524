/*
 * Checks the text files that carry results to the club's homepage, and the talk with the server
 * that receives them. An upload is seven header lines followed by one statement a line, for the
 * tournament, the ranking and the single results, then for deals and analyses if there are any.
 * Pairs and individuals are exported by the buttons of the result window, teams by a direct call
 * to team_upload_lines. The later tests replace the server's answer or block a file name with a
 * directory, and read the outcome from the messages and from the requests the server has counted.
 */
#include "driver/result_evening.h"
#include "results/common/team_upload.h"
#include "results/common/text_files.h"
#include "tournament/deals/deal_store.h"

#include <QDir>

namespace kovelmar::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Each hand holds one complete suit, with D and B for queen and jack. These letters tell whether
// an export translates the cards or passes them on as stored.
const QString solid_suits = "AKDBT98765432...;.AKDBT98765432..;..AKDBT98765432.;...AKDBT98765432";

class Upload : public ResultEvening {
protected:
    // Gives the group fixed times, so that whole lines can be compared. The empty visi_from covers
    // the case of no date, which goes out as 0.
    static void set_date(Group& group)
    {
        group.change([](TurnierRow& row) {
            row.datum = QDate(2026, 3, 12);
            row.start_zeit = "19:00:00";
            row.visi_from = {};
            row.visi_until = QDateTime({2026, 7, 1}, {1, 0, 5});
        });
    }

    /// Typed without its extension, which the file is given.
    QStringList saved_upload()
    {
        // The answer to the file dialog must be ready before the click that opens it.
        dialogs.expect_file(datapath() + "copy");
        click("ergebnis_p.cmbhomepage");
        return lines_of("copy.sql");
    }
};

TEST(FittedNumber, LosesDecimalsUntilItFits)
{
    const struct {
        double value;
        // The width is 4 characters with one decimal wanted. 99.96 would round to 100.0, which
        // takes five, so the decimal goes and 100 remains. -0.04 rounds to zero and drops its
        // sign, and -1000 is too long even without decimals, so asterisks fill the width.
        const char* text;
    } cases[]{{7.25, "7.3"}, {-12.3, "-12"}, {99.96, "100"}, {-0.04, "0.0"}, {9999.4, "9999"}, {-1000, "****"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(results::fitted_number(value, 4, 1, results::DecimalMark::point), text);
}

TEST_F(Upload, TheFileHoldsTheGroupsOwnSessionAndNoTextBreaksAStatement)
{
    Group& group = open_played();
    // A second group in the same tournament supplies results that must stay out of the first
    // group's file.
    play_all_boards(start_group(group.tournament(), 1, "B"));
    set_date(group);
    group.change([](TurnierRow& row) {
        // Holds what could break a statement: a line break, a backslash and an apostrophe. In the
        // file they become two spaces, a doubled backslash and a doubled apostrophe.
        row.t_name = "Pokal\r\n\\'26";
        row.leiter = "Jörg";
    });
    rename(group, 1, "O'Neil, Pat", "Weiß, Eva");
    group.session().results().change(1, [](ResultRow& row) {
        // The new row is built completely before it is assigned, so reading the old board, pairs
        // and status on the right is sound. Fields not named here fall back to their defaults.
        row = {.id = 1,
               .section = 1,
               .table = 1,
               .round = 1,
               .board = row.board,
               .pairns = row.pairns,
               .pairew = row.pairew,
               .ns_ew = "O",
               .contract = "3 SA",
               .result = "=",
               .resval_ns = -400,
               .resval_ew = 400,
               .status = row.status,
               .scoregrupp = 1,
               .leadcard = "P7"};
    });
    DealStore(data(), 1).store(3, solid_suits);
    // Stored under another tournament id. The deal line below is compared whole, so board 4
    // turning up in it would fail the test.
    DealStore(data(), 2).store(4, solid_suits);
    PosconRow analysis{.board = 3, .bestplayer = "N", .bestcon = "7P", .bestscoren = 1510, .turnierid = 1};
    // The tricks are written out row by row in rows of five, so [0][0] comes first and [3][3] last
    // but one.
    analysis.tricks[0][0] = 13;
    analysis.tricks[3][3] = 12;
    data().poscon().append(analysis);
    show_result(group);

    const QStringList lines = saved_upload();
    EXPECT_EQ(dialogs.file_requests.at(0).proposal, datapath() + "export_1.sql");
    // Seven header lines and five statements: tournament, ranking, results, deals and analyses.
    ASSERT_THAT(lines, SizeIs(12));
    EXPECT_THAT(lines.first(7), ElementsAre("Version: 1.2", "1", "1", "2026-03-12", "A", "1", ""));
    // The end of play is not set and goes out as eight blanks, the width of a time. The closing
    // 1782864005 is 00:00:05 UTC on 1 July 2026, one hour before the 01:00:05 given in set_date.
    EXPECT_EQ(lines[7], "iit (`turnierid`,`t_form`,`datum`,`start_zeit`,`end_zeit`,`teilnehmer`,`runden`,`leiter`,"
                        "`durchgang`,`zumturnier`,`maxmps`,`cp_faktor`,`bridgemate`,`t_name`,`gruppe`,`linie`,"
                        "`dbl_boards`,`visi_from`,`visi_until`) values (1,1,'2026-03-12','19:00:00','        ',12,5,"
                        R"('Jörg',1,1,4,1,0,'Pokal  \\''26','A','',0,0,1782864005);)");
    // 30.0 matchpoints out of 10 boards * 4 are the 75.0 percent that follow.
    EXPECT_THAT(lines[8], HasText("iir (`datum`,`name1`,`paar`,`mps`,`prozent`,`platz`,`cps`,`turnierid`,`dbv1`,`dbv2`,"
                                  "`gruppe`) values ('2026-03-12','O''Neil, Pat - Weiß, Eva',1,30.0,75.0,1,7,1,10010,"
                                  "10011,'A'),("));
    // Scores are written in tens: the -400 stored above appears as -40.
    EXPECT_THAT(lines[9], HasText("iib (`datum`,`board`,`runde`,`ns`,`ow`,`punkte`,`p_ns`,`p_ow`,`turnierid`,`ns_ew`,"
                                  "`contract`,`result`,`leadcard`,`gruppe`) values ('2026-03-12',1,1,6,1,-40,"));
    EXPECT_THAT(lines[9], HasText(",1,'O','3 SA','=','P7','A'),("));
    // Three tables, five rounds and two boards a round make 30 rows; group B's results would
    // double that.
    EXPECT_EQ(lines[9].count("('2026"), 30);
    EXPECT_TRUE(lines[9].endsWith("'A');"));
    EXPECT_EQ(lines[10],
              "iid values (999999,3,'AKQJT98765432...;.AKQJT98765432..;..AKQJT98765432.;...AKQJT98765432');");
    // Short texts are padded with blanks to a fixed width, as 7P is to four characters.
    EXPECT_EQ(lines[11],
              "iip values (null,3,13,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,12,0,'N','7P  ',1510,' ','        ',0,999999);");
}

TEST_F(Upload, AnIndividualNamesItsFourPlayers)
{
    Group& group =
        open_played({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7, .method = Method::butler});
    show_result(group);
    const QStringList lines = saved_upload();
    // Three statements follow the header here, since no deals were stored and their two lines are
    // left out.
    ASSERT_THAT(lines, SizeIs(10));
    EXPECT_EQ(lines[8].count(",-1.0,"), 8);
    const ResultRow first = group.results().front();
    EXPECT_THAT(lines[9], HasText("`leadcard`,`n`,`s`,`e`,`w`) values "));
    // The expected seats are read from the first stored result, so the test does not depend on how
    // the movement places the players.
    EXPECT_THAT(lines[9], HasText(QString("'',%1,%2,%3,%4),(").arg(first.n).arg(first.s).arg(first.e).arg(first.w)));
}

TEST_F(Upload, TheFileOfTeamsHasItsOwnColumnsAndTheDealsAsStored)
{
    const TurnierRow group{
        .id = 5, .zumturnier = 4, .durchgang = 1, .gruppe = "B", .t_form = Form::teams, .datum = QDate(2026, 3, 12)};
    DealStore(data(), 5).store(1, solid_suits);
    const results::UploadedTeam teams[]{{2, 112.345, 1, 15, "Meier/O'Neil", {11, 12, 13, 0}}};
    // The table numbers, 7 at home and 8 away, differ from each other and from the teams' numbers,
    // so a swap of the two halves shows up in the line below.
    const TeamScoreRow scores[]{{.runde = 1,
                                 .rueckru = 2,
                                 .board = 3,
                                 .home_ns = 4,
                                 .home_ew = 4,
                                 .visit_ns = 6,
                                 .visit_ew = 6,
                                 .tisch_h = 7,
                                 .tisch_v = 8,
                                 .sandkasten = true,
                                 .ns_ew_h = "N",
                                 .contract_h = "4 P",
                                 .result_h = "=",
                                 .resval_h = 420,
                                 .lc_h = "K2",
                                 .ns_ew_v = "S",
                                 .contract_v = "4 C",
                                 .result_v = "-1",
                                 .resval_v = -50,
                                 .imps_h = 10,
                                 .spielp_h = 13.5,
                                 .spielp_v = 6.5}};

    const QStringList lines = results::team_upload_lines(data(), group, teams, scores);
    ASSERT_THAT(lines, SizeIs(11));
    EXPECT_THAT(lines.first(7), ElementsAre("Version: 1.2", "5", "2", "2026-03-12", "B", "1", ""));
    EXPECT_THAT(lines[7], AllOf(HasText("`gruppe`,`visi_from`"), HasText(",'B',0,0);")));
    EXPECT_EQ(lines[8], "iir (`turnierid`,`team_nr`,`datum`,`punkte`,`platz`,`cps`,`spieler`,dbv1,dbv2,dbv3,dbv4) "
                        "values (5,2,'2026-03-12',112.3,1,15,'Meier/O''Neil',11,12,13,0);");
    // Match points get two decimals, while the team's total of 112.345 above gets one. Leads are
    // padded to three characters, so the unset lc_v becomes three blanks.
    EXPECT_THAT(lines[9], HasText("`lc_v`) values ('2026-03-12',3,1,2,4,6,7,'N','4 P','=',420,10,13.50,4,6,8,'S','4 C',"
                                  "'-1',-50,0,6.50,1,5,'K2 ','   ');"));
    // The cards keep the letters D and B, whereas the file of a pairs tournament has Q and J.
    EXPECT_THAT(lines[10], HasText(solid_suits));
}

TEST_F(Upload, NothingLeavesWithoutAnAccountAFileOrTheDirectorsConsent)
{
    const WebServer server;
    Group& group = open_played();
    show_result(group);

    click("ergebnis_p.cmbdirekt");
    club().change_basics([&](BasicsRow& basics) { basics.domain = server.domain(); });
    click("ergebnis_p.Command1");
    // The domain is checked before the password: the first click complains about the domain, and
    // once that is set the second asks for the password.
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Namen Ihrer Domain"), HasText("Ihr Passwort")));

    use(server);
    group.change([](TurnierRow& row) { row.maxmps = 0; });
    click("ergebnis_p.cmbdirekt");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Fehler: maxmps=0"));

    // An earlier click has left export.sql behind. It must be removed before a directory can take
    // its name, and that directory then keeps the file from being created.
    ASSERT_TRUE(QFile::remove(datapath() + "export.sql") && QDir().mkpath(datapath() + "export.sql/blocked"));
    // Drops earlier notices, so that the one expected below can only come from this click.
    dialogs.notices.clear();
    click("ergebnis_p.Command1");
    EXPECT_THAT(dialogs.notices, ElementsAre("Kann Datei nicht erstellen"));

    group.session().results().change(1, [](ResultRow& row) { row.status = ResultRow::status_open; });
    // All three exports ask first while a result is open, and a no ends them before a file dialog
    // or a request. The two empty lists at the end cover the whole test.
    for (const char* button : {"cmbdirekt", "cmbhomepage", "cmbexport"}) {
        dialogs.expect_question("Achtung! Es fehlen noch Ergebnisse. Trotzdem exportieren?", Answer::no);
        click(QString("ergebnis_p.") + button);
    }
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(dialogs.file_requests, IsEmpty());
}

TEST_F(Upload, TheDirectorLearnsWhatTheServerSaid)
{
    WebServer server;
    use(server);
    // With sendtdata set, sending makes a second request for the tournament data after the one for
    // the results.
    club().change_basics([](BasicsRow& basics) { basics.sendtdata = true; });
    Group& group = open_played();
    set_date(group);
    show_result(group);

    // The line end after the word must not keep the answer from counting as success.
    server.set_answer("Erfolg\r\n");
    click("ergebnis_p.Command1");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Ergebnisse dieses Turniers vom Server gelöscht"));
    // In a request to delete, the word "delete" takes the second line, where an upload has the
    // group's id, and no statements follow the header.
    EXPECT_EQ(server.requests().at(0).files.at(0).content,
              "Version: 1.2\r\ndelete\r\n1\r\n2026-03-12\r\nA\r\n1\r\n\r\n");

    server.set_answer("Datenbank voll");
    click("ergebnis_p.cmbdirekt");
    click("ergebnis_p.Command1");
    // A refused upload of the results does not stop the tournament data from being tried, so two
    // clicks give three messages.
    EXPECT_THAT(dialogs.take_messages(),
                ElementsAre(AllOf(HasText("Fehler beim Senden der Ergebnisse:\n"), HasText("Datenbank voll")),
                            HasText("Fehler beim Senden der Turnierdaten:\n"), HasText("Fehler, Debugmeldung:\n")));
    EXPECT_THAT(server.requests().at(2).files.at(0).name, HasText("exportid1."));
    EXPECT_FALSE(is_visible("ergebnis_p.txtupload"));

    // A directory of this name stops the export of the tournament data, while the results can
    // still be written and sent.
    ASSERT_TRUE(QDir().mkpath(datapath() + "aktexport.dat/blocked"));
    server.set_answer("Erfolg");
    click("ergebnis_p.cmbdirekt");
    EXPECT_THAT(dialogs.take_messages(),
                ElementsAre(HasText("erfolgreich"), HasText("Turnierdaten:\nKann Exportdatei nicht erstellen")));
    // One request for the first deletion, two for the refused sending, one for the second deletion
    // and one for the last sending make five.
    EXPECT_THAT(server.requests(), SizeIs(5)) << "a failed export is not uploaded";
}

} // namespace
} // namespace kovelmar::test
