/*
 * Fills in the three settings pages by keyboard and mouse and compares the boxes with the stored
 * settings row, often after a restart. Several tests measure windows instead, because the pages
 * must fit the screen at large fonts and with long folder names. Pages open one from another, so
 * reaching page three leaves the first two open behind it. Dialog answers and the steps inside a
 * modal window are registered before the click that needs them. The last test edits a print layout
 * and checks which copy on disk changes.
 */
#include "core/round_time.h"
#include "core/startup.h"
#include "core/tables/turnier.h"
#include "devices/bridgemate/link.h"
#include "driver/evening.h"
#include "platform/file.h"
#include "settings/page_one.h"
#include "ui/scale.h"

#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace kovelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPages : public Evening {
protected:
    static void go_to_page(int page)
    {
        click("start.cmbbasics");
        if (page > 1)
            click("basics.cmbseite2");
        if (page > 2)
            click("basics2.cmbseite3");
    }

    // Asks the club each time instead of keeping a reference, so that it also reads the right row
    // after restart().
    const BasicsRow& basics() { return club().basics(); }
    static bool is_masked(const QString& box) { return control<QLineEdit>(box).echoMode() == QLineEdit::Password; }
};

/// Makes the next temporary folders, and with them the club's data folder, far down a tree of folders.
class DeepTemporaryFolder {
protected:
    DeepTemporaryFolder()
    {
        const QString deep = root_.filePath("Vereine/Bridgeclub-Rot-Weiss-am-See/Turnierleitung/Daten-des-Clubs");
        QDir().mkpath(deep);
        for (const char* variable : {"TMPDIR", "TMP"}) {
            saved_.emplace_back(variable, qgetenv(variable));
            qputenv(variable, QFile::encodeName(deep));
        }
    }
    // Matters when Evening's constructor throws: the body that calls restore() is then not
    // reached, but this base is still destroyed.
    ~DeepTemporaryFolder() { restore(); }

    void restore()
    {
        for (const auto& [variable, value] : saved_)
            qputenv(variable, value);
        // Makes a second call do nothing, as the destructor runs restore() again after the derived
        // constructor did.
        saved_.clear();
    }

private:
    QTemporaryDir root_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

// The order of the bases counts. DeepTemporaryFolder is built first and redirects the temporary
// folder, then Evening creates its data folder there, and the constructor body puts the
// environment back. The other way round, the data would lie in the usual place.
class SettingsPagesInADeepFolder : public DeepTemporaryFolder, public Evening {
protected:
    SettingsPagesInADeepFolder() { restore(); }
};

TEST_F(SettingsPagesInADeepFolder, TheFirstPageIsNoLargerThanTheLimitReckonsWhereverTheClubKeepsItsData)
{
    ASSERT_THAT(datapath().toStdString(), testing::HasSubstr("Daten-des-Clubs"));
    for (const int size : {design_font_size, 11, 14}) {
        // The double keeps the ratio from being cut to a whole number, which would make 11 and 14
        // useless as sizes.
        desk().ff = size / double{design_font_size};
        click("start.cmbbasics");
        const QSize needed = widget("basics").size();
        // The table starts at the design size: that size reads entry 0, and each further point
        // reads the next entry.
        const QSize reckoned = largest_windows.at(size - design_font_size);
        EXPECT_LE(needed.width(), reckoned.width()) << "at font size " << size;
        EXPECT_LE(needed.height(), reckoned.height()) << "at font size " << size;
        EXPECT_EQ(widget("basics.lbldatapath").toolTip(), QDir::toNativeSeparators(datapath()));
        // Closed so that the next pass builds the page anew at its own font size.
        close_window("basics");
    }
}

TEST_F(SettingsPages, ANewClubSetsItselfUpAndAPowerCutLosesNothing)
{
    go_to_page(1);
    // Each Enter leaves one box for the next, so the order of the values is the tab order of the
    // page. The letter in "0a815" is dropped on entry, which leaves "0815".
    type("{Tab}BC Grün-Weiß{Enter}123456{Enter}Frau Öhler{Enter}0a815{Enter}3.5{Enter}5{Enter}");
    fill("basics.uploadname", "webwart");
    fill("basics.uploadpw", "Geheim42");
    fill("basics.domain", "HTTPS://Club.Example");
    click("basics.sendnow");
    EXPECT_EQ(text_of("basics.lblclub"), "BC Grün-Weiß");
    EXPECT_TRUE(is_masked("basics.uploadpw") && is_masked("basics.tdkey"));
    screenshot("basics");

    // The page is still open and cmbfertig was not clicked, so each value must already be stored
    // by now.
    restart();
    EXPECT_EQ(basics().club, "BC Grün-Weiß");
    EXPECT_EQ(basics().clubnummer, 123456);
    EXPECT_EQ(basics().t_leiter, "Frau Öhler");
    EXPECT_EQ(basics().tdkey, "0815");
    EXPECT_EQ(basics().tige_mem, 3.5);
    EXPECT_EQ(basics().tige_gue, 5);
    EXPECT_EQ(basics().uploadpw, "Geheim42");
    EXPECT_EQ(basics().domain, "https://club.example");
    EXPECT_TRUE(basics().sendnow);
    // The settings return the password in full, yet the table file must not contain it in readable
    // form.
    EXPECT_FALSE(platform::read_file(data().turniere() + "basics.dbf").contains("Geheim42"));
}

TEST_F(SettingsPages, BridgematesNeedAFolderWithTheControlProgramOrNone)
{
    const QString folder = datapath() + "Bridgemate Pro";
    QDir().mkpath(folder);
    go_to_page(1);
    bridgemate::Link& link = application().bridgemate_link();
    ASSERT_TRUE(link.con_hand().create(data().dbs() + "bm_1.bws"));

    click("basics.bridgemate");
    // The box is ticked without a folder, and leaving the page raises the question. Cancel keeps
    // the page open, so the next click can untick the box, which also has to drop the connection
    // made above.
    dialogs.expect_question("sollten Sie unbedingt das Verzeichnis angeben", Answer::cancel);
    click("basics.cmbfertig");
    click("basics.bridgemate");
    EXPECT_FALSE(link.is_connected());

    dialogs.expect_file(folder);
    click("basics.cmbbmpropath");
    EXPECT_EQ(basics().bmpropath, QDir::toNativeSeparators(folder + '/'));
    click("basics.bridgemate");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("bmpro.exe ist ungültig")));
    EXPECT_FALSE(is_checked("basics.bridgemate") || basics().bridgemate);

    platform::write_file_atomically(folder + "/BMPro.exe", "");
    // An empty file with the right to execute is enough for the check. Its spelling differs from
    // the bmpro.exe of the message, so case must not matter.
    QFile::setPermissions(folder + "/BMPro.exe", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    click("basics.bridgemate");
    click("basics.cmbfertig");
    EXPECT_TRUE(basics().bridgemate);
    EXPECT_FALSE(is_open("basics"));
}

