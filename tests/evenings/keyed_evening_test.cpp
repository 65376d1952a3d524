#include "driver/other_screen.h"
#include "driver/paper_tray.h"
#include "driver/play_evening.h"
#include "engine/scoring/field_scoring.h"
#include "platform/file.h"
#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "support/transfer_parts.h"
#include "tournament/field.h"
#include "tournament/pairs/points_given.h"
#include "tournament/pairs/startscoren.h"
#include "ui/look.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtEndian>

#include <ranges>

namespace kovelmar::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class KeyedEvening : public PlayEvening {
protected:
    static inline const QString result = "ergebnis_p.grid_ergebnis";

    void key_all_boards(int boards) { key_all_boards_from(1, boards); }

    /// The matchpoints of each regular row of a board beside those its scores give it: two for each lower score of the
    /// board, one for each equal one.
    std::vector<std::pair<double, int>> points_and_due(int board)
    {
        std::vector<ResultRow> rows = rows_of_board(board);
        std::erase_if(rows, [](const ResultRow& row) { return !is_regular_result(row); });
        std::vector<std::pair<double, int>> points;
        for (const ResultRow& row : rows) {
            int due = 0;
            for (const ResultRow& other : rows)
                if (other.recno != row.recno)
                    due += other.resval_ns < row.resval_ns ? 2 : other.resval_ns == row.resval_ns ? 1 : 0;
            points.emplace_back(row.mps_ns, due);
        }
        return points;
    }

    bool follows_scores(int board)
    {
        return std::ranges::all_of(points_and_due(board), [](const auto& row) { return row.first == row.second; });
    }

    /// Closes the play window, and opens it again from the main window.
    void continue_evening()
    {
        continue_evening_after([] {});
    }

    /// The same, with `meanwhile` done while it is closed.
    void continue_evening_after(const std::function<void()>& meanwhile)
    {
        if (is_open("ergebnis_p"))
            close_window("ergebnis_p");
        close_window("spiel_p");
        meanwhile();
        click("start.cmbfortsetzen");
        click("teilnehm.cmbstart");
        ASSERT_TRUE(is_open("spiel_p"));
    }

    /// Whether the note of the points given vouches for every board with regular scores.
    bool note_is_sound()
    {
        const FieldScores now = regular_field_scores(group());
        const PointsGiven given(group());
        return std::ranges::all_of(now | std::views::keys, [&](int board) { return given.vouch_for(board, now); });
    }

    ResultRow row_of_pair_1(int board)
    {
        const std::vector<ResultRow> rows = rows_of_board(board);
        return *std::ranges::find(rows, 1, &ResultRow::pairns);
    }

    /// Lower numbers get the better scores, so that nobody ties. Begins on the board shown.
    void key_all_boards_from(int first, int last)
    {
        constexpr std::array part_scores{9, 11, 12, 13, 14, 15, 17};
        for (int board = first; board <= last; ++board) {
            const bool pairs = group().form() == Form::pairs;
            for (const ResultRow& row : rows_of_board(board)) {
                const int lead = pairs ? row.pairew % 100 - row.pairns : row.e + row.w - row.n - row.s;
                type(lead == 0 ? "p"
                               : QString::number(part_scores[std::min(std::abs(lead), 6)]) + (lead > 0 ? '+' : '-'));
            }
        }
    }
};

