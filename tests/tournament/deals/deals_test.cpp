/*
 * Checks how a tournament's deals are stored, imported, exported and analysed. A stored deal waits
 * for analysis until it has a result or is found to be bad, and much here turns on when that state
 * changes. The fixtures build on each other: StoredDeals offers a store, DealFiles adds scripted
 * file dialogs, and Analysis adds an analyst that works in the background, so its tests call
 * let_it_finish() before they look at final results.
 */
#include "core/data_folder.h"
#include "engine/deals/deal_file.h"
#include "platform/file.h"
#include "platform/waiting.h"
#include "support/sandbox.h"
#include "support/test_club.h"
#include "tournament/deals/deal_analyst.h"
#include "tournament/deals/deal_store.h"
#include "tournament/deals/deal_transfer.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Deals = std::vector<BoardDeal>;

// Semicolons part the hands, north first and then east; dots part the suits, spades first. This
// deal writes queen and jack as D and B, the next one as Q and J.
const QString north_has_all = "AKDB.AKD.AKD.AKD;T987.BT9.BT9.BT9;6543.876.876.876;2.5432.5432.5432";
const QString east_has_all = "T987.JT9.JT9.JT9;AKQJ.AKQ.AKQ.AKQ;6543.876.876.876;2.5432.5432.5432";
// West holds the ace of spades in place of the two, so the deal still has 52 cards but one of them
// twice.
const QString two_aces_of_spades = "T987.JT9.JT9.JT9;AKQJ.AKQ.AKQ.AKQ;6543.876.876.876;A.5432.5432.5432";

class StoredDeals : public testing::Test {
protected:
    void store_analysed(DealStore& into, const BoardDeal& deal)
    {
        into.store(deal.board, deal.deal);
        // The analysis has to come second, since storing changed cards drops it. The empty trick
        // table differs from any real result, so a renewed analysis can be told from this one.
        into.store_analysis(deal, TrickTable{});
    }

    // Must stay the first member: dialogs and store are initialised from it, and store is
    // destroyed before it.
    TestClub club;
    ScriptedDialogs& dialogs = club.dialogs;
    DealStore store{club.data(), 7};
};

TEST_F(StoredDeals, LoseTheirAnalysisWhenTheyChangeAndOnlyThen)
{
    // Tournament 8 shares the tables with tournament 7 and must come through all of this
    // untouched.
    DealStore other(club.data(), 8);
    store_analysed(other, {1, north_has_all});
    for (const int board : {1, 2, 3})
        store_analysed(store, {board, north_has_all});

    // Board 1 keeps its cards and gets another round, so its analysis stays. Board 2 gets other
    // cards and waits again. Board 3 loses its cards and has nothing to wait for.
    store.store(1, north_has_all, 4);
    store.store(2, east_has_all);
    store.store(3, "");
    EXPECT_TRUE(store.analysis(1));
    EXPECT_EQ(store.find(1)->inround, 4);
    EXPECT_FALSE(store.analysis(2) || store.analysis(3));
    EXPECT_EQ(store.waiting_deals(), (Deals{{2, east_has_all}}));

    dialogs.expect_question("Teilungen löschen?", Answer::no);
    EXPECT_FALSE(delete_deals(store, dialogs));
    EXPECT_FALSE(store.empty());
    dialogs.expect_question("Teilungen löschen?", Answer::yes);
    EXPECT_TRUE(delete_deals(store, dialogs));
    EXPECT_TRUE(store.empty());
    EXPECT_FALSE(store.analysis(1));
    EXPECT_TRUE(other.find(1) && other.analysis(1));
}

class DealFiles : public StoredDeals {
protected:
    DealFiles() { store_analysed(store, old_deal); }

    bool import_file(const std::optional<QString>& path)
    {
        // The store holds a deal in these tests, so the import first asks whether to overwrite,
        // then for the file.
        dialogs.expect_question("Überschreiben?", Answer::yes);
        dialogs.expect_file(path);
        return import_deals(store, dialogs);
    }

    bool export_file(const QString& path)
    {
        dialogs.expect_file(path);
        return export_deals(store, dialogs);
    }

    QString file(const QString& name, const QByteArray& content)
    {
        platform::write_file_atomically(folder.filePath(name), content);
        return folder.filePath(name);
    }

    const BoardDeal old_deal{1, east_has_all};
    QTemporaryDir folder;
};

