/*
 * Keys results at the terminals, lets the intake take them from the database at a chosen moment,
 * and compares the group's stored rows, playing times and notices. Data runs from key() into
 * [ReceivedData], through take_results() into the results of the group, and back again when the
 * director corrects a board. The duration passed to take_results() stands for the clock, so no
 * test has to wait. What the intake has not dealt with stays countable by waiting().
 */
#include "devices/bridgemate/intake.h"
#include "fixture.h"

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using tools::KeyedResult;

/// In this Mitchell table t plays the boards 2t - 1 and 2t in round 1.
const GroupPlan mitchell{.entrants = 10, .movement = "Mitchell"};

class IntakeTest : public BridgemateTest {
protected:
    // The intake comes after the base begin(), because it works on the database that load() has
    // filled. From then on the announced rounds pile up over the whole test.
    void begin(const GroupPlan& plan = mitchell)
    {
        BridgemateTest::begin(plan);
        intake.emplace(link.con_hand(), group());
        QObject::connect(&group(), &Group::results_arrived, [this](int round) { announced.push_back(round); });
    }

    void key(int board, const KeyedResult& result, int section = 1)
    {
        // Inverts the board layout of the Mitchell: boards 3 and 4 both give table 2, as (3 + 1) /
        // 2 = 2 and (4 + 1) / 2 = 2 in integers. The round is 1 throughout.
        ASSERT_TRUE(terminals->key_result({section, (board + 1) / 2, 1, board}, result));
    }

    ResultRow row(int board, int section = 1)
    {
        return group()
            .session()
            .results()
            .find([&](const ResultRow& row) { return row.section == section && row.round == 1 && row.board == board; })
            .value();
    }

    // Joins the fields in a fixed order: status, declarer, contract, result, lead, North-South
    // score, the two remarks and scoregrupp. The East-West score is left out because it must be
    // the negative of the other, which is checked on the way.
    QString stored(int board)
    {
        const ResultRow r = row(board);
        EXPECT_EQ(r.resval_ew, -r.resval_ns);
        return QStringList{r.status, r.ns_ew,    r.contract,
                           r.result, r.leadcard, QString::number(r.resval_ns),
                           r.rem_ns, r.rem_ew,   QString::number(r.scoregrupp)}
            .join('|');
    }

    int waiting() { return count("[ReceivedData] WHERE " + not_processed); }

    std::optional<Intake> intake;
    std::vector<int> announced;
    const KeyedResult game{"N", "3 NT", "="};
};

TEST_F(IntakeTest, EachRowReplacesWhatTheBoardHadBefore)
{
    begin();
    // All cases go to board 4, so a field left over from the case before would show. Both sides
    // are vulnerable there: 4 S +1 by East is 120 + 30 + 500 = 650 against North-South, hence
    // -650. Declarer, suit and lead change to German letters, so E, S and HQ become O, P and CD.
    const std::pair<KeyedResult, const char*> cases[] = {
        {{"E", "4 S", "+1", "HQ"}, "ok|O|4 P|+1|CD|-650|||1"},
        {{"S", "4 NT xx", "-1", "SJ"}, "ok|S|4 SA xx|-1|PB|-400|||1"},
        {{.remarks = "60%-40%"}, "ok|||||0|60+|40-|0"},
        {{.remarks = "40%-60%"}, "ok|||||0|40-|60+|0"},
        {{.remarks = "50%-50%"}, "ok|||||0|50|50|0"},
        {{.remarks = "Arbitral score"}, "ok|||||0|50|50|0"},
        {{.remarks = "Not played"}, "ok||NG|||0|=|=|0"},
        {{"W", "2 C x", "-2", "D7"}, "ok|W|2 T x|-2|K7|500|||1"},
        {{.declarer = "W", .contract = "2 C", .remarks = "Result erased"}, "--|||||0|||1"},
        {{"N", "PASS", "="}, "ok||PASS|||0|||1"},
    };
    for (const auto& [keyed, expected] : cases) {
        key(4, keyed);
        ASSERT_TRUE(intake->take_results(0s));
        EXPECT_EQ(stored(4), expected);
    }
    EXPECT_EQ(waiting(), 0);
}