TEST_F(KeyedEvening, TravellersAreKeyedByTheNumberPadFromTheFirstBoardToTheResult)
{
    play(four_table_mitchell);
    EXPECT_EQ(focused(), grid);
    type("42{Enter}{Enter}17{Enter}5-");
    EXPECT_EQ(text_of("spiel_p.spboard"), "2");
    std::vector<std::pair<int, double>> first_board;
    for (const ResultRow& row : rows_of_board(1))
        first_board.emplace_back(row.resval_ns, row.mps_ns);
    EXPECT_THAT(first_board, ElementsAre(std::pair(420, 5), std::pair(420, 5), std::pair(170, 2), std::pair(-50, 0)));

    type("42+");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("420 ist kein gültiger Score in dieser Gefahrenlage."));
    EXPECT_EQ(cell(grid, 0, "Sco NS"), "420");
    EXPECT_EQ(cell_colour(grid, 0, "Sco NS"), colour::rgbachtung);
    type("p");
    screenshot("spiel_p", "spiel_p_entry");
    type("n-{Enter}");
    const auto summary = [](const ResultRow& row) {
        return QStringList{row.status, row.contract, row.rem_ns, row.rem_ew, QString::number(row.scoregrupp)}.join('|');
    };
    const std::vector<ResultRow> second_board = rows_of_board(2);
    EXPECT_EQ(summary(second_board[1]), "ok|PASS|||1");
    EXPECT_EQ(summary(second_board[2]), "ok|NG|=|=|0");
    EXPECT_EQ(summary(second_board[3]), "ok||40-|60+|0");

    for (int board = 3; board < 8; ++board)
        type("11{Enter}14{Enter}{Enter}9-");
    type("11{Enter}14{Enter}{Enter}");
    EXPECT_EQ(group().state(), RunState::running);
    type("{Enter}");
    EXPECT_EQ(group().row().end_zeit, "19:00:00");
    EXPECT_EQ(grid_column(result, "Platz").size(), 4) << "the North-South line";

    PaperTray& tray = PaperTray::put_on(desk());
    when_modal("prpreview", print_from_preview);
    click("spiel_p.cmb_drucken");
    EXPECT_THAT(tray.last_text(), AllOf(HasText("Dateiname: play_1.dbf"), HasText("ErsterA104")));

    click_cell(grid, 0, "Sco NS");
    type("12{Enter}");
    EXPECT_FALSE(is_open("ergebnis_p")) << "its ranking no longer holds";
}

TEST_F(KeyedEvening, TheLinesOfAMitchellWithoutScrambleAreRankedApart)
{
    play({.entrants = 14, .movement = "Mitchell", .runden = 7, .bpr = 1},
         [](Group& started) { started.change([](TurnierRow& row) { row.scram_nach = 0; }); });
    key_all_boards(7);
    for (const char* line : {"NS", "OW"}) {
        choose("ergebnis_p.optnsow", line);
        EXPECT_EQ(grid_column(result, "Platz").size(), 7);
        EXPECT_THAT(grid_column(result, "CPs").first(3), ElementsAre("14", "9", "6"));
    }
}

TEST_F(KeyedEvening, ReopeningThePlayWindowKeepsTheMatchpointsOfAResult)
{
    const auto points = [this] {
        std::vector<std::pair<double, double>> all;
        for (const ResultRow& row : group().results())
            all.emplace_back(row.mps_ns, row.mps_ew);
        return all;
    };
    const auto reopen = [this] {
        if (is_open("ergebnis_p"))
            close_window("ergebnis_p");
        close_window("spiel_p");
        open_play_window();
    };
    play(four_table_mitchell);
    type("42{Enter}{Enter}17{Enter}");
    ASSERT_TRUE(startscoren(group())) << "an \"Ergebnis\" in the middle of the evening";
    const auto in_the_middle = points();
    reopen();
    EXPECT_EQ(points(), in_the_middle) << "the board of three results keeps its points on the full top";

    key_all_boards(8);
    ASSERT_EQ(group().state(), RunState::finished);
    // One table did not play a board: the others are scored up to the full top.
    group().session().results().change(rows_of_board(1).back(), [](ResultRow& row) {
        row.contract = "NG";
        row.scoregrupp = artificial_score_group;
        row.rem_ns = row.rem_ew = own_average;
    });
    ASSERT_TRUE(startscoren(group()));
    const auto at_the_end = points();
    reopen();
    EXPECT_EQ(points(), at_the_end);
}