TEST_F(DealFiles, AnImportReplacesDealsAndAnalyses)
{
    ASSERT_TRUE(export_file(folder.filePath("Teilung.PBN")));
    // Board 2 is not in the exported file, so it must be gone after the import.
    store.store(2, north_has_all);

    ASSERT_TRUE(import_file(folder.filePath("Teilung.PBN")));
    EXPECT_EQ(std::tuple(dialogs.file_requests.back().label, dialogs.file_requests.back().button),
              std::tuple("Datei", "Einlesen"));
    EXPECT_EQ(store.deals(), Deals{old_deal});
    EXPECT_EQ(store.waiting_deals(), Deals{old_deal});
    // The cards are the same as before, but unlike store(), an import drops the analysis even
    // then.
    EXPECT_FALSE(store.analysis(1));

    // A record filled up with zero bytes has no cards, which gives board 5 with four empty hands.
    ASSERT_TRUE(import_file(file("a.acl", QByteArray("..board_05").leftJustified(772, '\0'))));
    EXPECT_EQ(store.deals(), (Deals{{5, "...;...;...;..."}}));
}

TEST_F(DealFiles, AnImportThatFailsOrIsCancelledLeavesAllAsItWas)
{
    // Two sound deals serve as raw material: cut short, under an unfit extension, or as text in an
    // ACL file.
    const QByteArray good = save_pbn(Deals{{1, north_has_all}, {2, north_has_all}}, "").toLatin1();
    const std::pair<QString, QString> cases[] = {
        {file("cut.pbn", good.chopped(30)), "Ungültige Zeile: 14"},
        {file("empty.pbn", ""), "keine Teilungen"},
        {file("binary.pbn", QByteArray::fromHex("00ff1a0d0a5b00fe0a00")), "keine Teilungen"},
        {file("good.txt", good), "keine Teilungen"},
        {file("text.acl", good.repeated(4)), "Ungültiges Format in der ACL-Datei"},
        {folder.filePath("missing.pbn"), "missing.pbn kann nicht geöffnet werden."},
    };
    for (const auto& [path, message] : cases) {
        EXPECT_FALSE(import_file(path));
        EXPECT_TRUE(dialogs.take_messages().join('\n').contains(message)) << path.toStdString();
    }
    // First the file dialog is cancelled, then the question is answered with no, which ends the
    // import before a file is asked for.
    EXPECT_FALSE(import_file(std::nullopt));
    dialogs.expect_question("Überschreiben?", Answer::no);
    EXPECT_FALSE(import_deals(store, dialogs));

    EXPECT_EQ(store.deals(), Deals{old_deal});
    EXPECT_TRUE(store.analysis(1));
}

TEST_F(DealFiles, AnExportReportsFailureAndSparesFilesOfOtherKinds)
{
    const QString letter = file("Brief.doc", "Liebe Mitglieder");
    EXPECT_FALSE(export_file(letter));
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Format not supported"));
    // The refusal must come before the file is opened for writing, or the letter would be lost.
    EXPECT_EQ(platform::read_file(letter), "Liebe Mitglieder");

    EXPECT_FALSE(export_file(folder.filePath("no such folder/Teilung.pbn")));
    EXPECT_THAT(dialogs.notices, ElementsAre("File Error"));
}

class Analysis : public StoredDeals {
protected:
    Analysis()
    {
        QObject::connect(&analyst, &DealAnalyst::started, [this](int, int board) { started.push_back(board); });
    }

    void let_it_finish()
    {
        ASSERT_TRUE(platform::wait_until([this] { return !analyst.is_busy(); }, std::chrono::minutes(4)));
    }

    DealAnalyst analyst{club.club()};
    std::vector<int> started;
};

TEST_F(Analysis, ATickTakesTheLowestWaitingBoardAndNeverWaits)
{
    // Board 0 is passed over although its deal is complete, and board 1 because it has just two
    // cards. Of the others, 2 comes before 4 although it was stored later.
    store.replace_all(Deals{{0, north_has_all}, {1, "AK...;...;...;..."}, {4, north_has_all}, {2, east_has_all}});
    analyst.analyse_next(7);
    // The analyst is busy by now, so this call starts nothing; a single notice is expected below.
    analyst.analyse_next(7);
    EXPECT_FALSE(store.analysis(2));
    let_it_finish();

    EXPECT_THAT(dialogs.notices, ElementsAre("Double Dummy Analyse: Board 2"));
    const PosconRow row = store.analysis(2).value();
    // East has thirteen top tricks. On board 2 east-west are not vulnerable, so 7 SA scores 220 +
    // 300 + 1000 = 1520.
    EXPECT_EQ(std::tie(row.bestplayer, row.bestcon, row.bestscoren), std::tuple("O", "7 SA", 1520));
    EXPECT_EQ(store.waiting_deals(), (Deals{{4, north_has_all}}));
}

