/*
 * Plays a whole update against a local web server: files are signed and published, listed with
 * their dates, downloaded, verified and finally copied over the installed program. update() stops
 * at the download and leaves a copy list; the exchange is a second step, which needs the club
 * closed because the program must have ended. File times decide what counts as newer, so the
 * helpers set them with care. Questions are announced before the call that asks them. Most
 * refusals are checked the same way: a message appears, and neither the copy list nor the movement
 * library has changed.
 */
#include "core/movement_library.h"
#include "core/startup.h"
#include "core/tables/movement_rows.h"
#include "core/update/myupdate.h"
#include "core/update/service.h"
#include "core/update/updater.h"
#include "driver/evening.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/waiting.h"
#include "support/web_server.h"

#include <QDirIterator>
#include <QTest>
#include <QTimer>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using platform::read_file;
using testing::ElementsAre;
using update::Outcome;

// The two identifiers differ in their last part alone, so a movement counts as the club's own or
// as new by its typ.
const MovementId clubs_own{Form::pairs, 2, 1, "Y"};
const MovementId makers_new{Form::pairs, 2, 1, "Z"};

void run(const QString& program, const QStringList& arguments)
{
    const platform::RunResult result = platform::run({program, arguments}, 60s);
    // A failed ASSERT leaves this helper only; the test that called it carries on.
    ASSERT_EQ(result.outcome, platform::RunOutcome::succeeded) << result.output.toStdString();
}

// The time is set after the content is written, because writing would stamp the file with the
// present.
void put(const QString& path, const QByteArray& content, const QDateTime& time = QDateTime::currentDateTime())
{
    update::write_release_file(path, path, content);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFile::FileModificationTime));
}

/// A club with a program folder of its own, whose program is a day old, and a maker with a key and a server.
class Update : public testing::Test {
protected:
    Update()
    {
        // One day old, so that a program published during the test counts as newer.
        put(installed("kovelmar.exe"), "old program", QDateTime::currentDateTime().addDays(-1));
        // The public key goes into the program folder, where the update looks for it. The private
        // key stays outside and signs what publish() offers.
        run("minisign", {"-G", "-W", "-p", installed("kovelmar.pub"), "-s", root.filePath("key")});
        TestClub shipped;
        shipped.stop();
        run("cp", {"-r", shipped.datapath(), places.datapath});
        EXPECT_TRUE(start_up(*club));
        club->change_basics([this](BasicsRow& basics) { basics.updatehost = server.domain(); });
        MovementLibrary(club->data()).add({clubs_own}, {{1, 1, 1, 2, 1}});
        // Has to follow the add() above, which changes the table and with it the file's time.
        // Dated today, the library might not count as older than the published one.
        run("touch", {"-d", "yesterday", places.datapath + "howell.dbf"});
    }

    QString installed(const QString& name) const { return places.startpath + name; }

    // One row is new to the club. The other bears the identity of the club's own movement but has
    // 4 in ns where the club has 1, so ns tells which of the two survived.
    static QByteArray library()
    {
        auto table = xbase::Table<HowellRow>::in_memory();
        table.append({.tische = 2, .runden = 1, .typ = makers_new.typ, .runde = 1, .tischnr = 1});
        table.append({.tische = 2, .runden = 1, .typ = clubs_own.typ, .runde = 1, .tischnr = 1, .ns = 4});
        return table.file().to_bytes();
    }