// The ranking during play is of regular scores alone, as its caption says: the points that a final run gives the
// artificial rows, and those it gives the others of their boards on the full top, are the result window's.
TEST_F(KeyedEvening, TheLiveRankingStaysOfRegularScoresAfterTheFinalRun)
{
    play(four_table_mitchell);
    key_all_boards(8);
    ASSERT_EQ(group().state(), RunState::finished);
    const std::vector<ResultRow> board_1 = rows_of_board(1);
    group().session().results().change(board_1[0], [](ResultRow& row) {
        row.contract.clear();
        row.rem_ns = "40-";
        row.rem_ew = "60+";
        row.scoregrupp = artificial_score_group;
    });
    group().session().results().change(rows_of_board(2)[1], [](ResultRow& row) {
        row.contract = "NG";
        row.rem_ns = row.rem_ew = own_average;
        row.scoregrupp = artificial_score_group;
    });
    close_window("spiel_p");
    open_play_window();
    const QStringList regular = grid_column(ranking, "Proz.");

    click("spiel_p.cmb_ergebnis");
    close_window("ergebnis_p");
    ASSERT_GT(rows_of_board(1)[0].mps_ns, 0) << "the adjusted row has points that a ranking could take";
    click("spiel_p.cmbshowres");
    EXPECT_EQ(grid_column(ranking, "Proz."), regular);
    close_window("spiel_p");
    open_play_window();
    EXPECT_EQ(grid_column(ranking, "Proz."), regular) << "opened again";
}

// The points that an "Ergebnis" gave a board hold only for the scores they were given for, whoever changes one after.
TEST_F(KeyedEvening, ABoardCorrectedAfterAResultIsScoredAnewWhenThePlayWindowIsOpenedAgain)
{
    play(four_table_mitchell);
    key_all_boards(4);
    click("spiel_p.cmb_ergebnis");
    close_window("ergebnis_p");
    ASSERT_TRUE(follows_scores(1));
    const auto board_2 = points_and_due(2);

    fill("spiel_p.spboard", "1");
    click_cell(grid, 0, "Sco NS");
    type("-20{Enter}");
    ASSERT_EQ(row_of_pair_1(1).resval_ns, -200);
    continue_evening();
    EXPECT_TRUE(follows_scores(1)) << "typed over";
    EXPECT_EQ(points_and_due(2), board_2);

    // What a terminal, a phone or another program writes while no play window is open, before a restart.
    click("spiel_p.cmb_ergebnis");
    close_window("ergebnis_p");
    close_window("spiel_p");
    group().session().results().change(row_of_pair_1(2), [](ResultRow& row) {
        row.resval_ns = 2000;
        row.resval_ew = -2000;
    });
    restart();
    click("start.cmbfortsetzen");
    click("teilnehm.cmbstart");
    EXPECT_TRUE(follows_scores(2)) << "written from outside";

    // In another folder, which the points have come to with the transfer file, but no note of their scores.
    const QTemporaryDir stick;
    click("spiel_p.cmb_ergebnis");
    const auto board_1 = points_and_due(1);
    dialogs.expect_question("Trotzdem exportieren?", Answer::yes);
    dialogs.expect_file(stick.filePath("abend.dat"));
    click("ergebnis_p.cmbexport");
    move_to_new_computer();
    dialogs.expect_file(stick.filePath("abend.dat"));
    click("start.cmbimport");
    click("start.cmbfortsetzen");
    group().session().results().change(row_of_pair_1(3), [](ResultRow& row) {
        row.resval_ns = -2000;
        row.resval_ew = 2000;
    });
    click("teilnehm.cmbstart");
    ASSERT_TRUE(is_open("spiel_p"));
    EXPECT_TRUE(follows_scores(3)) << "written from outside, in another folder";
    EXPECT_EQ(points_and_due(1), board_1) << "unchanged";
    fill("spiel_p.spboard", "4");
    click_cell(grid, 0, "Sco NS");
    type("-20{Enter}");
    continue_evening();
    EXPECT_TRUE(follows_scores(4)) << "typed over in another folder";
}

