#include "devices/score_server/shared_tables.h"
#include "driver/result_evening.h"
#include "platform/file.h"
#include "play/pairs/score_entry.h"
#include "support/matchers.h"
#include "support/web_server.h"
#include "tournament/pairs/points_given.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/ranked_on.h"

#include <QTemporaryDir>

// Rows that the score server has written for the phones and named in its queue, which nothing but a play window reads
// unless the tournament asks for them before it counts.

namespace kovelmar::test {
namespace {

class PhoneRows : public ResultEvening {
protected:
    PhoneRows()
    {
        club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    }

    /// As the server stores a phone's result: the score of North-South alone, and then its notice.
    ResultRow phone_keys(Group& group, int round, const QString& contract, const QString& result, int score)
    {
        const std::vector<ResultRow> rows = group.results();
        const ResultRow row = *std::ranges::find(rows, round, &ResultRow::round);
        group.session().results().change(row, [&](ResultRow& written) {
            written.ns_ew = "N";
            written.contract = contract;
            written.result = result;
            written.resval_ns = score;
            written.status = ResultRow::status_done;
        });
        score_server::open_shared_table<score_server::NewScoreRow>(data(), "newscores")
            ->append({.id = row.id,
                      .turnierid = group.turnierid(),
                      .board = row.board,
                      .round = round,
                      .section = group.section()});
        return row;
    }

    ResultRow stored(int db_id, const ResultRow& row)
    {
        return data().open_dat<ResultRow>(data().turniere(), score_table_name(db_id))->get(row);
    }
    ResultRow stored(const Group& group, const ResultRow& row) { return stored(group.session().db_id(), row); }

    /// Counted whole: East-West the negative of North-South, and the board scored as one result.
    void expect_whole(const Group& group, const ResultRow& row, int score)
    {
        const ResultRow now = stored(group, row);
        EXPECT_EQ(std::pair(now.resval_ns, now.resval_ew), std::pair(score, -score));
        EXPECT_EQ(now.mps_ns + now.mps_ew, group.row().maxmps) << "board " << row.board;
    }

