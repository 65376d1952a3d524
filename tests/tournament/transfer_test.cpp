/*
 * Sends tournaments from one test club to another through an export file and checks what arrives,
 * what stays at home and what is refused. The file is a row of parts, each closed by a marker such
 * as ###;b** for the deals, and the fixture's tournament supplies one of nearly every kind.
 * exported() yields the bytes, import_into() puts them on a temporary stick and answers the file
 * dialog, and column() reads the result straight from the tables. Refusals are checked for their
 * message and for leaving the club's files as they were.
 */
#include "core/player_groups.h"
#include "core/tables/deals.h"
#include "core/tables/ergebnis.h"
#include "core/tables/strafscore.h"
#include "core/tables/turnier.h"
#include "support/pairs_event.h"
#include "support/team_event.h"
#include "support/test_club.h"
#include "support/transfer_parts.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/transfer/transfer.h"
#include "xbase/files.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace kovelmar {
namespace {

using testing::Each;
using testing::ElementsAre;
using xbase::FieldType;
using xbase::TableFile;

// Opens the table anew for reading, so tests compare what the file holds and not what a club
// object remembers. Values come as text in record order: flags as "true" or "false", dates as
// "2009-02-01".
QStringList column(const QString& table, const QString& field)
{
    const auto file = TableFile::open(table, xbase::Access::read_only);
    QStringList values;
    for (const int recno : file->recnos())
        values << file->value(recno, field).toString();
    return values;
}

/// Tournament 3 with the groups 3 and 4 and a second session, to be taken from `home` to `away`.
class TransferTest : public testing::Test {
protected:
    TransferTest()
    {
        // Group 4 is stored ahead of group 3 on purpose, which lets the tests tell table order
        // from group order. Id 5 is the second session, which must not travel.
        for (const auto& [id, durchgang, gruppe] : {std::tuple(4, 1, "B"), {3, 1, "A"}, {5, 2, "A"}}) {
            home.data().turnier().append({.id = id, .zumturnier = 3, .durchgang = durchgang, .gruppe = gruppe});
            home.data().deals().append({.turnierid = id, .board = 1, .deal = gruppe, .dda_ready = true});
        }
        // A second deal for the same board of the same group; only the first one may arrive.
        home.data().deals().append({.turnierid = 3, .board = 1, .deal = "twice"});
        entrants->append({{"Weiß, Jörg"}, {}});
        make("res_3a", {{"platz", FieldType::numeric, 3}})->append({{1}});
        // Board 8 has section 0 and so belongs to no group; only board 7 is to arrive.
        make("play_3", {{"board", FieldType::integer}, {"section", FieldType::integer}})->append({{7, 1}, {8, 0}});
        // The database is carried as plain bytes, so any text will do for its content.
        platform::write_file_atomically(home.data().dbs() + "bm_3.bws", "terminals");
    }

    // Exclusive access lasts as long as the returned pointer. The constructor lets go of its
    // tables at once, while the entrants stay open for tests that change them.
    std::shared_ptr<TableFile> make(const QString& name, const std::vector<xbase::Field>& fields)
    {
        return TableFile::create(home.data().turniere() + name + ".dbf", {fields}, xbase::Access::exclusive);
    }

    ExportResult export_silently(bool with_bws = true)
    {
        return turnierexport(home.club(), {.zumturnier = 3, .silent = true, .with_bws = with_bws});
    }

    // A failed export has no path, and value() then throws, so no test goes on with an empty file
    // by mistake.
    QByteArray exported(bool with_bws = true) { return platform::read_file(export_silently(with_bws).path.value()); }

    // The dialog answer has to be queued before the import asks for it. The result is the key
    // under which the tournament arrived, or nothing when it was refused. The file name matters,
    // since it decides how the bytes are read.
    std::optional<int> import_into(test::TestClub& club, const QByteArray& bytes, const QString& name = "in.dat")
    {
        platform::write_file_atomically(stick.filePath(name), bytes);
        club.dialogs.expect_file(stick.filePath(name));
        return turnierimport(club.club());
    }