// A board corrected since the last run leaves without its points, so that the computer it travels to scores it anew, as
// this one does; the boards that the run scored keep their points there.
TEST_F(KeyedEvening, ABoardCorrectedSinceTheLastRunIsScoredAnewWhereverTheEveningTravels)
{
    const QTemporaryDir stick;
    const QString file = stick.filePath("abend.dat");
    const auto travel = [&] {
        if (is_open("spiel_p"))
            close_window("spiel_p");
        dialogs.expect_file(file);
        click("start.cmbexport");
        move_to_new_computer();
        dialogs.expect_file(file);
        click("start.cmbimport");
        click("start.cmbfortsetzen");
        click("teilnehm.cmb_spiel");
        ASSERT_TRUE(is_open("spiel_p"));
    };
    play(four_table_mitchell);
    key_all_boards(8);
    ASSERT_TRUE(is_open("ergebnis_p"));
    close_window("ergebnis_p");
    const auto board_3 = points_and_due(3);

    fill("spiel_p.spboard", "1");
    click_cell(grid, 0, "Sco NS");
    type("-20{Enter}");
    ASSERT_EQ(row_of_pair_1(1).resval_ns, -200);
    travel();
    EXPECT_TRUE(follows_scores(1)) << "typed over";
    EXPECT_EQ(points_and_due(3), board_3);

    // What a terminal writes while the play window is closed, on the computer that the evening has come to.
    close_window("spiel_p");
    group().session().results().change(row_of_pair_1(2), [](ResultRow& row) {
        row.resval_ns = 2000;
        row.resval_ew = -2000;
    });
    travel();
    EXPECT_TRUE(follows_scores(2)) << "written by a device";
    EXPECT_TRUE(follows_scores(1));
    EXPECT_EQ(points_and_due(3), board_3);

    // A note that cannot be read vouches for no board here, and so none leaves with its points.
    close_window("spiel_p");
    group().session().results().change(row_of_pair_1(3), [](ResultRow& row) {
        row.resval_ns = -2000;
        row.resval_ew = 2000;
    });
    const QString note = data().turniere() + QString("gewertet_%1a.dbf").arg(group().session().db_id());
    platform::write_file_atomically(note, platform::read_file(note).first(40));
    travel();
    for (const int board : {1, 2, 3, 4})
        EXPECT_TRUE(follows_scores(board)) << "board " << board << " from beside a damaged note";
}

