#include "devices/score_server/queue.h"
#include "devices/score_server/shared_tables.h"
#include "driver/evening.h"
#include "driver/hands.h"
#include "setup/entrants/numbering.h"
#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "support/pairs_event.h"
#include "tournament/field.h"
#include "tournament/teams/team_group.h"

#include <QProcess>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;

class ScoreServerEvening : public Evening {
protected:
    ScoreServerEvening()
    {
        club().change_basics([](BasicsRow& basics) {
            basics.kvsmart = true;
            basics.p_runden = basics.t_runden = 1;
            basics.p_bpr = basics.t_bpr = 2;
        });
    }

    Group& group() { return application().tournament()->first_group(); }

    void start(const QString& form, int pairs, const QString& movement, int runden)
    {
        click("start.cmbneu");
        choose("teilnehm.turnierart", form);
        change_entrants(group(), [pairs](TeilnehmRow& line) {
            if (line.id <= pairs) {
                line.name1 = QString("Erster%1, Emil").arg(line.id);
                line.name2 = QString("Zweite%1, Zita").arg(line.id);
            }
        });
        setup::set_rounds(group(), runden);
        setup::choose_movement(group(), movement);
        if (group().form() == Form::pairs)
            setup::number_in_order(group());
        else
            dialogs.expect_question("ein Nord/Süd-Paar festlegen", Answer::yes);
        dialogs.expect_question("starten?", Answer::yes);
        click("teilnehm.cmbstart");
    }

    /// Runs the server with a command while the director does `meanwhile` again and again. Returns its output.
    QString server(
        const QStringList& command, const Action& meanwhile = [] {})
    {
        QProcess process;
        process.start("python3", QStringList{source_path("tools/score_server/score_server.py"), datapath()} + command);
        do {
            meanwhile();
        } while (!process.waitForFinished(1) && process.state() != QProcess::NotRunning);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }
};

TEST_F(ScoreServerEvening, PairsScoreWhileTheDirectorCorrectsAndALatecomerJoins)
{
    start("Paarturnier", 9, "A", 9);
    server({"logon"});
    advance(7s);
    EXPECT_GT(server({"news"}).section('\n', 0, 0).toInt(), 0) << "the clock runs from the first log-on";
    const ResultRow corrected = group().results().front();
    int corrections = 0;
    server({"round", "1"}, [&] {
        group().session().results().change(corrected,
                                           [&](ResultRow& row) { row.remarks = QString::number(++corrections); });
    });
    advance(2s);
    EXPECT_EQ(text_of("spiel_p.spround"), "2");
    EXPECT_EQ(group().results().front().remarks.toInt(), corrections);
    EXPECT_EQ(std::ranges::count(group().results(), -120, &ResultRow::resval_ew), 4 * 2);

    dialogs.expect_question("Paar am Aussetztisch hinzufügen?", Answer::yes);
    click("teilnehm.cmbrover");
    EXPECT_EQ(server({"news"}).section('\n', 1), "misspair=10;\n/*reload*/\nmisspair=0;\n");
    EXPECT_EQ(group().entrants()[9].name1, "Nachzügler");

    for (int change = 0; change < 12; ++change)
        group().change([](TurnierRow& row) { row.leadcard = !row.leadcard; });
    EXPECT_EQ(server({"news"}).section('\n', 1), QString("leadcard=1;\nleadcard=0;\n").repeated(4));
}

TEST_F(ScoreServerEvening, AGroupThatStartsAfterAnotherIsTheOneServed)
{
    click("start.cmbneu");
    change_entrants(group(), [](TeilnehmRow& line) {
        if (line.id <= 16) {
            line.name1 = QString("Erster%1, Emil").arg(line.id);
            line.name2 = QString("Zweite%1, Zita").arg(line.id);
        }
    });
    when_modal("newgroup", [] { click("newgroup.cmbmove"); });
    choose("teilnehm.Optgruppe", "neu");
    Group& group_b = *group().session().group(2);
    for (Group* each : {&group(), &group_b}) {
        application().show_entrants(*each);
        setup::set_rounds(*each, 7);
        setup::choose_movement(*each, "A");
        setup::number_in_order(*each);
        dialogs.expect_question("starten?", Answer::yes);
        click("teilnehm.cmbstart");
        server({"logon"});
    }

    server({"round", "1"});
    advance(2s);
    const auto played = [](Group& each) {
        return std::ranges::count_if(each.results(), [](const ResultRow& row) { return !row.is_open(); });
    };
    EXPECT_EQ(played(group_b), 4 * 2);
    EXPECT_EQ(played(group()), 0);
}

TEST_F(ScoreServerEvening, ATeamRoundIsTotalledFromThePhones)
{
    start("Teamturnier", 8, "RR parallel", 3);
    const auto last_row = group().session().team_all().rows().back();
    int corrections = 0;
    server({"round", "1"}, [&] {
        group().session().team_all().change(
            last_row, [&](TeamScoreRow& row) { row.lc_h = QString::number(++corrections % 100); });
    });
    advance(2s);

    EXPECT_EQ(group().session().team_all().get(last_row).lc_h.toInt(), corrections % 100);
    for (const TeamScoreRow& match : team_group(group()).summaries())
        EXPECT_EQ(match.imps_h, match.runde == 1 ? 4 : 0);
    EXPECT_EQ(text_of("spiel_t.spround"), "2");
    EXPECT_TRUE(is_visible("spiel_t.Shape1"));
}

TEST_F(ScoreServerEvening, AWindowThatOpensKeepsTheRowsOfOtherGroups)
{
    const auto tournament = start_tournament(club());
    Group& group_b = start_group(*tournament, 1, "B");
    const score_server::Queue queue_of_b(group_b);
    data().open_dat<score_server::NewScoreRow>(data().turniere(), "newscores")->append({.round = 1, .section = 2});

    EXPECT_FALSE(score_server::Queue(tournament->first_group()).has_results());
    EXPECT_TRUE(queue_of_b.has_results());
}

} // namespace
} // namespace kovelmar::test