    std::optional<int> import_away(const QByteArray& bytes, const QString& name = "in.dat")
    {
        return import_into(away, bytes, name);
    }

    QStringList away_column(const QString& table, const QString& field)
    {
        return column(away.data().turniere() + table + ".dbf", field);
    }

    // Works only while the away club holds no tournaments or deals, as it expects both tables to
    // be empty afterwards. Tests therefore put their refusals ahead of any import that succeeds.
    void expect_refusal(const QByteArray& bytes, const QString& message, const QString& name = "in.dat")
    {
        const QStringList files = QDir(away.data().turniere()).entryList();
        EXPECT_EQ(import_away(bytes, name), std::nullopt);
        EXPECT_THAT(away.dialogs.take_messages().join('|').toStdString(), testing::HasSubstr(message.toStdString()));
        EXPECT_EQ(QDir(away.data().turniere()).entryList(), files);
        EXPECT_TRUE(away.data().turnier().rows().empty() && away.data().deals().rows().empty());
    }

    /// The import into the folder that the tournament comes from changes none of its files.
    void expect_refusal_at_home(const QByteArray& bytes, const QString& message)
    {
        // Reads every file below the data folder in full, because comparing names alone would miss
        // a row changed in place.
        const auto files = [this] {
            std::map<QString, QByteArray> read;
            for (QDirIterator file(home.datapath(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
                const QString path = file.next();
                read[path] = platform::read_file(path);
            }
            return read;
        };
        const auto before = files();
        EXPECT_EQ(import_into(home, bytes), std::nullopt);
        EXPECT_THAT(home.dialogs.take_messages().join('|').toStdString(), testing::HasSubstr(message.toStdString()));
        EXPECT_TRUE(files() == before);
    }

    // One penalty for each group of the first session. Tests that need the penalty part in the
    // file must call this before exported().
    void give_penalties()
    {
        const auto strafscore = home.data().open_or_create<StrafscoreRow>(home.datapath(), "strafscore");
        strafscore->append({.turnierid = 3, .gruppe = "A", .p_nummer = 2, .prozent = 25, .mps = 3});
        strafscore->append({.turnierid = 4, .gruppe = "B", .p_nummer = 5, .prozent = 50, .mps = 6});
        strafscore->sync();
    }

    test::TestClub home;
    test::TestClub away;
    QTemporaryDir stick;
    // Made after the home club, whose folder it needs, and before the constructor body, which
    // appends to it.
    std::shared_ptr<TableFile> entrants = make("tn_3", {{"name1", FieldType::character, 40}});
};

TEST_F(TransferTest, TheFirstSessionArrivesWhole)
{
    home.dialogs.expect_file(stick.filePath("copy")); // the extension is added
    // The returned path is the file in the data folder; the one chosen in the dialog is a further
    // copy. Not being silent, this export also tells that only the first session goes.
    EXPECT_EQ(turnierexport(home.club(), {.zumturnier = 3, .with_bws = true}).path, home.datapath() + "export3.dat");
    EXPECT_TRUE(home.dialogs.take_messages().join("").contains("nur der erste Durchgang"));

    EXPECT_EQ(import_away(platform::read_file(stick.filePath("copy.dat"))), 3);

    EXPECT_THAT(away.dialogs.messages, testing::IsEmpty());
    // The tournament rows arrive sorted by group, A before B, while the deals further down keep
    // their table order, B before A.
    EXPECT_THAT(away_column("turnier", "gruppe"), ElementsAre("A", "B"));
    EXPECT_THAT(away_column("tn_3", "name1"), ElementsAre("Weiß, Jörg", ""));
    // The ranking left as res_3a and is looked up here without the group letter.
    EXPECT_THAT(away_column("res_3", "platz"), ElementsAre("1"));
    EXPECT_THAT(away_column("play_3", "board"), ElementsAre("7"));
    EXPECT_THAT(away_column("deals", "deal"), ElementsAre("B", "A"));
    // Both deals were marked ready at home, and the mark does not travel with them.
    EXPECT_THAT(away_column("deals", "dda_ready"), ElementsAre("false", "false"));
    EXPECT_EQ(platform::read_file(away.data().dbs() + "bm_3.bws"), "terminals");
    // Without the Bridgemate database the deals are the last part, so their marker ends the file.
    EXPECT_TRUE(exported(false).endsWith("###;b**"));
}

TEST_F(TransferTest, OneTakenIdRenumbersAllGroupsAndTheirDeals)
{
    // Id 3 would be free, but 4 is taken. The groups keep together, so 3 becomes 5 and 4 becomes
    // 6.
    away.data().turnier().append({.id = 4, .zumturnier = 4});
    // A leftover deal under 6, an id that an arriving group is about to take. It must be gone
    // afterwards, or that group would own a board it never had.
    away.data().deals().append({.turnierid = 6, .board = 9, .deal = "stale"});

    // A file of this name starts with lines of text ahead of the exported data. The same data
    // without them is refused under this name in ABadFileWritesNothing.
    EXPECT_EQ(import_away("Kovelmar\r\nTurnier:\r\n" + exported(), "kovelmar.err"), 5);

    EXPECT_THAT(away.dialogs.messages, ElementsAre("Neue Turnierid: 5"));
    EXPECT_THAT(away_column("turnier", "id"), ElementsAre("4", "5", "6"));
    EXPECT_THAT(away_column("turnier", "zumturnier"), ElementsAre("4", "5", "5"));
    EXPECT_THAT(away_column("deals", "turnierid"), ElementsAre("6", "5"));
    EXPECT_THAT(away_column("deals", "deal"), ElementsAre("B", "A"));
    EXPECT_TRUE(xbase::table_exists(away.data().turniere() + "tn_5.dbf"));
}

// The club points stay at home, so that the players of every arriving row hold what its first scoring run books there.
// Only the first session travels, and the club points stay at home. So does the mark of notices lost with the phones'
// queue: the other computer's queue has lost none of them.
TEST_F(TransferTest, NoRowArrivesHoldingAnOverallAwardOrCountingTheSessionsLeftAtHome)
{
    home.data().turnier().change_where([](auto&) { return true; },
                                       [](TurnierRow& row) {
                                           row.overall_by = "A";
                                           row.dgaenge = 2;
                                           row.lostnotice = true;
                                       });
    import_away(exported());
    EXPECT_THAT(away_column("turnier", "overall_by"), ElementsAre("", ""));
    EXPECT_THAT(away_column("turnier", "dgaenge"), ElementsAre("1", "1"));
    EXPECT_THAT(away_column("turnier", "lostnotice"), ElementsAre("false", "false"));
}

TEST_F(TransferTest, SharedBoardsTravelOnce)
{
    home.data().turnier().change_where([](auto&) { return true; }, [](TurnierRow& row) { row.dbl_boards = true; });
    import_away(exported());
    // With shared boards the deal of group 4 stays behind and the one of group 3 serves both.
    // Without the flag two deals would arrive.
    EXPECT_THAT(away_column("deals", "turnierid"), ElementsAre("3"));
}

TEST_F(TransferTest, PenaltiesTravelWithTheirGroupsAndFollowTheirNewIds)
{
    // Taken before any penalty exists, so it ends with the Bridgemate part and has no penalty part
    // at all.
    const QByteArray without_penalties = exported();
    const auto strafscore = home.data().open_or_create<StrafscoreRow>(home.datapath(), "strafscore");
    // Only the rows of 4 and 3 belong to the first session. The others stand for another session,
    // another tournament and an empty row.
    for (const auto& [turnierid, gruppe, grund] :
         {std::tuple(4, "B", "B"), {5, "A", "second session"}, {9, "A", "other"}, {3, "A", "A"}, {0, "", ""}})
        strafscore->append({.turnierid = turnierid, .gruppe = gruppe, .p_nummer = 1, .prozent = 50, .grund = grund});
    strafscore->sync();
    away.data().turnier().append({.id = 4, .zumturnier = 4});
    const auto stale = away.data().open_or_create<StrafscoreRow>(away.datapath(), "strafscore");
    stale->append({.turnierid = 6, .p_nummer = 2, .grund = "stale"});
    stale->sync();

    const QByteArray with_penalties = exported();
    EXPECT_TRUE(without_penalties.endsWith("###;a**") && with_penalties.endsWith("###;s**"));
    EXPECT_EQ(import_away(with_penalties), 5);
    // The leftover row under 6 is emptied to id 0 instead of removed, and the two arriving rows
    // follow it with 4 turned into 6 and 3 into 5.
    EXPECT_THAT(column(away.datapath() + "strafscore.dbf", "turnierid"), ElementsAre("0", "6", "5"));
    EXPECT_THAT(column(away.datapath() + "strafscore.dbf", "grund"), ElementsAre("", "B", "A"));

    // Ids 5 and 6 are in use by now, so the groups become 7 and 8. A file without the penalty part
    // must leave the penalties that are there alone.
    EXPECT_EQ(import_away(without_penalties), 7) << "a file from before penalties travelled";
    EXPECT_THAT(column(away.datapath() + "strafscore.dbf", "turnierid"), ElementsAre("0", "6", "5"));
}

// The export writes each part in its place, with our fields and only the rows of the groups that it carries. Anything
// else would be read as the wrong table, with values that its bytes do not hold, or lose rows without a word.
TEST_F(TransferTest, APartThatIsDamagedOrOutOfItsPlaceIsRefusedBeforeAnythingIsWritten)
{
    give_penalties();
    const QByteArray sound = exported();
    using namespace test;
    // Each entry spoils one thing in an otherwise sound file and names the part that must be
    // blamed. The markers are u for tournament rows, t for entrants, p for the ranking, r for
    // scores, b for deals, a for the Bridgemate database and s for penalties.
    const std::tuple<const char*, Damage, QString> damages[] = {
        {"penalties: a field of another type", retyped("###;s**"), "Beschädigt: Strafpunktedatei"},
        {"penalties: a row of no group in the file", changed("###;s**", "turnierid", 9),
         "Beschädigt: Strafpunktedatei"},
        {"penalties: a row of another group's letter", changed("###;s**", "gruppe", "B"),
         "Beschädigt: Strafpunktedatei"},
        {"penalties: before the ranking", moved("###;s**", "###;p**"), "Beschädigt: Strafpunktedatei"},
        {"penalties: a negative percentage", changed("###;s**", "prozent", -50),
         "Ungültig: Strafpunkte für Nr. 2 der Gruppe A (nur positive Werte)"},
        {"penalties: a negative board", changed("###;s**", "board", -1), "Ungültig: Strafpunkte für Nr. 2"},
        {"tournament rows: a field of another type", retyped("###;u**"), "Beschädigt: Turnierdaten"},
        {"tournament rows: a group of another form than the others", changed("###;u**", "t_form", 2),
         "Beschädigt: Turnierdaten"},
        {"entrants: a field of another type", retyped("###;t**"), "Beschädigt: Teilnehmerdatei"},
        {"ranking: a field of another type", retyped("###;p**"), "Beschädigt: Ergebnisdatei"},
        {"ranking: behind the deals", moved("###;p**", "###;a**"), "Beschädigt: Ergebnisdatei"},
        {"scores: a field of another type", retyped("###;r**"), "Beschädigt: Scoredatei"},
        {"scores: a row of no group in the file", changed("###;r**", "section", 5), "Beschädigt: Scoredatei"},
        {"scores: twice", doubled("###;r**"), "Beschädigt: Scoredatei"},
        {"deals: a field of another type", retyped("###;b**"), "Beschädigt: Teilungsdatei"},
        {"deals: a row of no group in the file", changed("###;b**", "turnierid", 9), "Beschädigt: Teilungsdatei"},
        {"Bridgemate database: before the scores", moved("###;a**", "###;r**"), "Beschädigt: Bridgemate-Datenbank"},
        // Each part ends where its table header says, and its marker stands just there.
        {"tournament rows: a row more counted", recounted("###;u**", 1), "Beschädigt: Turnierdaten"},
        {"entrants: half the rows counted", recounted("###;t**", -1), "Beschädigt: Teilnehmerdatei"},
        {"entrants: the header a byte longer", header_resized("###;t**", 1), "Beschädigt: Teilnehmerdatei"},
        {"ranking: a row fewer counted", recounted("###;p**", -1), "Beschädigt: Ergebnisdatei"},
        {"scores: a row fewer counted", recounted("###;r**", -1), "Beschädigt: Scoredatei"},
        {"deals: a row fewer counted", recounted("###;b**", -1), "Beschädigt: Teilungsdatei"},
        {"penalties: a row fewer counted", recounted("###;s**", -1), "Beschädigt: Strafpunktedatei"},
    };
    for (const auto& [what, damage, message] : damages) {
        SCOPED_TRACE(what);
        expect_refusal_at_home(test::damaged(sound, damage), message);
    }

    // Taking the file apart and joining it again must do no harm by itself, or the refusals above
    // would prove nothing. At home 3, 4 and 5 are taken, so the groups become 6 and 7, and their
    // penalties join those of 3 and 4.
    EXPECT_EQ(import_into(home, test::joined(test::parts_of(sound))), 6) << "the sound file arrives";
    EXPECT_THAT(column(home.datapath() + "strafscore.dbf", "turnierid"), ElementsAre("3", "4", "6", "7"));
}

TEST_F(TransferTest, ABadFileWritesNothing)
{
    const QByteArray sound = exported();
    const QString invalid = "Dies ist keine gültige Kovelmar-Exportdatei";
    expect_refusal("", invalid);
    expect_refusal(sound, invalid, "kovelmar.err");
    // One byte less cuts into the last marker, which is how an incomplete file is told from a
    // damaged one.
    expect_refusal(sound.chopped(1), "unvollständig");
    // Takes 40 bytes out just ahead of the deals marker, so the deals end earlier than their table
    // header says.
    expect_refusal(QByteArray(sound).remove(sound.indexOf("###;b**") - 40, 40), "Beschädigt: Teilungsdatei");
    expect_refusal(QByteArray(sound).replace("terminals", QByteArray(500'001, 'x')), "Zu groß");

    // Id and group letter become part of table names such as res_3a, so a negative id or a slash
    // must be refused before any name is built from it.
    const std::pair<QString, QVariant> escapes[] = {{"id", -1}, {"gruppe", "/"}};
    for (const auto& [field, value] : escapes) {
        TableFile& turnier = home.data().turnier().file();
        const QVariant before = turnier.value(1, field);
        turnier.set(1, field, value);
        expect_refusal(exported(), "Ungültig");
        // Puts the old value back, so that the next round has a single wrong field and the refusal
        // can only come from that one.
        turnier.set(1, field, before);
    }
}

// Text is read by the lengths that the table headers give, so that a name that holds a marker is no marker. A player
// group whose name no file can carry is no group at home, and none where the evening arrives.
TEST_F(TransferTest, ANameTravelsWhateverItHolds)
{
    // Every part that holds text gets a marker inside it, the database included. A search for the
    // first marker would cut the part short there.
    give_penalties();
    home.data().turnier().change_where([](const TurnierRow& row) { return row.id == 3; },
                                       [](TurnierRow& row) { row.t_name = "Cup ###;u**"; });
    entrants->set(1, "name1", "Ruth ###;r**");
    const auto strafscore = home.data().open_dat<StrafscoreRow>(home.datapath(), "strafscore");
    strafscore->change_where([](const StrafscoreRow&) { return true; },
                             [](StrafscoreRow& row) { row.grund = "Handy ###;b** am Tisch"; });
    strafscore->sync();
    platform::write_file_atomically(home.data().dbs() + "bm_3.bws", "term###;a**inals");
    const QString names[] = {"Spieler 2024/25", "Mitglieder+Gäste: Mo", "Senioren?", "Stamm.", "..\\x", "Łódź"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        home.data().turnier().change_where([](const TurnierRow&) { return true; },
                                           [&](TurnierRow& row) { row.spielertab = name; });
        // The away club keeps each arrival, so from the second name on the tournament gets a new
        // id. The checks below build their table names from the returned key for that reason.
        const std::optional<int> key = import_away(exported());
        ASSERT_TRUE(key) << away.dialogs.take_messages().join('|').toStdString();
        // Drops the note about the new id, which would otherwise turn up in the failure text of a
        // later name.
        away.dialogs.take_messages();
        const auto arrived = *away.data().turnier().find([&](const TurnierRow& row) { return row.id == *key; });
        EXPECT_EQ(arrived.t_name, "Cup ###;u**");
        // Compares with what the home table kept and not with the name as given, so this asks only
        // whether the value arrives as it left. Which group it leads to is the next check.
        EXPECT_EQ(arrived.spielertab, home.data().turnier().rows().front().spielertab);
        EXPECT_EQ(Tournament::open(away.club(), *key)->spielertab(), standard_player_group);
        EXPECT_EQ(away_column(QString("tn_%1").arg(*key), "name1").front(), "Ruth ###;r**");
        EXPECT_EQ(platform::read_file(away.data().dbs() + QString("bm_%1.bws").arg(*key)), "term###;a**inals");
    }
    EXPECT_THAT(column(away.datapath() + "strafscore.dbf", "grund"), Each(QString("Handy ###;b** am Tisch")));
}

// The note of given points is a hint, which stops no import. Anything else that cannot be written leaves no table
// behind, and a new tournament finds none that another left under its id.
TEST_F(TransferTest, AFailedImportLeavesNoTableForTheNextTournament)
{
    give_penalties();
    const QByteArray file = exported();
    // A folder with something in it stands where the file should go, so writing gewertet_3a fails.
    // The import has to finish all the same.
    ASSERT_TRUE(QDir().mkpath(away.data().turniere() + "gewertet_3a.dbf/blocked"));
    EXPECT_EQ(import_away(file), 3);
    EXPECT_TRUE(xbase::table_exists(away.data().turniere() + "play_3.dbf"));

    test::TestClub fresh;
    // The same obstacle in place of the Bridgemate database is no mere hint: the import must throw
    // and take back what it has written by then.
    ASSERT_TRUE(QDir().mkpath(fresh.data().dbs() + "bm_3.bws/blocked"));
    const QStringList files = QDir(fresh.data().turniere()).entryList(QDir::Files);
    EXPECT_ANY_THROW(import_into(fresh, file));
    EXPECT_EQ(QDir(fresh.data().turniere()).entryList(QDir::Files), files);
    EXPECT_TRUE(fresh.data().turnier().rows().empty());
    // Rows already added to the shared deals table may remain, but only freed, with id 0.
    EXPECT_TRUE(
        std::ranges::all_of(fresh.data().deals().rows(), [](const DealRow& row) { return row.turnierid == 0; }));

    // Leaves score tables under the names that the next tournament, id 1, will use. As tn_1 such a
    // table has the wrong fields, so the new tournament must replace it and not fill it.
    for (const QString table : {"tn_1", "play_1", "res_1a"})
        platform::write_file_atomically(fresh.data().turniere() + table + ".dbf",
                                        platform::read_file(home.data().turniere() + "play_3.dbf"));
    const std::unique_ptr<Tournament> created = Tournament::create(fresh.club());
    ASSERT_EQ(created->zumturnier(), 1);
    EXPECT_THAT(fresh.dialogs.messages, testing::IsEmpty());
    EXPECT_THAT(QDir(fresh.data().turniere()).entryList({"play_1.*", "res_1*"}, QDir::Files), testing::IsEmpty());
    EXPECT_THAT(column(fresh.data().turniere() + "tn_1.dbf", "name1"), Each(QString()));
}

TEST_F(TransferTest, AFailedExportLeavesNoFile)
{
    const QString path = export_silently().path.value();
    platform::write_file_atomically(home.data().dbs() + "bm_3.bws", QByteArray(500'001, 'x'));
    // Being silent, the export returns its reason and shows no notice. The file of the successful
    // run before must be gone too, or it could be taken for the new one.
    EXPECT_TRUE(export_silently().failure.contains("Bridgemate-Datenbank"));
    EXPECT_FALSE(QFile::exists(path));

    platform::write_file_atomically(home.data().turniere() + "play_3.dbf", "garbage");
    EXPECT_EQ(turnierexport(home.club(), {.zumturnier = 3}).path, std::nullopt);
    // Exactly one notice, from the export that was not silent.
    EXPECT_THAT(home.dialogs.notices, ElementsAre("Kann Scoredatei nicht erstellen"));
    EXPECT_FALSE(QFile::exists(path));

    // No tournament is given. This message appears even though the export is silent.
    turnierexport(away.club(), {.silent = true});
    EXPECT_THAT(away.dialogs.messages, ElementsAre("Bitte wählen Sie zuerst ein Turnier"));
}

TEST_F(TransferTest, TheOlderFormatIsReadButNeverRun)
{
    // Covers the ways in which the old format writes values: a doubled quote inside a text, a text
    // in brackets, a date in braces, .T. for true and a byte of the old character set. Keywords
    // may be in either case, and a semicolon may close a line.
    const QByteArray sound = "m.turnierid=12\r\n"
                             "INSERT INTO turnier (gruppe, t_form, datum) VALUES ('A', 3, {^2009-02-01})\r\n"
                             "insert into teilnehm (id,name1,geld1,ns) values (1,'O''Neil, J\xf6rg',2.5,.T.);\r\n\r\n"
                             "INSERT INTO results (board, n, contract) VALUES (7, 4, [3 SA])\r\n";
    for (const char* line :
         {"DELETE FROM turnier", "INSERT INTO basics (club) VALUES ('x')", "INSERT INTO results (board) VALUES (1, 2)",
          "INSERT INTO results (board) VALUES (run('x'))", "INSERT INTO results (nosuch) VALUES (1)",
          "INSERT INTO results (board) VALUES (1e30)"})
        expect_refusal(sound + line, "Ungültige Zeile 6", "old.sql");
    expect_refusal("Version: 1.2\r\n", "für den Versand zur Homepage", "export.sql");

    EXPECT_EQ(import_away(sound, "old.sql"), 12);
    // The file asks for id 12, which the first import has taken, so the second goes to 13.
    EXPECT_EQ(import_away(sound, "old.sql"), 13);
    EXPECT_THAT(away_column("turnier", "datum"), ElementsAre("2009-02-01", "2009-02-01"));
    EXPECT_THAT(away_column("tn_12", "name1"), ElementsAre("O'Neil, Jörg", ""));
    // The inserted row gave no group and keeps none. The second, nameless row is not in the file,
    // and that one carries the letter A.
    EXPECT_THAT(away_column("tn_12", "gruppe"), ElementsAre("", "A"));
    EXPECT_THAT(away_column("play_13", "n"), ElementsAre("4"));
}

// What the program writes at the end of an evening passes every check of the import, whatever the form of the event.
TEST(TransferOfAnEvening, ArrivesWholeWhateverTheFormOfTheEvent)
{
    // Each form starts with two fresh clubs, so the id is free in the away club and the tournament
    // must arrive under its own key without a message.
    for (const Form form : {Form::pairs, Form::individual, Form::teams}) {
        SCOPED_TRACE(static_cast<int>(form));
        test::TestClub home;
        test::TestClub away;
        const std::unique_ptr<Tournament> tournament =
            form == Form::teams ? test::start_teams(home.club())
            : form == Form::individual
                ? test::start_tournament(home.club(), {.form = form, .entrants = 8, .movement = "IA", .runden = 7})
                : test::start_tournament(home.club(), {.entrants = 8, .runden = 7});
        Group& group = tournament->first_group();
        if (form == Form::teams) {
            test::play_all_matches(group);
        } else {
            // Entered before the scoring run, so that the ranking which travels already takes the
            // penalty into account. The team event is played without one.
            tournament->strafscore().append(
                {.turnierid = group.turnierid(), .gruppe = "A", .p_nummer = 2, .prozent = 25});
            test::play_all_boards(group);
            ASSERT_TRUE(startscoren(group));
        }
        home.data().sync();
        const int key = group.turnierid();
        const auto exported = turnierexport(home.club(), {.zumturnier = key, .silent = true});

        ASSERT_TRUE(exported.path) << exported.failure.toStdString();
        away.dialogs.expect_file(*exported.path);
        EXPECT_EQ(turnierimport(away.club()), key);
        EXPECT_THAT(away.dialogs.messages, testing::IsEmpty());
        for (const QString table : {"tn_%1", "res_%1", "play_%1"})
            EXPECT_TRUE(xbase::table_exists(away.data().turniere() + table.arg(key) + ".dbf")) << table.toStdString();
    }
}

// The version before penalty groups kept no group letter with a penalty, and the field is added empty. Such a penalty
// belongs to the group of its row, which it counts for at home and follows to its new id.
TEST(TransferOfAnEvening, APenaltyOfTheVersionBeforePenaltyGroupsRanksTheSameWhereverItArrives)
{
    test::TestClub home;
    test::TestClub away;
    // Takes id 1, so both imports have to renumber and the penalty must follow to 2 and then to 3.
    away.data().turnier().append({.id = 1, .zumturnier = 1});
    std::vector<xbase::Field> older = StrafscoreRow::layout().schema().fields;
    // The table is made before the tournament starts, so the program finds the older layout and
    // has to add the field itself.
    std::erase_if(older, [](const xbase::Field& field) { return field.name == "gruppe"; });
    TableFile::create(home.datapath() + "strafscore.dbf", {older});
    const std::unique_ptr<Tournament> tournament = test::start_tournament(home.club(), {.entrants = 8, .runden = 7});
    // Written as a raw record and not as a StrafscoreRow, whose layout has the group letter that
    // this penalty must lack.
    TableFile::open(home.datapath() + "strafscore.dbf", xbase::Access::shared)
        ->append({xbase::Record{1, 2, 1, 1, 100.0, 0.0, {}}});
    Group& group = tournament->first_group();
    test::play_all_boards(group);
    const auto exported = [&] {
        home.data().sync();
        return platform::read_file(turnierexport(home.club(), {.zumturnier = 1, .silent = true}).path.value());
    };
    // Exported before and after the scoring run, so one file comes without a finished ranking and
    // the other with it. Both are scored again where they arrive.
    const QByteArray before_the_run = exported();
    ASSERT_TRUE(startscoren(group));
    const std::vector<ErgebnisRow> at_home = stored_ranking(group).value();
    // Guards the comparison below, which would also hold if the penalty counted nowhere.
    ASSERT_NE(at_home.at(1).paarnr, 2) << "the penalty counts at home";
    const auto places = [](const std::vector<ErgebnisRow>& ranking) {
        std::vector<std::pair<int, double>> places;
        for (const ErgebnisRow& row : ranking)
            places.emplace_back(row.paarnr, row.punkte);
        return places;
    };

    QTemporaryDir stick;
    for (const QByteArray& file : {before_the_run, exported()}) {
        platform::write_file_atomically(stick.filePath("in.dat"), file);
        away.dialogs.expect_file(stick.filePath("in.dat"));
        const std::optional<int> key = turnierimport(away.club());
        ASSERT_TRUE(key) << away.dialogs.take_messages().join('|').toStdString();
        const auto arrived = Tournament::open(away.club(), *key);
        ASSERT_TRUE(startscoren(arrived->first_group()));
        // Numbers and points must agree in the same order, so a penalty that is lost or counted
        // for another group shows up here.
        EXPECT_EQ(places(stored_ranking(arrived->first_group()).value()), places(at_home));
    }
    EXPECT_THAT(column(away.datapath() + "strafscore.dbf", "turnierid"), ElementsAre("2", "3"));
    // The empty letter is filled in on arrival with that of the group the row belongs to.
    EXPECT_THAT(column(away.datapath() + "strafscore.dbf", "gruppe"), ElementsAre("A", "A"));
}

} // namespace
} // namespace kovelmar
