/*
 * Prints from the result window and compares the text that reaches the printer with what was
 * played. The window tests share one fixture and one order: play is set up and altered first, then
 * show_result opens the window, then choose and fill narrow the selection, and printed names the
 * button and yields the text. Many expectations count names, because a line lost or printed twice
 * changes the count. The certificate test needs no window and calls the report builder directly.
 */
#include "driver/result_evening.h"
#include "results/common/certificates.h"
#include "support/pdf.h"

namespace kovelmar::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

using Printouts = ResultEvening;

TEST_F(Printouts, OnSharedBoardsEachRowHasItsOwnGroupsNamesAndAChosenPairOnlyItsOwn)
{
    Group& a = open_played({.dbl_boards = true});
    Group& b = start_group(a.tournament(), 1, "B", {.dbl_boards = true});
    play_all_boards(b);
    // Both penalties go to a pair numbered 2, so a selection that went by number and ignored the
    // group would let A's 10 percent into B's printouts.
    penalise(a, 2, 1, 10);
    penalise(b, 2, 3, 50);
    show_result(b);
    EXPECT_EQ(text_of("ergebnis_p"), "Ergebnis für alle Gruppen; Durchgang 1");

    const QString all = printed("cmbscoretab");
    EXPECT_THAT(all, HasText("1 1 1 A6 ErsterA6, Emil - ZweiteA6, Zita A1 ErsterA1, Emil - ZweiteA1, Zita 400"));
    EXPECT_THAT(all, HasText("1 1 1 B6 ErsterB6, Emil - ZweiteB6, Zita B1 ErsterB1, Emil - ZweiteB1, Zita 400"));
    EXPECT_EQ(all.count("Strafe"), 2);

    choose("ergebnis_p.compaar", "B2-ErsterB2, Emil/ZweiteB2, Zita");
    fill("ergebnis_p.spround", "2");
    const QString table = printed("cmbscoretab");
    EXPECT_EQ(table.count("ErsterB2"), 3) << "two boards and the penalty";
    EXPECT_THAT(table, AllOf(HasText("Strafe -50 -5,0"), Not(HasText("ErsterA"))));

    const QString card = printed("cmbprivscore");
    EXPECT_EQ(card.count("Paar B2: ErsterB2"), 1);
    EXPECT_EQ(card.count("ErsterB"), 11) << "the pair, and its opponents on all ten boards";
    // Six tables play each shared board, three from either group, so its top is 2 * (6 - 1) = 10
    // and half of that is 5,0. With B's three tables alone the top would be 4 and the penalty 2,0.
    EXPECT_THAT(card, AllOf(HasText("Strafe -50% -5,0"), Not(HasText("-10%"))));
}

TEST_F(Printouts, PrivateScoresLeaveOutTheSitOutPairAndBoardsWithoutAnyScore)
{
    Group& group = open_played({.method = Method::cross_imps});
    group.change([](TurnierRow& row) { row.aussetzp = 5; });
    group.session().results().change_where([](const ResultRow& row) { return row.seats(1) && row.board <= 2; },
                                           [](ResultRow& row) {
                                               row.contract = "NG";
                                               row.resval_ns = row.resval_ew = row.scoregrupp = 0;
                                               // Both boards lose their score, but board 2 keeps a
                                               // remark. That remark is what holds it on the card,
                                               // so NG is expected once and not twice.
                                               row.rem_ns = row.rem_ew = row.board == 1 ? "" : "60+";
                                           });
    show_result(group);
    EXPECT_THAT(printed("cmbprivscore"), AllOf(HasText("Paar 6:"), Not(HasText("Paar 5:"))));

    choose("ergebnis_p.compaar", "1-ErsterA1, Emil/ZweiteA1, Zita");
    const QString card = printed("cmbprivscore");
    EXPECT_EQ(card.count("NG"), 1);
    EXPECT_THAT(card, AllOf(HasText("NG 60+"), HasText("Id: 1 (IMPs accross the field)"), Not(HasText("Top"))));
}

TEST_F(Printouts, TheScoreTableOfAnIndividualNamesAllFourPlayers)
{
    show_result(open_played({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7}));
    choose("ergebnis_p.compaar", "6-ErsterA6, Emil");
    choose("ergebnis_p.comsort", "Runde, Board");
    const QString table = printed("cmbscoretab");
    // Seven rounds of two boards make 14 rows, each naming player 6 once.
    EXPECT_EQ(table.count("ErsterA6"), 14);
    EXPECT_THAT(table, HasText("1 1 1 1/8 ErsterA1, Emil - ErsterA8, Emil 6/2 ErsterA6, Emil - ErsterA2, Emil"));
}

TEST(Certificates, GoToTheFirstThreePlacesAndSayWhichAreShared)
{
    const auto texts = [](Form form, const std::vector<results::Placed>& ranking) {
        QStringList places;
        const print::Report report = results::certificates({.t_form = form}, ranking).value_or(print::Report());
        for (const QVariant& line : report.values["urkunde"].toList())
            places << line.toMap()["cplatz"].toString();
        return places;
    };
    // The total is the length of the ranking, place 4 gets no certificate, and a shared place
    // reads "einen" where a sole one reads "den".
    EXPECT_THAT(texts(Form::pairs, {{"a", 1}, {"b", 2}, {"c", 2}, {"d", 4}}),
                ElementsAre("den 1. Platz von 4 Paaren", "einen 2. Platz von 4 Paaren", "einen 2. Platz von 4 Paaren"));
    EXPECT_THAT(texts(Form::individual, {{"c", 3}, {"d", 4}}), ElementsAre("den 3. Platz von 2 Spielern"));
    EXPECT_THAT(texts(Form::teams, {{"a", 0}, {"b", 0}}), ElementsAre());
}

TEST_F(Printouts, SixtyPairsRunOverPagesWithoutLosingALine)
{
    Group& group = open_played({.entrants = 60, .movement = "Mitchell", .runden = 13});
    group.change([](TurnierRow& row) { row.scram_nach = 11; });
    show_result(group);

    const struct {
        const char* button;
        // The ranking names each pair once. The score table names it on each of its 13 * 2 = 26
        // boards, and the private scores add the heading of its own card, which makes 27.
        int pairs_named;
    } printouts[]{{"cmb_drucken", 60}, {"cmbscoretab", 60 * 26}, {"cmbprivscore", 60 * 27}};
    for (const auto& [button, pairs_named] : printouts) {
        EXPECT_EQ(printed(button).count("ErsterA"), pairs_named) << button;
        keep_for_viewing(tray.jobs.back(), QString("sixty_") + button);
    }
    // The last job is the private scores only because cmbprivscore ends the list above; 60 cards
    // at two a page fill 30.
    EXPECT_EQ(pdf_pages(tray.jobs.back()).size(), 30) << "two cards to a page";
}

} // namespace
} // namespace kovelmar::test