    void publish(std::map<QString, QByteArray> files = {})
    {
        // insert() leaves existing keys alone, so content passed by the caller wins over these
        // defaults.
        files.insert({{"kovelmar.exe", "new program"}, {"daten/howell.dbf", library()}, {"hilfe/neu.html", "page"}});
        const QString site = root.filePath("site");
        for (const auto& [name, content] : files)
            put(site + "/downloads/" + name, content);
        run(source_path("scripts/sign-release"), {site, root.filePath("key")});
        // Walks the folder after signing, so the files that the script adds, such as hashes.txt,
        // are offered too. The part of the path behind the site folder becomes the address:
        // "/downloads/kovelmar.exe" is served under "/kovelmar".
        for (QDirIterator file(site, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            server.offer("/kovelmar" + path.mid(site.size()), read_file(path));
        }
    }

    // Replaces the server's answer to the request for the file list; the files offered stay as
    // they are.
    void list(const QByteArray& lines) { server.offer("/kovelmar/getfiledate.php", lines); }

    Outcome update(const update::GiveFeedback& feedback = [](double) { return true; })
    {
        return update::myupdate(*club, feedback);
    }

    void agree() { dialogs.expect_question("Die folgenden Dateien", Answer::ok); }

    void download(Answer replace_library = Answer::cancel)
    {
        agree();
        // Cancel keeps the club's library and adds the movements it lacks. Answering ok takes the
        // published library as a whole.
        dialogs.expect_question("Einige Howell-Movements", replace_library);
        ASSERT_EQ(update(), Outcome::ready);
    }

    // Checks that a failure leaves no trace: nothing is listed for copying, no program lies in the
    // download folder, and the new movement has not reached the library.
    void expect_refusal(
        const QString& reason, const update::GiveFeedback& feedback = [](double) { return true; })
    {
        agree();
        EXPECT_EQ(update(feedback), Outcome::failed);
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText(reason)));
        EXPECT_EQ(read_file(places.copy_list()), "");
        EXPECT_FALSE(QFile::exists(places.downloads() + "kovelmar.exe"));
        EXPECT_FALSE(MovementLibrary(club->data()).contains(makers_new));
    }

    QTemporaryDir root;
    const update::Places places{root.filePath("Kovelmar/"), root.filePath("program/")};
    WebServer server;
    ScriptedDialogs dialogs;
    ManualClock clock;
    // Optional, so that a test can end the program with reset() and start it again with emplace().
    // Declared last, it is built after the folders, dialogs and clock it is given, and destroyed
    // before them.
    std::optional<Club> club{std::in_place, places.datapath, places.startpath, dialogs, clock, SoundPlayer()};
};

TEST_F(Update, ANewProgramIsInstalledAndTheClubsOwnMovementSurvives)
{
    // The library's table and index are kept out of the copy list, but a help page that happens to
    // be called howell is an ordinary file and must be in it.
    publish({{"daten/howell.cdx", "index"}, {"hilfe/howell.html", "about Howells"}});
    download();
    EXPECT_EQ(server.requests().front().target, "/kovelmar/getfiledate.php?c=Bridgeclub&v=3.4&mtid=0&turz=0");
    EXPECT_EQ(read_file(places.copy_list()), "kovelmar.exe\r\nhilfe\\howell.html\r\nhilfe\\neu.html\r\n");

    QFile::link(platform::program_folder() + "/copyupdate", installed("copyupdate"));
    const QByteArray sandbox = qgetenv("PUBLIC");
    // The updater inherits the environment at its launch, so PUBLIC is changed just around that
    // call.
    qputenv("PUBLIC", root.path().toUtf8());
    update::launch_updater(*club);
    qputenv("PUBLIC", sandbox);
    const auto is_installed = [this] { return QFile::exists(installed("hilfe/neu.html")); };
    // The wait is meant to run out: the updater may not touch a file before the club is closed.
    EXPECT_FALSE(platform::wait_until(is_installed, 300ms)) << "the program is still running";
    club.reset();
    ASSERT_TRUE(platform::wait_until(is_installed, 30s));
    EXPECT_EQ(read_file(installed("kovelmar.exe")), "new program");

    const auto howell = xbase::Table<HowellRow>::from_bytes(read_file(places.datapath + "howell.dbf"));
    const auto own = howell.select([](const HowellRow& row) { return row.typ == clubs_own.typ; });
    EXPECT_THAT(own, ElementsAre(testing::Field(&HowellRow::ns, 1)));
    EXPECT_EQ(howell.rows().back().typ, makers_new.typ);
}

TEST_F(Update, TheLibraryCanBeReplacedAndIsThenCurrent)
{
    publish();
    download(Answer::ok);
    EXPECT_EQ(club->data().howell().rows().size(), 2);

    club.reset();
    // No waiting time is needed, as the club has been closed already.
    EXPECT_EQ(update::install_downloads(places, 0s), std::nullopt);
    ASSERT_TRUE(start_up(club.emplace(places.datapath, places.startpath, dialogs, clock, SoundPlayer())));
    // The replaced library must not look older than the server's, or each later update would offer
    // it again.
    EXPECT_EQ(update(), Outcome::current);
    EXPECT_THAT(dialogs.messages, ElementsAre("Alle Dateien von kovelmar sind auf dem neuesten Stand."));
}