TEST_F(SettingsPages, OnlyThePhonesOwnOptionsAreAnnounced)
{
    go_to_page(1);
    const QSignalSpy news(&control<settings::PageOne>("basics"), &settings::PageOne::phone_option_changed);
    // The first two boxes announce nothing. The third is clicked twice and reports true, then
    // false, under the name showreslist, which is not quite the name of the box.
    for (const QString box : {"kvsmart", "useraspi", "showreslis", "showreslis"})
        click("basics." + box);
    EXPECT_THAT(news, ElementsAre(QVariantList{"showreslist", true}, QVariantList{"showreslist", false}));
}

TEST_F(SettingsPages, AtALargeFontThePagesAndTheMainWindowOpenInsideTheFreeAreaOfTheScreen)
{
    // The font size is written to the settings and takes effect with the restart.
    club().change_basics([](BasicsRow& basics) { basics.myfontsize = 14; });
    restart();
    go_to_page(1);
    const QRect free = widget("basics").screen()->availableGeometry();
    // Centres are whole pixels, so an odd and an even size can differ by one.
    EXPECT_LE((widget("basics").frameGeometry().center() - free.center()).manhattanLength(), 1);
    for (const char* window : {"start", "basics"})
        EXPECT_TRUE(free.contains(widget(window).frameGeometry())) << window;
    // A page cut down to the screen could still hide its lower end, so the button itself has to
    // lie in the free area.
    EXPECT_TRUE(
        free.contains(QRect(widget("basics.cmbfertig").mapToGlobal(QPoint()), widget("basics.cmbfertig").size())));
}

TEST_F(SettingsPages, EnglishComesWithTheNextStart)
{
    go_to_page(1);
    choose("basics.clang", "English");
    // The message already appears in the new language, while the windows change only after the
    // restart.
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("You must restart the program to use the new language."));

    restart();
    go_to_page(1);
    EXPECT_EQ(text_of("start.cmbbasics"), "Settings");
    EXPECT_EQ(text_of("basics.lblsprache"), "Language");
    EXPECT_EQ(text_of("basics.lblautoupdate"), "Look for a new version at every start");
    EXPECT_EQ(text_of("basics.clang"), "English");
    screenshot("start", "start_english");
    screenshot("basics", "basics_english");
}

TEST_F(SettingsPages, AtTheLargestFontEveryPageStillFitsTheScreen)
{
    fill("start.Meinspinner1", QString::number(largest_font_size(usable_screen())));
    go_to_page(3);
    for (const QString page : {"basics", "basics2", "basics3"}) {
        // boundedTo() takes the smaller width and the smaller height. A page of 900 by 700 on a
        // screen of 800 by 1000 would become 800 by 700 and fail the comparison.
        EXPECT_EQ(widget(page).size().boundedTo(usable_screen()), widget(page).size());
        screenshot(page, page + "_large");
    }
}