    void cut_queue()
    {
        const QString queue = data().turniere() + "newscores.dbf";
        platform::write_file_atomically(queue, platform::read_file(queue).left(20));
    }
};

TEST_F(PhoneRows, TheOtherLineOfAMitchellCountsWhatTheServerWroteAfterTheFirst)
{
    Group& group = open_played({.entrants = 14, .movement = "Mitchell", .runden = 7});
    group.change([](TurnierRow& row) { row.scram_nach = 0; });
    show_result(group);
    const ResultRow row = phone_keys(group, 7, "4 P", "+1", -650);

    choose("ergebnis_p.optnsow", "OW");
    expect_whole(group, row, -650);
}

TEST_F(PhoneRows, TheOverallResultCountsASessionCorrectedByAPhoneAsChangedSinceItsRun)
{
    const GroupPlan plan{.entrants = 8, .runden = 7, .bpr = 4};
    Group& first = open_played(plan);
    ASSERT_TRUE(startscoren(first));
    Group& second = start_group(first.tournament(), 2, "A", plan);
    play_all_boards(second);
    show_result(second);
    const ResultRow row = phone_keys(first, 3, "3 SA", "=", 400);

    // The row that the queue completes makes the session one to rank again.
    dialogs.expect_question("Durchgang 1, Gruppe A", Answer::no);
    click("ergebnis_p.cmbgesamt");
    const ResultRow now = stored(first, row);
    EXPECT_EQ(std::pair(now.resval_ns, now.resval_ew), std::pair(400, -400));
    EXPECT_FALSE(PointsGiven(first).vouch_for(row.board, regular_field_scores(first)))
        << "the session is to be ranked again";
    EXPECT_TRUE(is_visible("ergebnis_p.gesres"));

    // One that changes the window's own ranking closes the window, and there is nothing left to ask.
    show_result(second);
    phone_keys(second, 3, "3 SA", "=", 400);
    click("ergebnis_p.cmbgesamt");
    EXPECT_FALSE(is_open("ergebnis_p"));
}

// A row that the server writes into another group while "Vorher neu auswerten?" is asked makes the question come again,
// naming that group too.
TEST_F(PhoneRows, TheOverallResultAsksAgainAboutWhatTheServerWroteWhileItAsked)
{
    Group& first_a = open_played();
    Tournament& tournament = first_a.tournament();
    Group& first_b = start_group(tournament, 1, "B");
    Group& second_a = start_group(tournament, 2, "A");
    Group& second_b = start_group(tournament, 2, "B");
    for (Group* group : {&first_a, &first_b, &second_a, &second_b}) {
        play_all_boards(*group);
        group->end_play();
        ASSERT_TRUE(startscoren(*group));
    }
    first_a.session().results().change(first_a.results().front(),
                                       [](ResultRow& row) { std::swap(row.resval_ns, row.resval_ew); });
    show_result(second_a);
    click("ergebnis_p.chkgetrennt");
    ASSERT_FALSE(is_checked("ergebnis_p.chkgetrennt"));

    std::optional<ResultRow> written;
    dialogs.while_showing = [&] {
        if (!written)
            written = phone_keys(first_b, 2, "3 SA", "=", 400);
    };
    dialogs.expect_question("Durchgang 1, Gruppe A\nVorher", Answer::no);
    dialogs.expect_question("Durchgang 1, Gruppe A\nDurchgang 1, Gruppe B\nVorher", Answer::yes);
    click("ergebnis_p.cmbgesamt");
    ASSERT_TRUE(written);
    expect_whole(first_b, *written, 400);
    EXPECT_FALSE(changed_since_ranked(first_b));
    EXPECT_TRUE(is_visible("ergebnis_p.gesres"));
}

TEST_F(PhoneRows, ATournamentThatIsNotOpenLeavesForAnotherComputerWithTheServersRowsWhole)
{
    Group& group = open_played();
    group.end_play();
    ASSERT_TRUE(startscoren(group));
    const ResultRow half = phone_keys(group, 5, "3 SA", "=", 400);
    const ResultRow impossible = phone_keys(group, 4, "7 SA", "+1", 2220);
    const int db_id = group.session().db_id();
    restart();
    ASSERT_EQ(application().tournament(), nullptr);

    const QTemporaryDir stick;
    dialogs.expect_file(stick.filePath("abend.dat"));
    click("start.cmbexport");
    const ResultRow whole = stored(db_id, half);
    EXPECT_EQ(std::pair(whole.resval_ns, whole.resval_ew), std::pair(400, -400));
    EXPECT_TRUE(stored(db_id, impossible).is_open());
    EXPECT_THAT(dialogs.top_notices, testing::ElementsAre(HasText("Fehler, Ergebnis nicht gültig: 7 SA +1")));
}

TEST_F(PhoneRows, AQueueMadeAnewForOneGroupKeepsWhatAnotherGroupWaitsFor)
{
    Group& group_a = open_played();
    Group& group_b = start_group(group_a.tournament(), 1, "B");
    play_all_boards(group_b);
    for (Group* group : {&group_a, &group_b}) {
        group->end_play();
        ASSERT_TRUE(startscoren(*group));
    }
    const ResultRow row = phone_keys(group_b, 2, "3 SA", "=", 400);
    cut_queue();

    show_result(group_a);
    close_window("ergebnis_p");
    show_result(group_b);
    expect_whole(group_b, row, 400);
}

// The director may give the two lines of a played board different scores. A row of his is no row that the server left
// half-written, however its two scores differ.
TEST_F(PhoneRows, ASplitScoreThatTheDirectorTypedStaysAsTyped)
{
    Group& group = open_played();
    const ResultRow row = phone_keys(group, 5, "4 P", "=", 420);
    group.end_play();
    show_result(group);
    close_window("ergebnis_p");
    ASSERT_EQ(stored(group, row).resval_ew, -420);

    play::ScoreEntry(group).type_east_west_score(stored(group, row), -170);
    show_result(group);
    const ResultRow split = stored(group, row);
    EXPECT_EQ(std::pair(split.resval_ns, split.resval_ew), std::pair(420, -170));
}

// The tournament's data that follow an upload leave with what the server wrote while the director read that the
// results had gone.
TEST_F(PhoneRows, TheTournamentDataSentAfterAnUploadCountTheServersRowsWhole)
{
    WebServer server;
    use(server);
    club().change_basics([](BasicsRow& basics) { basics.sendtdata = true; });
    Group& group = open_played();
    group.end_play();
    show_result(group);
    std::optional<ResultRow> half;
    dialogs.while_showing = [&] {
        if (!half && dialogs.messages.filter("erfolgreich zum Server gesendet").size() == 1)
            half = phone_keys(group, 5, "3 SA", "=", 400);
    };
    click("ergebnis_p.cmbdirekt");
    dialogs.while_showing = {};
    ASSERT_TRUE(half);
    EXPECT_THAT(dialogs.take_messages(), testing::Contains(HasText("Turnierdaten zum Server gesendet")));
    const ResultRow now = stored(group, *half);
    EXPECT_EQ(std::pair(now.resval_ns, now.resval_ew), std::pair(400, -400));
}

} // namespace
} // namespace kovelmar::test