// A note that cannot be read vouches for no board's points: each board is scored anew, when the window opens and at the
// next keyed result, and the run that does so leaves a sound note.
TEST_F(KeyedEvening, ANoteOfGivenPointsThatCannotBeReadVouchesForNoBoard)
{
    const auto edit = [](const QString& path, const std::function<void(QByteArray&)>& change) {
        QByteArray bytes = platform::read_file(path);
        change(bytes);
        platform::write_file_atomically(path, bytes);
    };
    const auto copy_of = [this](const QString& table) {
        return [this, table](QByteArray& bytes) {
            bytes = platform::read_file(data().turniere() + table.arg(group().session().db_id()));
        };
    };
    constexpr int count_offset = 4;
    constexpr int first_width_offset = 32 + 16;
    const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> damages{
        {"cut short", [](QByteArray& bytes) { bytes.chop(bytes.size() / 3); }},
        {"cut inside its header", [](QByteArray& bytes) { bytes.truncate(40); }},
        {"overwritten", [](QByteArray& bytes) { bytes.fill('7'); }},
        {"its count raised",
         [](QByteArray& bytes) {
             qToLittleEndian(qFromLittleEndian<quint32>(bytes.constData() + count_offset) + 5,
                             bytes.data() + count_offset);
         }},
        {"a field widened", [](QByteArray& bytes) { ++bytes[first_width_offset]; }},
        {"the score table copied in its place", copy_of("play_%1.dbf")},
        {"the entrants copied in its place", copy_of("tn_%1.dbf")},
    };
    play(four_table_mitchell);
    key_all_boards(3);
    // After which the boards' points hold without a note, as in a tournament of an earlier version.
    click("spiel_p.cmb_ergebnis");
    close_window("ergebnis_p");
    const auto note = [this] { return data().turniere() + QString("gewertet_%1a.dbf").arg(group().session().db_id()); };
    ASSERT_TRUE(QFile::exists(note()));
    for (const auto& [what, damage] : damages) {
        continue_evening_after([&] {
            // What a terminal writes while no play window is open: the best score of the board where the row has
            // points, and the worst where it has none, so that its points no longer hold.
            group().session().results().change(row_of_pair_1(1), [&](ResultRow& row) {
                row.resval_ns = row.mps_ns > 0 ? -2000 : 2000;
                row.resval_ew = -row.resval_ns;
            });
            edit(note(), damage);
        });
        EXPECT_TRUE(follows_scores(1)) << what;
        EXPECT_TRUE(note_is_sound()) << what;
    }

    edit(note(), damages.front().second);
    group().session().results().change(row_of_pair_1(2), [](ResultRow& row) {
        row.resval_ns = 2000;
        row.resval_ew = -2000;
    });
    key_all_boards_from(4, 4);
    EXPECT_TRUE(follows_scores(2)) << "damaged during play";

    edit(note(), damages.front().second);
    click("spiel_p.cmb_ergebnis");
    EXPECT_TRUE(is_open("ergebnis_p"));
    EXPECT_TRUE(note_is_sound()) << "after \"Ergebnis\"";
}

// What only a run scores, an East-West score that disagrees with the North-South one or an adjusted score, leaves
// without points once it is changed, until the next run; and an adjusted row keeps the points of the run when the
// live ranking scores its board anew.
TEST_F(KeyedEvening, AChangeThatOnlyARunScoresTravelsWithoutPointsAndAnAdjustedRowKeepsItsOwn)
{
    const auto adjust = [this](int board, const QString& north_south, const QString& east_west) {
        group().session().results().change(rows_of_board(board).back(), [&](ResultRow& row) {
            row.contract.clear();
            row.rem_ns = north_south;
            row.rem_ew = east_west;
            row.scoregrupp = artificial_score_group;
        });
    };
    play(four_table_mitchell);
    key_all_boards(8);
    close_window("ergebnis_p");
    adjust(4, "60+", "40-");
    adjust(5, "60+", "40-");
    click("spiel_p.cmb_ergebnis");
    close_window("ergebnis_p");
    const ResultRow adjusted = rows_of_board(4).back();
    ASSERT_GT(adjusted.mps_ns, adjusted.mps_ew);

    fill("spiel_p.spboard", "3");
    click_cell(grid, 0, "Sco OW");
    type("1200{Enter}");
    ASSERT_THAT(rows_of_board(3), Contains(AllOf(Field(&ResultRow::resval_ew, 1200), Field(&ResultRow::resval_ns, 0))));
    close_window("spiel_p");
    adjust(5, "40-", "60+");
    // What a terminal writes on the adjusted row's board while the play window is closed.
    group().session().results().change(row_of_pair_1(4), [](ResultRow& row) {
        row.resval_ns = row.mps_ns > 0 ? -2000 : 2000;
        row.resval_ew = -row.resval_ns;
    });
    click("start.cmbfortsetzen");
    click("teilnehm.cmb_spiel");
    ASSERT_TRUE(is_open("spiel_p"));
    EXPECT_TRUE(follows_scores(4));
    const ResultRow kept = rows_of_board(4).back();
    EXPECT_EQ(std::pair(kept.mps_ns, kept.mps_ew), std::pair(adjusted.mps_ns, adjusted.mps_ew));
    const ResultRow turned = rows_of_board(5).back();
    EXPECT_EQ(std::pair(turned.mps_ns, turned.mps_ew), std::pair(0.0, 0.0)) << "no run has scored it as it is";

    const QTemporaryDir stick;
    close_window("spiel_p");
    dialogs.expect_file(stick.filePath("abend.dat"));
    click("start.cmbexport");
    const Parts parts = parts_of(platform::read_file(stick.filePath("abend.dat")));
    const auto scores = std::ranges::find(parts, QByteArray("###;r**"), &Parts::value_type::first);
    ASSERT_NE(scores, parts.end());
    std::map<int, std::vector<double>> travelling;
    for (const ResultRow& row : xbase::Table<ResultRow>::from_bytes(scores->second).rows())
        travelling[row.board].push_back(row.mps_ns + row.mps_ew);
    EXPECT_THAT(travelling[3], Each(0)) << "an East-West score typed over";
    EXPECT_THAT(travelling[5], Each(0)) << "an adjusted score turned round";
    EXPECT_THAT(travelling[4], Each(testing::Gt(0))) << "the board that the live ranking scored anew";
    EXPECT_THAT(travelling[1], Each(testing::Gt(0)));
}