TEST_F(SettingsPages, PageTwoPlansTheRoundsAndOutlivesPageOne)
{
    // Sets the three values to 0, so that the round times below cannot come from values stored
    // before.
    club().change_basics([](BasicsRow& basics) { basics.zeitprob = basics.zeitpror = basics.zeitpros = 0; });
    go_to_page(2);
    type("7{Enter}1{Enter}1{Enter}1{Enter}");
    EXPECT_EQ(rundenzeit(basics(), {}, 3, false), 22min);
    EXPECT_EQ(rundenzeit(basics(), {}, 3, true), 25min);

    // Closes page one while page two stays in use; the choices made after this must still be
    // stored.
    click("basics.cmbfertig");
    choose("basics2.defturnier", "Teamturnier");
    choose("basics2.bmnamen3", "immer");
    // The tick is taken back and a message explains why, so neither the box nor the settings keep
    // it.
    click("basics2.extrabs");
    EXPECT_EQ(basics().defturnier, 2);
    EXPECT_EQ(basics().bmnamen3, 3);
    EXPECT_FALSE(is_checked("basics2.extrabs") || basics().extrabs);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre("Diese Funktion ist leider noch nicht freigeschaltet"));
    screenshot("basics2");
}

TEST_F(SettingsPages, ASoundKeepsTheCaseOfItsPathAndIsNeverCut)
{
    const QString gong = QDir::toNativeSeparators("/Töne/Gong.WAV");
    go_to_page(3);
    click("basics3.testha_sound");
    // No sound is chosen yet, so the test button has to stay silent.
    EXPECT_THAT(sounds, IsEmpty());

    // The second path has 105 characters and is refused as a whole. The gong chosen before it
    // stays set and is what the button plays.
    for (const QString& path : {gong, '/' + QString(100, 'x') + ".wav"}) {
        dialogs.expect_file(path);
        click("basics3.cmbha_sound");
    }
    click("basics3.testha_sound");
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("Der Pfad ist zu lang")));
    EXPECT_THAT(sounds, ElementsAre(gong));
}

TEST_F(SettingsPages, EachWifiModeHasItsOwnBoxes)
{
    go_to_page(3);
    fill("basics3.txtssid", "Club Heim");
    fill("basics3.txtpassword", "vier Pik");
    screenshot("basics3");

    choose("basics3.wifitype", "Eigenes WLAN aufspannen (Access Point)");
    EXPECT_FALSE(is_visible("basics3.txtssid"));
    EXPECT_EQ(text_of("basics3.lblssid"), "IP");
    EXPECT_EQ(text_of("basics3.cmbtest"), "Start");
    fill("basics3.txtappassword", "drei SA");
    // The first click on chkshow uncovers the password, the second covers it again.
    for (const bool masked : {false, true}) {
        click("basics3.chkshow");
        EXPECT_EQ(is_masked("basics3.txtappassword"), masked);
    }
    screenshot("basics3", "basics3_access_point");

    EXPECT_EQ(basics().ssid, "Club Heim");
    // Spaces are removed from both passwords but kept in the network name. The values of the first
    // mode outlast the switch to the second.
    EXPECT_EQ(basics().wifipw, "vierPik");
    EXPECT_EQ(basics().appassword, "dreiSA");
}

TEST_F(SettingsPages, ALayoutIsSavedOnlyWhenItRenders)
{
    const QString shipped = data().startpath() + "reports/teilnehm.frx";
    const QString own = datapath() + "teilnehm.frx";
    const QByteArray original = platform::read_file(shipped);
    go_to_page(2);
    dialogs.expect_file(shipped);
    // The click on cmbformular does not return while the editor is open, so the steps inside it
    // are registered first.
    when_modal("formular", [&] {
        // Opens a section without closing it, which keeps the layout from rendering until the
        // closing tag is added further down.
        control<QPlainTextEdit>("formular.txtinhalt").appendPlainText("{{#offen}}");
        // The error text is brought up to date after a pause in typing, so the clock has to move
        // before it is read.
        advance(1s);
        EXPECT_THAT(text_of("formular.lblfehler"), HasText("fehlerhaft"));
        dialogs.expect_question("gespeichert werden?", Answer::yes);
        click("formular.cmbfertig");
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(HasText("nicht gespeichert")));
        // The club's own copy already exists and equals the shipped layout; the refused save has
        // left it alone.
        EXPECT_EQ(platform::read_file(own), original);

        control<QPlainTextEdit>("formular.txtinhalt").appendPlainText("{{/offen}}<p>Schöne Grüße</p>");
        advance(1s);
        EXPECT_EQ(text_of("formular.lblfehler"), "");
        screenshot("formular");
        click("formular.cmbspeichern");
        click("formular.cmbfertig");
    });
    click("basics2.cmbformular");

    EXPECT_TRUE(platform::read_file(own).contains("Schöne Grüße"));
    EXPECT_EQ(platform::read_file(shipped), original);
}

} // namespace
} // namespace kovelmar::test