TEST_F(IntakeTest, EveryRoundThatATickTouchesIsAnnouncedInOrder)
{
    begin();
    // Round 3 is played before round 2, yet the announcement must come in ascending order. The
    // second take finds nothing new and must announce nothing.
    terminals->play_round(3);
    terminals->play_round(2);
    intake->take_results(0s);
    intake->take_results(0s);
    EXPECT_THAT(announced, ElementsAre(2, 3));
}

TEST_F(IntakeTest, RowsThatCannotBeStoredAreReportedOnce)
{
    begin();
    key(1, {"X", "3 NT", "="});
    key(2, {"N", "3 Z", "="});
    // Table 1 has boards 1 and 2 in round 1, so board 9 has no result row to go to.
    terminals->key_result({1, 1, 1, 9}, game);
    key(3, game);
    key(4, game);
    // Boards 3 and 4 are keyed correctly and then spoiled in the database: one loses its time, the
    // other has the same pair on both sides. Both stay waiting without a notice.
    link.con_hand().execute("UPDATE [ReceivedData] SET [DateLog] = NULL WHERE [Board] = 3");
    link.con_hand().execute("UPDATE [ReceivedData] SET [PairEW] = [PairNS] WHERE [Board] = 4");
    // Results that the keyboard refuses: more tricks than there are, or fewer than none.
    key(5, {"S", "4 S", "+10"});
    // A good result follows each impossible one, to show that a refused row does not hold up those
    // behind it. 4 S +10 would be 20 tricks, and 3 NT -10 would be -1.
    key(6, game);
    key(7, {"N", "3 NT", "-10"});
    key(8, game);

    intake->take_results(600s);
    // The second take reads the waiting rows again, and the notices below must still appear once.
    intake->take_results(600s);
    EXPECT_THAT(dialogs.top_notices,
                ElementsAre(HasText("Fehler, player >4"), HasText("Fehler, Kontrakt nicht gültig."),
                            HasText("Tisch 1, Runde 1, Board 9"), HasText("Ergebnis nicht gültig: 4 S +10"),
                            HasText("Ergebnis nicht gültig: 3 NT -10")));
    for (const int board : {1, 2, 3, 4, 5, 7})
        EXPECT_EQ(row(board).status, "--") << board;
    for (const int board : {6, 8})
        EXPECT_EQ(stored(board), "ok|N|3 SA|=||400|||1") << board;
    EXPECT_EQ(line(row(5).pairns).playrounds, 0) << "a table with an open board has not finished its round";
    // Boards 1, 2, 5 and 7 are missing here: they were refused, but count as processed. The rows
    // come in the order of keying, so 9 is first.
    EXPECT_THAT(query("SELECT [Board] FROM [ReceivedData] WHERE " + not_processed), ElementsAre("9", "3", "4"));
}

TEST_F(IntakeTest, PlayingTimeIsCountedOnceWhenATableHasPlayedItsLastBoard)
{
    begin();
    const auto time_of = [&](int id) { return std::pair(line(id).playrounds, line(id).playtime); };
    // Tables 1 and 2 now have one of their two boards each, so no round is finished at 100 s.
    key(1, game);
    key(3, game);
    intake->take_results(100s);
    EXPECT_EQ(time_of(1), std::pair(0, 0));

    key(2, game);
    key(4, {.remarks = "60%-40%"});
    intake->take_results(700s);
    // Erasing and keying again finishes table 1 a second time at 720 s. The count must stay at one
    // round and the time at 700.
    key(2, {.remarks = "Result erased"});
    intake->take_results(710s);
    key(2, game);
    intake->take_results(720s);
    EXPECT_EQ(time_of(1), std::pair(1, 700));
    EXPECT_EQ(time_of(6), std::pair(1, 700));
    EXPECT_EQ(time_of(2), std::pair(0, 0));
}

TEST_F(IntakeTest, AnIndividualCreditsAndScoresAllFourPlayers)
{
    begin({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7});
    terminals->play_round(1);
    intake->take_results(60s);
    for (int id = 1; id <= 8; ++id)
        EXPECT_EQ(line(id).playrounds, 1);

    key(1, {.remarks = "60%-40%"});
    intake->take_results(60s);
    // In an individual the remark must reach the partners too: South has 60+ like North, and West
    // 40- like East.
    EXPECT_EQ(row(1).rem_s + row(1).rem_w, "60+40-");
}