TEST_F(Update, TakesEachNewerFileOnceAndALayoutWhole)
{
    put(installed("kept.txt"), "", QDateTime({2000, 1, 1}, {0, 0}));
    QFile::setPermissions(installed("kept.txt"), QFile::ReadOwner);
    // Four rules in one list: the write-protected kept.txt is left out although it is older; the
    // program is newer than its entry; the two spellings of layout a become one lower-case pair;
    // and b.frt brings b.frx along although that is not listed.
    list("kept.txt\t2030-01-01 10:00\t1\nReports\\A.frt\t2020-01-01 10:00\t1\nreports\\a.FRX\t2020-01-01 10:00\t1\n"
         "kovelmar.exe\t2020-01-01 10:00\t1\nreports\\b.frt\t2020-01-01 10:00\t1\n");
    dialogs.expect_question(":\nreports\\a.frt\nreports\\a.frx\nreports\\b.frt\nreports\\b.frx\n", Answer::cancel);
    EXPECT_EQ(update(), Outcome::declined);
    EXPECT_EQ(read_file(places.copy_list()), "");
    // The one request was for the list; after the refusal nothing is downloaded.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Update, AnUnusableListIsExplained)
{
    // Nothing has been offered yet, so even the list cannot be fetched.
    EXPECT_EQ(update(), Outcome::failed);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Der Server ist nicht erreichbar.\nBitte")));

    // Error codes count in either case, and an error line spoils the list even after a good entry.
    // The last four names would lead out of the program folder by a step upwards, a drive or a
    // leading slash.
    for (const auto& [answer, message] : std::vector<std::pair<QByteArray, QString>>{
             {"Error5", "Falsches Passwort"},
             {"ERROR6", "Aktuell ist der Zugang zur Datenbank gestört"},
             {"Error7", "Datenbank fehlt"},
             {"Error8", "Fehler beim Abruf der Daten"},
             {"Error1", "Es fehlt ein Parameter"},
             {"a.txt\t2030-01-01 10:00\t1\nerror: disk", "error: disk"},
             {"<html>", "Fehler beim Abruf der Daten"},
             {"hilfe\\..\\..\\a.txt\t2030-01-01 10:00\t1", "unzulässigen Namen"},
             {"c:\\a.txt\t2030-01-01 10:00\t1", "unzulässigen Namen"},
             {"/etc/a.txt\t2030-01-01 10:00\t1", "unzulässigen Namen"},
             {"\\a.txt\t2030-01-01 10:00\t1", "unzulässigen Namen"},
         }) {
        list(answer);
        EXPECT_EQ(update(), Outcome::failed);
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText(message)));
    }
    EXPECT_FALSE(QFile::exists(places.copy_list()));
}

TEST_F(Update, NothingIsTakenOverAfterABrokenDownload)
{
    publish();
    expect_refusal("Abbruch", [](double) { return false; });
    for (const auto manner : {WebServer::Manner::cut, WebServer::Manner::never}) {
        // The manner changes inside the feedback call, when the list has already arrived whole, so
        // it is the program file that breaks off.
        expect_refusal("kovelmar.exe wurde nicht vollständig heruntergeladen.", [&](double) {
            server.set_manner(manner);
            return true;
        });
        server.set_manner(WebServer::Manner::whole);
    }
    // The library can be fetched but missing.txt is not on the server. The movements must stay out
    // although their own download worked.
    list("daten\\howell.dbf\t2099-01-01 10:00\t1\nmissing.txt\t2099-01-01 10:00\t1\n");
    expect_refusal("Donwload Error: Fehler beim Herunterladen der Datei http://");
}

TEST_F(Update, NothingIsTakenOverWithoutTheMakersSignature)
{
    publish();
    // Swapped after signing, so the content no longer matches its signed hash.
    server.offer("/kovelmar/downloads/kovelmar.exe", "bad program");
    expect_refusal("kovelmar.exe ist nicht die vom Hersteller signierte");

    publish();
    // One added line end is enough: the hashes still read the same, but the signature covers the
    // exact bytes.
    server.offer("/kovelmar/hashes.txt", read_file(root.filePath("site/hashes.txt")) + '\n');
    expect_refusal("Signatur des Updates ist ungültig");

    publish();
    // Replaces the installed public key, so a release signed with the first key no longer matches.
    run("minisign", {"-G", "-W", "-f", "-p", installed("kovelmar.pub"), "-s", root.filePath("other key")});
    expect_refusal("Signatur des Updates ist ungültig");

    QFile::remove(installed("kovelmar.pub"));
    expect_refusal("kovelmar.pub");
}

