/*
 * Drives the result window through its life: opening, refreshing, closing, and the questions it
 * asks when the director returns to it. Tests change the stored tournament behind the window and
 * then use come_back, which makes the window look at the data again. Dialogs are scripted, so an
 * expected question or a modal handler has to be registered before the action that brings it up.
 * The list dialogs.questions keeps growing during a test, and its size tells how often the
 * director was asked.
 */
#include "driver/result_evening.h"
#include "platform/waiting.h"
#include "tournament/deals/deal_store.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ResultWindow = ResultEvening;

const QString grid = "ergebnis_p.grid_ergebnis";

// Focus has to leave the result window first; focusing a window that already has it would not
// count as a return.
void come_back()
{
    focus("start");
    focus("ergebnis_p");
}

TEST_F(ResultWindow, ShowsAFreshRankingEachTimeAndNoneBeforeThereIsOne)
{
    Group& group = open_played();
    show_result(group);
    // The position serves as a marker: after the second show_result it must be unchanged, while
    // the count below shows that no second window was opened.
    widget("ergebnis_p").move(123, 45);
    show_result(group);

    EXPECT_EQ(std::ranges::count(open_windows(), "ergebnis_p", &QObject::objectName), 1);
    EXPECT_EQ(widget("ergebnis_p").pos(), QPoint(123, 45));
    EXPECT_EQ(text_of("ergebnis_p"), "Ergebnis für Gruppe A;  Durchgang 1");
    EXPECT_THAT(grid_column(grid, "Platz"), SizeIs(6));
    EXPECT_THAT(grid_row(grid, 0),
                ElementsAre("1", "ErsterA1, Emil - ZweiteA1, Zita", testing::_, testing::_, "5", "7", "1"));
    EXPECT_EQ(cell(grid, 5, "CPs"), "");
    EXPECT_EQ(control<QComboBox>("ergebnis_p.compaar").itemText(0), "1-ErsterA1, Emil/ZweiteA1, Zita");
    // The selection starts at "0-Alle" although the first entry of the list is pair 1, so the
    // index of an entry is not its pair number.
    EXPECT_EQ(text_of("ergebnis_p.compaar"), "0-Alle");
    for (const char* name : {"optnsow", "chkgetrennt", "cmbzeit", "txtupload", "gesres"})
        EXPECT_FALSE(is_visible(QString("ergebnis_p.") + name)) << name;
    EXPECT_FALSE(is_enabled("ergebnis_p.cmbgesamt"));
    EXPECT_FALSE(is_enabled("ergebnis_p.cmb_ergebnis"));
    screenshot("ergebnis_p");

    // Giving each result its own id as board number leaves no board played twice, so there is
    // nothing to compare. Opening then fails with a message, and the window already open must go
    // too, since its ranking is out of date.
    group.session().results().change_where([](const ResultRow&) { return true; },
                                           [](ResultRow& row) { row.board = row.id; });
    EXPECT_FALSE(application().show_result(group));
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("höchstens einmal gespielt")));
    EXPECT_FALSE(is_open("ergebnis_p"));
}

TEST_F(ResultWindow, ScoresItsOwnGroupWithThatGroupsPenaltiesAndClosesAtItsRestart)
{
    Group& a = open_played();
    Group& b = start_group(a.tournament(), 1, "B");
    play_all_boards(b);
    penalise(a, 1, 1, 25);
    penalise(b, 1, 1, 100);
    show_result(b);
    EXPECT_EQ(text_of("ergebnis_p"), "Ergebnis für Gruppe B;  Durchgang 1");
    // Thirty results share out 4 matchpoints each, 120 in all. B's penalty of 100 percent costs
    // one full top of 4, and the column adds up to 116; A's 25 percent would have left 119.
    EXPECT_THAT(grid_column(grid, "MPs"), ElementsAre("28,0", "26,0", "26,0", "16,0", "14,0", "6,0"));
    EXPECT_TRUE(is_checked("ergebnis_p.chkgetrennt"));

    emit b.restarted();
    EXPECT_FALSE(is_open("ergebnis_p"));
}

TEST_F(ResultWindow, OutlivesAnActionDuringWhichItIsClosed)
{
    show_result(open_played());
    const QPointer<QWidget> window = &widget("ergebnis_p");
    // Closes the window from inside its own click handler, while the message is up, and has Qt
    // carry out pending deletions at once. The window must survive this, because the handler still
    // has to return into it.
    dialogs.while_showing = [&] {
        application().close_result();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window);
    };
    click("ergebnis_p.cmbdirekt");
    EXPECT_THAT(dialogs.take_messages(), SizeIs(1));
    // With the handler finished, the pending deletion may go ahead. The QPointer turns null by
    // itself when the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(ResultWindow, OffersTheAnalysisUntilItIsDoneAndSendingOnceAllResultsAreIn)
{
    club().change_basics([](BasicsRow& basics) { basics.sendnow = true; });
    Group& group = open_played();
    DealStore deals(data(), group.turnierid());
    deals.store(3, "AKDBT98765432...;.AKDBT98765432..;..AKDBT98765432.;...AKDBT98765432");
    const auto set_status = [&](const QString& status) {
        group.session().results().change(1, [&](ResultRow& row) { row.status = status; });
    };
    show_result(group);
    EXPECT_THAT(dialogs.questions, IsEmpty()) << "play has not ended";

    // One open result holds back the offer to send, so only the analysis is offered although play
    // has ended and sendnow is set.
    set_status(ResultRow::status_open);
    group.change([](TurnierRow& row) { row.end_zeit = "22:30:00"; });
    dialogs.expect_question("Jetzt Double Dummy Analyse durchführen?", Answer::no);
    come_back();

    // Having declined the analysis earlier does not settle it: the next return asks again, and now
    // that all results are in, the offer to send follows.
    set_status(ResultRow::status_done);
    dialogs.expect_question("Jetzt Double Dummy Analyse durchführen?", Answer::yes);
    dialogs.expect_question("Ergebnis sofort zur Homepage senden?", Answer::no);
    // Questions one and two are about the analysis and the third about sending. The analysis of
    // board 3 must exist during the third and not before, which proves that sending waits for it.
    dialogs.while_showing = [&] { EXPECT_EQ(deals.analysis(3).has_value(), dialogs.questions.size() == 3); };
    come_back();
    // The analysis goes on after come_back has returned, so the third question has to be waited
    // for.
    ASSERT_TRUE(platform::wait_until([&] { return dialogs.questions.size() == 3; }, 30s));
    EXPECT_EQ(text_of("ergebnis_p.lblanalyse"), "");

    come_back();
    EXPECT_THAT(dialogs.questions, SizeIs(3));
}