// The note of given points is a hint: one that cannot be written is told once, and stops neither the play window, at
// its opening or at a keyed result, nor "Ergebnis" and the ranking that it stores.
TEST_F(KeyedEvening, ANoteOfGivenPointsThatCannotBeWrittenStopsNeitherThePlayWindowNorTheRanking)
{
    play(four_table_mitchell);
    key_all_boards(8);
    close_window("ergebnis_p");
    const std::vector<ErgebnisRow> before = stored_ranking(group()).value();
    close_window("spiel_p");
    const QString note = data().turniere() + QString("gewertet_%1a.dbf").arg(group().session().db_id());
    ASSERT_TRUE(QFile::remove(note) && QDir().mkpath(note + "/blocked"));
    group().session().results().change(row_of_pair_1(2), [](ResultRow& row) {
        row.resval_ns = 2000;
        row.resval_ew = -2000;
    });
    click("start.cmbfortsetzen");
    click("teilnehm.cmb_spiel");
    ASSERT_TRUE(is_open("spiel_p"));
    EXPECT_TRUE(follows_scores(2));
    fill("spiel_p.spboard", "1");
    click_cell(grid, 0, "Sco NS");
    type("-20{Enter}");
    click("spiel_p.cmb_ergebnis");
    EXPECT_TRUE(is_open("ergebnis_p"));
    EXPECT_NE(stored_ranking(group()).value(), before);
    EXPECT_THAT(dialogs.notices.filter("gewertet_"), SizeIs(1));
}

// The version before wrote its note as a copy of the regular rows of the score table. Such a note still tells which
// boards changed since, so that reopening keeps the points that the run gave on the full top.
TEST_F(KeyedEvening, ANoteOfTheVersionBeforeStillVouchesForTheBoardsThatItNoted)
{
    // The points of every row, but those of board 2.
    const auto points = [this] {
        std::map<int, std::pair<double, double>> all;
        for (const ResultRow& row : group().results())
            if (row.board != 2)
                all[row.recno] = {row.mps_ns, row.mps_ew};
        return all;
    };
    play(four_table_mitchell);
    key_all_boards(8);
    // One table did not play board 1, so that the run scores the others up to the full top.
    group().session().results().change(rows_of_board(1).back(), [](ResultRow& row) {
        row.contract = "NG";
        row.scoregrupp = artificial_score_group;
        row.rem_ns = row.rem_ew = own_average;
    });
    close_window("ergebnis_p");
    click("spiel_p.cmb_ergebnis");
    close_window("ergebnis_p");
    const auto given = points();
    close_window("spiel_p");
    xbase::TableFile& scores = group().session().results().file();
    std::set<int> regular;
    for (const ResultRow& row : group().session().results().rows())
        if (row.section == group().section() && is_regular_result(row))
            regular.insert(row.recno);
    scores.save_as(data().turniere() + QString("gewertet_%1a.dbf").arg(group().session().db_id()),
                   [&](int recno) { return regular.contains(recno); });
    group().session().results().change(row_of_pair_1(2), [](ResultRow& row) {
        row.resval_ns = 2000;
        row.resval_ew = -2000;
    });
    click("start.cmbfortsetzen");
    click("teilnehm.cmb_spiel");
    ASSERT_TRUE(is_open("spiel_p"));
    EXPECT_TRUE(follows_scores(2)) << "changed since the note";
    EXPECT_EQ(points(), given) << "the boards that the note vouches for keep their points";
    EXPECT_TRUE(note_is_sound());
}

