/*
 * Modal calls block until their dialog closes, so the tests queue a callback first. The callback
 * runs inside the dialog's own event loop, checks what is shown and closes it, and the blocked
 * call then returns the answer to compare. The window of showtop does not block, so its tests call
 * it and look at it in turn. The calls go through the one `screen` of the fixture, which needs its
 * desk before it is used.
 */
#include "devices/result_report.h"
#include "driver/evening.h"
#include "driver/other_screen.h"
#include "ui/window_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>

namespace kovelmar::test {
namespace {

class DialogsOnScreen : public Evening {
protected:
    // The base class and `screen` are both complete before this body runs, so desk() can already
    // be called here.
    DialogsOnScreen() { screen.use_desk(&desk()); }

    WindowDialogs screen;
};

TEST_F(DialogsOnScreen, AQuestionIsPlainGermanAndEnterGivesThePreselectedAnswer)
{
    for (const Answer preselected : {Answer::yes, Answer::no}) {
        // Must be queued before ask(), which does not return until the box is closed. The zero
        // timer fires once the box runs its event loop.
        QTimer::singleShot(0, [] {
            const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The question carries tags, which plain text shows as typed instead of setting the
            // word in bold.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->button(QMessageBox::No)->text(), "&Nein");
            type("{Enter}");
        });
        // Enter presses the default button, so ask() gives true in the round with yes and false in
        // the round with no.
        EXPECT_EQ(screen.ask("<b>Wirklich?</b>", preselected), preselected == Answer::yes);
    }
}

TEST_F(DialogsOnScreen, ASecondQuestionStaysOverTheWindowInUseWhileNoWindowIsActive)
{
    QWidget in_use;
    in_use.show();
    QApplication::setActiveWindow(&in_use);
    // The first round asks with `in_use` active, the second with no active window at all. Both
    // boxes must still have `in_use` as their parent.
    for (int question = 0; question < 2; ++question) {
        QTimer::singleShot(0, [&in_use] {
            EXPECT_EQ(QApplication::activeModalWidget()->parentWidget(), &in_use);
            type("{Enter}");
        });
        screen.ask("Wirklich?", Answer::yes);
        QApplication::setActiveWindow(nullptr); // the window manager has not yet given the focus back
    }
}

// Finds a visible top-level window by its object name. If there is none, the test fails here; the
// null rectangle returned then intersects nothing, so the caller's overlap checks add no second
// failure.
QRect banner(const QString& name)
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window->geometry();
    }
    ADD_FAILURE() << name.toStdString() << " is not showing";
    return {};
}

TEST_F(DialogsOnScreen, ANoticeDuringAQuestionLeavesTheBoxInSight)
{
    // The analysis of deals announces each board, also while a result window asks its questions.
    for (const int top : {300, 0}) {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            // With 300 there is room above the box, with 0 there is none, so the banners have to
            // find their places in both situations.
            box->move(box->x(), top);
            QApplication::setActiveWindow(box);
            screen.show_progress("Die Rangliste wird erstellt …");
            screen.notice("Double Dummy Analyse: Board 5");
            const QRect notice = banner("notice");
            const QRect progress = banner("progress");
            // frameGeometry() includes the title bar, which a banner must not cover either.
            EXPECT_FALSE(notice.intersects(box->frameGeometry()) || progress.intersects(box->frameGeometry()))
                << "box at " << top;
            EXPECT_FALSE(notice.intersects(progress));
            screen.show_progress({});
            type("{Enter}");
        });
        screen.ask("Jetzt Double Dummy Analyse durchführen?");
    }
}

TEST_F(DialogsOnScreen, ThePromptTrimsItsAnswerAndEscapeGivesNone)
{
    // The blanks typed on both sides must be missing from the answer.
    when_modal("prompt", [] { type("  Gäste  {Enter}"); });
    EXPECT_EQ(screen.prompt("Kovelmar", "Name der Spielergruppe?"), "Gäste");
    when_modal("prompt", [] {
        screenshot("prompt");
        type("Gäste{Esc}");
    });
    // Escape discards the text that was already typed.
    EXPECT_EQ(screen.prompt("Kovelmar", "Name der Spielergruppe?"), "");
}