TEST_F(ResultWindow, DoesNotOfferToAnalyseADealThatCannotBeAnalysed)
{
    Group& group = open_played();
    // Complete in length, but the spades are dealt twice and the hearts not at all.
    DealStore(data(), group.turnierid())
        .store(1, "AKDBT98765432...;AKDBT98765432...;..AKDBT98765432.;...AKDBT98765432");
    // The end of play is set before the window opens, so both the opening and the return below are
    // occasions on which a sound deal would be offered.
    group.change([](TurnierRow& row) { row.end_zeit = "22:30:00"; });
    show_result(group);
    come_back();
    EXPECT_THAT(dialogs.questions, IsEmpty());
}

TEST_F(ResultWindow, DoesNotAskAgainJustBecauseADialogHasClosed)
{
    Group& group = open_played();
    DealStore(data(), group.turnierid())
        .store(1, "AKDBT98765432...;.AKDBT98765432..;..AKDBT98765432.;...AKDBT98765432");
    group.change([](TurnierRow& row) { row.end_zeit = "22:30:00"; });
    dialogs.expect_question("Double Dummy", Answer::no);
    show_result(group);

    click("ergebnis_p.chkpreview");
    // The handler has to be in place before the click, which does not return until the preview is
    // closed.
    when_modal("prpreview", [] { close_window("prpreview"); });
    click("ergebnis_p.cmb_drucken");
    // Focus comes back from the window's own dialog here, not from another window. Only the latter
    // repeats a declined question, so the count stays at one.
    focus("ergebnis_p");
    EXPECT_THAT(dialogs.questions, SizeIs(1));
}

TEST_F(ResultWindow, AsksNothingWhileItSends)
{
    WebServer server;
    use(server);
    server.set_manner(WebServer::Manner::pieces);
    club().change_basics([](BasicsRow& basics) { basics.sendnow = true; });
    Group& group = open_played();
    show_result(group);
    // Set only after the window has opened: with play already ended, the opening itself could
    // offer to send.
    group.change([](TurnierRow& row) { row.end_zeit = "22:30:00"; });

    // The director looks at another window and comes back while the server answers.
    for (const char* button : {"Command1", "cmbdirekt"}) {
        int comebacks = 0;
        QTimer during_upload;
        during_upload.callOnTimeout([&] {
            if (!is_visible("ergebnis_p.txtupload"))
                return;
            // Stopping the timer first keeps later ticks from coming back a second time during the
            // same upload.
            during_upload.stop();
            ++comebacks;
            come_back();
        });
        during_upload.start(5ms);
        click(QString("ergebnis_p.") + button);
        // Without this check the test would also pass if the timer never met a running upload.
        EXPECT_EQ(comebacks, 1) << "the upload was too quick to come back during it";
    }
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Ergebnisse dieses Turniers vom Server gelöscht",
                                                     "Ergebnisse dieses Turniers erfolgreich zum Server gesendet."));
    EXPECT_THAT(server.requests(), SizeIs(2));
    // Command1 deletes and cmbdirekt sends, in that order, so the results are on the server at
    // this point and no offer is due.
    come_back();
    EXPECT_THAT(dialogs.questions, IsEmpty()) << "it has been sent";
}

TEST_F(ResultWindow, AdaptsToAnIndividualScoredInImpsAndListsThePlayingTimes)
{
    Group& group =
        open_played({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7, .method = Method::butler});
    group.session().teilnehm().change_where(
        [](const TeilnehmRow& line) { return line.p_nummer == 2 || line.p_nummer == 3; },
        [](TeilnehmRow& line) {
            line.playtime = 1000 * line.p_nummer;
            line.playrounds = 3;
        });
    show_result(group);
    EXPECT_THAT(grid_row(grid, 0), SizeIs(6));
    EXPECT_NE(cell(grid, 0, "IMPs"), "");
    EXPECT_NE(cell(grid, 0, "S-Nr."), "");
    EXPECT_FALSE(is_enabled("ergebnis_p.cmbprivscore"));

    when_modal("spielzeit", [] {
        // Times are projected from the rounds recorded to all seven. Player 3 has 3000 seconds for
        // 3 rounds, and 3000 * 7 / 3 = 7000 seconds are 116,7 minutes; player 2 has 2000, which
        // gives 77,8.
        EXPECT_THAT(grid_column("spielzeit.grid_zeit", "Minuten"), ElementsAre("116,7", "77,8"));
        // Closes the modal window; the click below would not return otherwise.
        type("{Esc}");
    });
    click("ergebnis_p.cmbzeit");
}

} // namespace
} // namespace kovelmar::test
