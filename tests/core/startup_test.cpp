/*
 * Starts the program on data folders in different conditions and checks what the start makes of
 * them: a new folder, tables of an older version, an empty or damaged table, a folder already in
 * use. The fixture holds the start back, so a test first lays down its files and then calls
 * start(). A second start() in the same test shows what was really kept on disk. The scale factor
 * at the end stands apart and needs no club.
 */
#include "core/startup.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/deals.h"
#include "core/tables/turnier.h"
#include "platform/folders.h"
#include "support/test_club.h"
#include "xbase/files.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FirstStart : public testing::Test, public TestClub {
protected:
    // Start::later puts the start off until a test calls start(); the subfolder is made here so
    // that a test can write tables into it before that.
    FirstStart() : TestClub(Start::later) { QDir().mkpath(datapath() + "turniere"); }

    /// A table as an older version left it, with only the fields named.
    template <class R>
    void write_old(const QString& name, const QStringList& fields, const std::vector<R>& rows)
    {
        // The fields come from the current layout of R, cut down to those named; what a row holds
        // in other fields does not reach the file.
        xbase::Schema schema;
        for (const QString& field : fields)
            schema.fields.push_back(R::layout().field(field));
        xbase::Table<R>(xbase::TableFile::create(datapath() + name + ".dbf", schema)).append_all(rows);
    }

    QByteArray bytes_of(const QString& name) const { return platform::read_file(datapath() + name); }
};

TEST_F(FirstStart, ANewDataFolderGetsTheShippedDefaults)
{
    ASSERT_TRUE(start());
    EXPECT_THAT(dialogs.messages, IsEmpty());
    EXPECT_EQ(club().basics().zeitprob, 7);
    EXPECT_EQ(club().basics().spielertab, "Standard");
    EXPECT_EQ(club().basics().appassword, "plumvane");
    EXPECT_EQ(club().basics().updatehost + club().basics().errorhost, "") << "the maker's addresses";
    EXPECT_EQ(club().texts().clanguage(), "Deutsch");
    for (const char* table : {"howelld", "poscon", "hidehints", "turniere/deals", "turniere/turnier"})
        EXPECT_TRUE(DataFolder::has_table(datapath(), table)) << table;

    club().change_basics([](BasicsRow& basics) { basics.club = "BC Süd"; });
    // Taken after the change: the next start must leave the table as it is, byte for byte, and not
    // write the defaults over it.
    const QByteArray before = bytes_of("turniere/basics.dbf");
    ASSERT_TRUE(start());
    EXPECT_EQ(club().basics().club, "BC Süd");
    EXPECT_EQ(bytes_of("turniere/basics.dbf"), before);
}

TEST_F(FirstStart, TheTablesOfAnOlderVersionAreMovedAndUpgraded)
{
    // The old tables lie in the data folder itself, BASICS even in capitals; the start has to find
    // them there and move them.
    write_old<BasicsRow>("BASICS", {"club", "clang", "uploadpw"},
                         {{.club = "Alt", .clang = "fr", .uploadpw = "geheim"}});
    write_old<TurnierRow>("turnier", {"id", "movement"},
                          {{.id = 1, .movement = "Mitchell"}, {.id = 2, .movement = "A"}});
    write_old<DealRow>("deals", {"turnierid", "board", "deal"}, {{.turnierid = 2, .board = 5}});
    write_old<ClubpunkteRow>("clubpunkte", {"turnier_id", "dbv_nr", "cps"},
                             {{.turnier_id = 1}, {.turnier_id = 1, .dbv_nr = 7}, {.dbv_nr = 8}});
    ASSERT_TRUE(start());

    const BasicsRow& basics = club().basics();
    // Fields the old table had keep their values, those it lacked get defaults, and the unknown
    // language fr turns into en.
    EXPECT_EQ(basics.club, "Alt");
    EXPECT_EQ(basics.clang, "en");
    EXPECT_EQ(basics.tdkey, "7351");
    EXPECT_EQ(basics.appassword, "plumvane");
    EXPECT_EQ(basics.showrank1, 3);
    EXPECT_EQ(basics.uploadpw, "geheim");
    EXPECT_FALSE(xbase::table_exists(datapath() + "basics.dbf"));

    const auto turnier = data().turnier().rows();
    ASSERT_EQ(turnier.size(), 2U);
    // The value of the added field depends on the movement: 1 for the Mitchell, 0 for the other.
    EXPECT_EQ(turnier[0].mifirsttab, 1);
    EXPECT_EQ(turnier[1].mifirsttab, 0);
    EXPECT_EQ(data().turnier().file().value(2, "firstboard"), 1);
    EXPECT_EQ(data().deals().get(1).board, 5);
    EXPECT_TRUE(data().deals().file().schema().has_tag("turnierid"));
    // Of the three rows just the one with both an event and a player number survives, and it moves
    // up to record 1.
    EXPECT_EQ(data().clubpunkte().file().record_count(), 1);
    EXPECT_EQ(data().clubpunkte().get(1).dbv_nr, 7);
}