TEST_F(IntakeTest, AnotherGroupsRowsAreTakenOnlyOnSharedBoards)
{
    begin();
    Group& b = start_group(*tournament, 1, "B", mitchell);
    load(b);
    key(1, game, 2);
    key(2, game, 2);
    // The intake belongs to the first group. It must leave the two rows of section 2 unprocessed,
    // so that they can still be taken once the boards are shared.
    intake->take_results(60s);
    EXPECT_EQ(waiting(), 2);

    tournament->change_all([](TurnierRow& row) { row.dbl_boards = true; });
    intake->take_results(60s);
    EXPECT_EQ(row(1, 2).resval_ns, 400);
    // The time goes to the players of the group whose row it is, not to the group that runs the
    // intake.
    EXPECT_EQ(b.entrants().front().playtime, 60);
    EXPECT_EQ(line(1).playtime, 0);
}

TEST_F(IntakeTest, AFailingDatabaseLosesNothing)
{
    begin();
    key(1, game);
    key(2, game);
    Database& peer = terminals->database();

    // With the table gone the rows cannot be read. That counts as nothing to do: the call returns
    // true, and no result changes.
    ASSERT_TRUE(peer.execute("ALTER TABLE [ReceivedData] RENAME TO [Hidden]"));
    EXPECT_TRUE(intake->take_results(60s));
    EXPECT_EQ(row(1).status, "--");
    ASSERT_TRUE(peer.execute("ALTER TABLE [Hidden] RENAME TO [ReceivedData]"));

    // Reading works again, but two rows can no longer carry the same non-zero [Processed], so
    // marking both of them fails.
    ASSERT_TRUE(peer.execute("CREATE UNIQUE INDEX [Refusal] ON [ReceivedData] ([Processed]) WHERE [Processed] <> 0"));
    EXPECT_FALSE(intake->take_results(60s));
    EXPECT_FALSE(intake->take_results(60s));
    // Two failed calls, one message.
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es ist ein Problem mit der Datenbank aufgetreten.")));
    const auto before = std::pair(group().results(), group().entrants());
    // The results were stored although their rows could not be marked, so the same rows will be
    // read again.
    EXPECT_EQ(row(2).status, "ok");

    ASSERT_TRUE(peer.execute("DROP INDEX [Refusal]"));
    // A new intake has no memory of the earlier takes. Rows read twice must change nothing: the
    // playing time stays as it was at 60 s, although the clock now says 90 s, and round 1 is not
    // announced again.
    EXPECT_TRUE(Intake(link.con_hand(), group()).take_results(90s));
    EXPECT_TRUE(before == std::pair(group().results(), group().entrants()));
    EXPECT_EQ(waiting(), 0);
    EXPECT_THAT(announced, ElementsAre(1));
}

TEST_F(IntakeTest, TheDirectorsCorrectionGoesBackInEnglish)
{
    begin();
    key(1, game);
    intake->take_results(0s);
    // The number in front is the pair on the declarer's side, 101 for East-West and 1 for
    // North-South. A passed board has no declarer and expects 101. SA goes back as NT, and T as C.
    const std::pair<std::array<QString, 3>, const char*> cases[] = {
        {{"O", "3 SA X", "-1"}, "101|E|3 NT X|-1"}, {{"S", "2 T", "="}, "1|S|2 C|="}, {{"", "PASS", ""}, "101||PASS|"}};
    for (const auto& [keyed, expected] : cases) {
        ResultRow corrected = row(1);
        std::tie(corrected.ns_ew, corrected.contract, corrected.result) = std::tuple_cat(keyed);
        emit group().result_keyed(corrected);
        // A single element is expected each time, so a correction must overwrite the keyed row and
        // not add another.
        EXPECT_THAT(query("SELECT [Declarer], [NS/EW], [Contract], [Result] FROM [ReceivedData]"),
                    ElementsAre(expected));
    }
}

} // namespace
} // namespace kovelmar::test