TEST_F(DialogsOnScreen, AFileDialogCarriesTheCaptionsItIsAskedFor)
{
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Teilung öffnen");
        EXPECT_EQ(dialog->labelText(QFileDialog::FileName), "Datei");
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "Einlesen");
        dialog->reject();
    });
    // A rejected dialog yields a result that counts as false.
    EXPECT_FALSE(screen.choose_file_to_open({.title = "Teilung öffnen", .label = "Datei", .button = "Einlesen"}));
}

TEST_F(DialogsOnScreen, ANameTypedWithoutItsExtensionIsNotSavedOverTheFileOfThatExtensionUnasked)
{
    const QTemporaryDir folder;
    // The existing file is what makes the dialog ask. It only has to exist, so it stays empty.
    QFile(folder.filePath("abend.dat")).open(QIODevice::WriteOnly);
    QString question;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->selectFile("abend");
        // A second callback is needed because accept() below opens the box and blocks in turn. It
        // must therefore be queued before that call.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            question = box->text();
            box->button(QMessageBox::No)->click();
        });
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept(); // as Enter in the box for the name
        // Answering No leaves the file dialog open, so it has to be closed here for
        // choose_file_to_save() to return.
        dialog->reject();
    });
    EXPECT_FALSE(
        screen.choose_file_to_save({.title = "Export", .proposal = folder.path(), .filter = "Export (*.dat)"}));
    // "abend" was entered, so finding "abend.dat" in the question shows that the extension was
    // added before the check for an existing file.
    EXPECT_THAT(question.toStdString(), testing::HasSubstr("abend.dat"));
}

TEST_F(DialogsOnScreen, TheTopMessageCollectsTextsUnderItsFirstCaption)
{
    // With true as the last argument a text joins those already collected. Dismissing the window
    // does not clear them: "Tisch 3" is still there when "Tisch 5" arrives, and the caption of the
    // second call is ignored.
    screen.showtop("Eingabefehler", "Tisch 3", true);
    click("showtop.Command1");
    EXPECT_FALSE(is_open("showtop"));
    screen.showtop("Anders", "Tisch 5", true);
    EXPECT_EQ(text_of("showtop"), "Eingabefehler");
    EXPECT_EQ(text_of("showtop.Label1"), "Tisch 3\nTisch 5");
    screenshot("showtop");
    // With false the collected lines are dropped and the new text stands alone.
    screen.showtop("Anders", "Tisch 7", false);
    EXPECT_EQ(text_of("showtop.Label1"), "Tisch 7");
}

TEST_F(DialogsOnScreen, ReportsPiledUpInTheTopMessageLeaveItAndItsOkInsideTheFreeArea)
{
    // The checks below depend on the size of the screen, so on any other one the work is handed to
    // run_on_screen().
    if (!on_screen(laptop))
        return run_on_screen(laptop);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // A window is measured with its frame. A child widget only knows its place within its parent,
    // so its corner is first mapped to screen coordinates.
    const auto inside = [&](const QString& name) {
        const QWidget& shown = widget(name);
        return free.contains(shown.isWindow() ? shown.frameGeometry()
                                              : QRect(shown.mapToGlobal(QPoint()), shown.size()));
    };
    constexpr int reports = 40;
    for (const int size : {9, 10}) {
        club().change_basics([size](BasicsRow& basics) { basics.myfontsize = size; });
        restart();
        // The desk is handed over again after restart(), since the pointer from the constructor
        // was taken before it.
        screen.use_desk(&desk());
        // Dismissed after each report or left standing, the text grows all the same.
        for (const bool dismissed : {true, false}) {
            for (int table = 1; table <= reports; ++table) {
                report_result_fault(screen, "Fehler, Ergebnis nicht gültig: 3 SA +5", {1, table, 2, 5});
                const std::string where =
                    QString("report %1 at %2, %3").arg(table).arg(size).arg(dismissed).toStdString();
                // Checked after each single report, not just at the end, so a failure names the
                // first report that pushes the window or its button out.
                ASSERT_TRUE(inside("showtop")) << where;
                ASSERT_TRUE(inside("showtop.Command1")) << where;
                if (dismissed)
                    click("showtop.Command1");
            }
        }
        EXPECT_THAT(text_of("showtop.Label1").toStdString(), testing::EndsWith("Tisch 40, Runde 2, Board 5"));
        screenshot("showtop", QString("showtop_many_%1").arg(size));
        close_window("showtop");
    }
}

} // namespace
} // namespace kovelmar::test