TEST_F(FirstStart, AnEmptyBasicsGetsItsRecordAndATinyFontCountsAsNine)
{
    write_old<BasicsRow>("turniere/basics", {"club", "myfontsize"}, {});
    ASSERT_TRUE(start());
    EXPECT_EQ(club().basics().zeitprob, 7);
    club().change_basics([](BasicsRow& basics) { basics.myfontsize = 0; });
    EXPECT_EQ(club().basics().myfontsize, 9);
}

TEST_F(FirstStart, PasswordsStayOutOfTheDataFolder)
{
    ASSERT_TRUE(start());
    club().change_basics([](BasicsRow& basics) { basics.wifipw = "funkstille"; });
    // A further change writes the table again while the password is set, and must not carry it
    // into the file. Finding Clubheim there proves that the write took place.
    club().change_basics([](BasicsRow& basics) { basics.ssid = "Clubheim"; });
    ASSERT_TRUE(start());
    EXPECT_EQ(club().basics().wifipw, "funkstille");
    const QByteArray table = bytes_of("turniere/basics.dbf");
    EXPECT_TRUE(table.contains("Clubheim"));
    EXPECT_FALSE(table.contains("funkstille") || table.contains("plumvane"));

    // Clearing a password has to be stored as well, or the next start would bring the old one
    // back.
    club().change_basics([](BasicsRow& basics) { basics.wifipw.clear(); });
    ASSERT_TRUE(start());
    EXPECT_EQ(club().basics().wifipw, "");
}

TEST_F(FirstStart, OnlyARunningCopyMeansAlreadyStarted)
{
    ASSERT_TRUE(start());
    Club second(datapath(), platform::program_folder(), dialogs, clock, {});
    EXPECT_FALSE(start_up(second));
    EXPECT_THAT(dialogs.take_messages(),
                ElementsAre("Kovelmar ist schon gestartet. Sie können das Programm nur einmal aufrufen."));

    // The first copy has to end before its table is damaged. The changed header byte then leads to
    // a question about the table, not to the message about a running copy.
    stop();
    platform::File(datapath() + "turniere/basics.dbf", xbase::Access::shared).write(0, "?");
    dialogs.expect_question("Falsches Headerbyte in 'basics'.", Answer::yes);
    EXPECT_TRUE(start());
}

TEST_F(FirstStart, WithoutSettingsTheProgramEnds)
{
    Club bare(datapath(), datapath() + "nothing", dialogs, clock, {});
    EXPECT_FALSE(start_up(bare));
    EXPECT_TRUE(dialogs.messages.value(0).startsWith("Die Datei basics.dbf fehlt im Verzeichnis "));
}

TEST_F(FirstStart, ATipStaysHiddenUntilAllAreShownAgain)
{
    ASSERT_TRUE(start());
    club().tips().hide(Tip::num_lock_off);
    // Hiding a tip has to outlast a restart.
    ASSERT_TRUE(start());
    EXPECT_FALSE(club().tips().text_to_show(Tip::num_lock_off));
    club().tips().show_all_again();
    for (const int id : {1, 2, 3, 4, 5, 7, 9, 10, 11, 20, 21})
        EXPECT_TRUE(club().tips().text_to_show(Tip{id})) << id;
}

TEST(ScaleFactor, TheFontSizeCountsAsFarAsTheLargestWindowInItsFrameFitsTheScreen)
{
    // The factor is the font size that fits, divided by 9; size 0 gives the same as 9.
    EXPECT_DOUBLE_EQ(scale_factor(0, {1024, 740}), 1);
    EXPECT_DOUBLE_EQ(scale_factor(12, {1600, 1000}), 12 / 9.0);
    EXPECT_DOUBLE_EQ(scale_factor(11, {1152, 864}), 10 / 9.0) << "the first settings page needs 1216 pixels at 11";
    EXPECT_DOUBLE_EQ(scale_factor(18, {1920, 1040}), 16 / 9.0);

    // An old screen takes only the smallest font size, and where not even that fits, the windows shrink below it.
    EXPECT_DOUBLE_EQ(scale_factor(12, {1017, 1000}), 1);
    // A width of 1600 was enough for size 12 above, so the height alone decides here: 633 allows
    // the smallest size, 336 half of it.
    EXPECT_DOUBLE_EQ(scale_factor(12, {1600, 633}), 1);
    EXPECT_DOUBLE_EQ(scale_factor(12, {1600, 336}), 0.5);
}

} // namespace
} // namespace kovelmar::test