TEST_F(KeyedEvening, AnEastWestPairNumberFitsTheNorthSouthColumnWhenThePairsAreSwapped)
{
    play(four_table_mitchell);
    click_cell(grid, 0, "Sco NS");
    click("spiel_p.Command2");
    EXPECT_THAT(grid_column(grid, "NS"), Contains(SizeIs(3)));
    EXPECT_THAT(cut_cells(grid, "NS"), IsEmpty());
    EXPECT_THAT(cut_cells(grid, "OW"), IsEmpty());
}

TEST_F(KeyedEvening, CtrlTabLeavesTheGridOnItsRowSoThatThePairsAreSwappedByKeys)
{
    play(four_table_mitchell);
    type("42{Enter}");
    const QString pairs = cell(grid, 1, "NS") + '|' + cell(grid, 1, "OW");
    type("{Ctrl+Tab}");
    EXPECT_NE(focused(), grid);
    for (int presses = 0; presses < 20 && focused() != "spiel_p.Command2"; ++presses)
        type("{Tab}");
    ASSERT_EQ(focused(), "spiel_p.Command2");
    type("{Space}");
    EXPECT_EQ(cell(grid, 1, "OW") + '|' + cell(grid, 1, "NS"), pairs) << "the row the entry had reached";
    EXPECT_EQ(cell(grid, 0, "Sco NS"), "420");
}

TEST_F(KeyedEvening, AfterTheEndTheListOfAllRowsHasTheFocusWhenEntryModeIsLeft)
{
    play({.entrants = 14, .movement = "Mitchell", .runden = 7, .bpr = 1});
    key_all_boards(7);
    click("ergebnis_p.cmb_spiel");
    type("{Alt+E}");
    EXPECT_EQ(text_of("spiel_p.spround"), "0");
    EXPECT_EQ(focused(), grid);
    type("{Down}{Down}{Up}");
    EXPECT_EQ(text_of("spiel_p.spround"), "0") << "the arrow keys go through the rows";
}

TEST_F(KeyedEvening, AnIndividualIsKeyedAndRanked)
{
    play({.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7, .bpr = 1});
    key_all_boards(7);
    EXPECT_EQ(grid_column(result, "Platz").size(), 8);
    EXPECT_THAT(cell(result, 0, "Paar"), HasText(cell(ranking, 0, 1).section('-', 1)));
}

TEST_F(KeyedEvening, AnOddFieldGoesFromTheStartButtonToItsRanking)
{
    click("start.cmbneu");
    change_entrants(group(), [](TeilnehmRow& line) {
        if (line.id <= 7) {
            line.name1 = QString("Erster%1, Emil").arg(line.id);
            line.name2 = QString("Zweite%1, Zita").arg(line.id);
        }
    });
    setup::get_movement(group());
    fill("teilnehm.txtrunden", "7");
    fill("teilnehm.boardsprorunde", "1");
    choose("teilnehm.commovement", "A");
    click("teilnehm.cmbsetpnr");
    dialogs.expect_question("nur 7 Boards", Answer::yes);
    dialogs.expect_question("Runden", Answer::yes);
    click("teilnehm.cmbstart");

    ASSERT_EQ(focused(), grid) << dialogs.messages.join('\n').toStdString();
    for (int board = 1; board <= 7; ++board)
        type("11{Enter}14{Enter}9-");
    EXPECT_EQ(grid_column(result, "Platz").size(), 7);
}