TEST_F(Update, ADownloadedUpdaterRunsOnlyIfItIsSigned)
{
    // Writes its argument to another name first and then renames it, so the test cannot find a
    // half-written file. Relative names work because the updater is started in the download
    // folder.
    const QByteArray updater = "#!/bin/sh\necho \"$1\" >told && mv told launched\n";
    publish({{"copyupdate.exe", updater}});
    download();

    put(places.downloads() + "copyupdate.exe", updater + "# changed\n");
    update::launch_updater(*club);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Kovelmar-Update meldet einen Fehler.\nBitte kopieren")));

    put(places.downloads() + "copyupdate.exe", updater);
    update::launch_updater(*club);
    ASSERT_TRUE(platform::wait_until([this] { return QFile::exists(places.downloads() + "launched"); }, 30s));
    // The line feed at the end comes from echo; the path before it is the installed program's name
    // without its extension.
    EXPECT_EQ(read_file(places.downloads() + "launched"), installed("kovelmar\n"));
}

TEST_F(Update, TheUpdaterInstallsAllOrNothing)
{
    publish();
    download();
    // The club is still open, and a waiting time of 0 makes the installer give up at once.
    EXPECT_EQ(update::install_downloads(places, 0s), "Kovelmar wurde nicht beendet.");
    club.reset();

    // The signature is checked again on installation, so a change made after the download is
    // noticed too.
    put(places.downloads() + "neu.html", "changed while it waited");
    EXPECT_THAT(update::install_downloads(places, 0s), testing::Optional(HasText("signierte")));

    put(places.downloads() + "neu.html", "page");
    put(installed("hilfe/neu.html"), "old page");
    // Creates a folder with a file in it under the name neu.html.old, so the old page cannot be
    // moved aside. The program comes earlier in the copy list and has to be put back, which the
    // next checks confirm, with no stray files left beside it.
    put(installed("hilfe/neu.html.old/in the way"), "");
    EXPECT_THAT(update::install_downloads(places, 0s), testing::Optional(HasText("nicht austauschen")));
    EXPECT_EQ(read_file(installed("kovelmar.exe")), "old program");
    EXPECT_THAT(QDir(places.startpath).entryList(QDir::Files), ElementsAre("kovelmar.exe", "kovelmar.pub"));

    club.emplace(places.datapath, places.startpath, dialogs, clock, SoundPlayer());
    update::report_failed_installation(*club);
    // The second call must stay silent, since a failure is reported only once.
    update::report_failed_installation(*club);
    EXPECT_THAT(dialogs.messages, ElementsAre(HasText("nicht austauschen")));
}

TEST_F(Update, TheCheckAtStartAllowsForSummerTime)
{
    list("Kovelmar.exe\t2025-03-01 10:00\t11\r\n");
    // The list says 10:00. A program from 9:00 is one hour older and passes as the same; at 8:59
    // the gap is 61 minutes and the message appears.
    for (const auto& [time, messages] : {std::pair{QTime(9, 0), 0}, {QTime(8, 59), 1}}) {
        put(installed("kovelmar.exe"), "", QDateTime({2025, 3, 1}, time));
        update::check_for_newer_version(*club);
        EXPECT_EQ(dialogs.take_messages().size(), messages);
    }
    EXPECT_THAT(server.requests().front().target, HasText("getfiledate.php?justexe=1&c="));

    club->change_basics([](BasicsRow& basics) { basics.autoupdate = false; });
    update::check_for_newer_version(*club);
    // Still the two requests of the loop: with autoupdate off the server is not asked at all.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(Update, EscCancelsItAndSuccessEndsTheProgram)
{
    publish();
    Application application(*club);
    ASSERT_TRUE(application.start());
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Es gibt eine neuere Version von Kovelmar.")));
    click("start.cmbbasics");

    QTimer impatience;
    // Sends Esc again and again from the moment the progress display appears, so one of the
    // presses falls into the running download.
    impatience.callOnTimeout([] { QTest::keyClick(&widget("basics"), Qt::Key_Escape); });
    dialogs.while_showing = [&] {
        EXPECT_FALSE(is_enabled("basics.cmbupdate"));
        EXPECT_THAT(text_of("basics.lblthermo"), HasText("%"));
        impatience.start();
    };
    agree();
    click("basics.cmbupdate");
    // Timer and hook are both cleared, otherwise the second attempt would be cancelled as well.
    impatience.stop();
    dialogs.while_showing = {};
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Abbruch"));
    EXPECT_EQ(text_of("basics.cmbupdate"), "Update");

    agree();
    dialogs.expect_question("Howell", Answer::cancel);
    click("basics.cmbupdate");
    EXPECT_FALSE(is_open("start"));
    EXPECT_THAT(dialogs.messages, ElementsAre(HasText("Bitte kopieren Sie"))) << "this club has no updater";
}

} // namespace
} // namespace kovelmar::test