TEST_F(Analysis, ABadDealIsMarkedWithoutAnAnalysis)
{
    store.store(1, two_aces_of_spades);
    analyst.analyse_next(7);
    let_it_finish();
    EXPECT_FALSE(store.analysis(1));
    // The deal no longer waits, so later ticks do not try it again.
    EXPECT_THAT(store.waiting_deals(), IsEmpty());
}

TEST_F(Analysis, ADealChangedMeanwhileDoesNotGetTheOldDealsTricks)
{
    store.store(1, north_has_all);
    analyst.analyse_next(7);
    // The analysis has begun with the old cards. Its result must be dropped, and the deal goes on
    // waiting.
    store.store(1, east_has_all);
    let_it_finish();
    EXPECT_FALSE(store.analysis(1));
    EXPECT_EQ(store.waiting_deals().size(), 1U);
}

TEST_F(Analysis, ATickKeepsAnAnalysisButABatchRenewsIt)
{
    store_analysed(store, {1, north_has_all});
    store_analysed(store, {2, north_has_all});
    // Leaves both boards with an analysis while they count as waiting, a state that the store's
    // own calls here do not produce.
    club.data().deals().change_where([](const DealRow&) { return true; }, [](DealRow& row) { row.dda_ready = false; });

    analyst.analyse_next(7);
    analyst.analyse_waiting(7);
    let_it_finish();
    // The tick settles board 1 with the analysis it has, without starting one. The batch then
    // works out board 2 afresh.
    EXPECT_THAT(started, ElementsAre(2));
    EXPECT_EQ(store.analysis(2)->bestcon, "7 SA");
    // The new analysis takes the place of the old row instead of standing beside it.
    EXPECT_EQ(club.data().poscon().select([](const PosconRow& row) { return row.board == 2; }).size(), 1U);
}

TEST_F(Analysis, AStoppedBatchEndsAfterItsBoardAndIsTakenUpLater)
{
    store.replace_all(Deals{{1, north_has_all}, {2, east_has_all}, {3, north_has_all}});
    analyst.analyse_waiting(7);
    // Board 1 is under way and is finished; boards 2 and 3 stay waiting.
    analyst.stop();
    let_it_finish();
    EXPECT_THAT(started, ElementsAre(1));

    analyst.turnierwasgeht(7);
    // The call before has already resumed the work, so this one must not make a board start twice.
    analyst.analyse_waiting(7);
    let_it_finish();
    EXPECT_THAT(started, ElementsAre(1, 2, 3));
}

TEST_F(Analysis, RealDealsGetTheirKnownTricks)
{
    REQUIRE_REFERENCE();
    // Skips the heading line.
    const auto lines = platform::read_file(reference_path("double_dummy.tsv")).trimmed().split('\n').mid(1);
    QByteArray pbn;
    for (int i = 0; i < lines.size(); ++i)
        pbn += "[Board \"" + QByteArray::number(i + 1) + "\"]\n[Deal \"" + lines[i].split('\t').first() + "\"]\n";
    // Throws if the import returned something other than deals.
    store.replace_all(std::get<Deals>(import_pbn(pbn)));
    analyst.turnierwasgeht(7);
    let_it_finish();

    ASSERT_FALSE(lines.empty());
    for (int i = 0; i < lines.size(); ++i) {
        const PosconRow row = store.analysis(i + 1).value();
        QByteArrayList tricks;
        // The columns after the deal go strain by strain, with the seats inside each: 5 times 4
        // makes 20 numbers.
        for (const Strain strain : {Strain::spades, Strain::hearts, Strain::diamonds, Strain::clubs, Strain::no_trump})
            for (const Seat seat : all_seats)
                tricks << QByteArray::number(row.tricks_of(seat, strain));
        EXPECT_EQ(tricks, lines[i].split('\t').mid(1)) << "board " << i + 1;
    }
}

} // namespace
} // namespace kovelmar::test