TEST_F(KeyedEvening, ContractsAreScoredFromDeclarerAndResult)
{
    play(four_table_mitchell);
    click_cell(grid, 0, "Kontrakt");
    type("4p{Enter}S={Enter}");
    EXPECT_EQ(cell(grid, 0, "Sco NS"), "420");

    type("{PgUp}{PgUp}{PgUp}");
    click_cell(grid, 0, "Kontrakt");
    type("8P{Enter}");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Eingabe z.B. 1 P oder 3 SA oder 7 C")));
    type("3SAXX{Enter}O+1{Enter}");
    const ResultRow row = rows_of_board(4).front();
    EXPECT_EQ(row.contract, "3 SA XX");
    EXPECT_EQ(row.resval_ns, -1400);
    EXPECT_EQ(row.resval_ew, 1400);
}

TEST_F(KeyedEvening, EveryConfirmedScoreOutlivesAKill)
{
    play(four_table_mitchell);
    type("42{Enter}{Enter}17{Enter}5-14{Enter}11{Enter}6");
    restart();
    open_play_window();
    EXPECT_THAT(rows_of_board(1), Each(Field(&ResultRow::status, "ok")));
    EXPECT_THAT(grid_column(grid, "Sco NS"), ElementsAre("140", "110", "0", "0"));
}

/// A field too large for the play window at its usual height, on a screen with a task bar.
struct LargeField {
    FreeArea screen;
    int myfontsize;
    int entrants;
    int bpr;
};

void PrintTo(const LargeField& field, std::ostream* out)
{
    *out << field.entrants << " pairs on " << field.screen.name << " at " << field.myfontsize;
}

class LargeFieldOnScreen : public PlayEvening, public testing::WithParamInterface<LargeField> {};

TEST_P(LargeFieldOnScreen, TheGrownPlayWindowStaysWithItsFrameInsideTheFreeArea)
{
    const LargeField& field = GetParam();
    if (!on_screen(field.screen))
        return run_on_screen(field.screen);
    club().change_basics([&](BasicsRow& basics) { basics.myfontsize = field.myfontsize; });
    restart();
    click("start.cmbneu");
    Group& group = application().tournament()->first_group();
    change_entrants(group, [&](TeilnehmRow& line) {
        if (line.id <= field.entrants) {
            line.name1 = QString("Erster%1, Emil").arg(line.id);
            line.name2 = QString("Zweite%1, Zita").arg(line.id);
        }
    });
    setup::set_boards_per_round(group, field.bpr);
    setup::set_rounds(group, 7);
    setup::choose_movement(group, "Mitchell");
    click("teilnehm.cmbsetpnr");
    dialogs.expect_question(QString("nur %1 Boards").arg(7 * field.bpr), Answer::yes);
    dialogs.expect_question("mit folgenden Werten starten?", Answer::yes);
    click("teilnehm.cmbstart");
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect window = widget("spiel_p").frameGeometry();
    EXPECT_TRUE(free.contains(window)) << window.x() << "," << window.y() << " " << window.width() << "x"
                                       << window.height();
    screenshot("spiel_p", QString("spiel_p_%1_%2").arg(field.screen.name).arg(field.myfontsize));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LargeFieldOnScreen,
    testing::Values(LargeField{laptop, 9, 20, 3}, LargeField{laptop, 10, 40, 2}, LargeField{older_screen, 9, 30, 2},
                    LargeField{older_screen_bar_left, 9, 20, 3}, LargeField{directors_screen, 16, 60, 2}),
    [](const testing::TestParamInfo<LargeField>& field) {
        return QString("%1_at_%2").arg(field.param.screen.name).arg(field.param.myfontsize).toStdString();
    });

} // namespace
} // namespace kovelmar::test
