/*
 * Tests the boundary at which the exceptions of an action end up. attempt and tick run a function,
 * and when it throws, a report is written and the director is asked what to do; expect_error sets
 * the answers in advance, and "errors" collects the cases. Retry runs the action again, ignore
 * gives it up, and abort also bars later actions.
 */
#include "core/tables/deals.h"
#include "core/tables/turnier.h"
#include "support/test_club.h"
#include "xbase/codepage.h"
#include "xbase/error.h"

namespace kovelmar::test {
namespace {

class Errors : public testing::Test, public TestClub {
protected:
    static void fail() { throw Failure("kaputt"); }

    QString text_of(const QString& name) const
    {
        return xbase::from_windows_1252(platform::read_file(datapath() + name));
    }
};

TEST_F(Errors, TheDirectorRepeatsGivesUpOrEnds)
{
    int failures = 0;
    int ends = 0;
    QObject::connect(&club().errors(), &ErrorBoundary::failed, [&] { ++failures; });
    QObject::connect(&club().errors(), &ErrorBoundary::ended, [&] { ++ends; });

    int runs = 0;
    expect_error(ErrorChoice::retry);
    EXPECT_TRUE(club().attempt([&] {
        if (++runs == 1)
            fail();
    }));
    expect_error(ErrorChoice::ignore);
    EXPECT_FALSE(club().attempt(fail));
    EXPECT_EQ(ends, 0);

    expect_error(ErrorChoice::abort);
    EXPECT_FALSE(club().attempt(fail));
    // After the abort an action is no longer run, so runs stays at 2: one failed run and its
    // repetition. The three failures are those answered with retry, ignore and abort.
    EXPECT_FALSE(club().attempt([&] { ++runs; }));
    EXPECT_EQ(std::tuple(runs, failures, ends), std::tuple(2, 3, 1));
}

TEST_F(Errors, TheReportTellsEverythingButThePasswords)
{
    club().change_basics([](BasicsRow& basics) { basics.uploadpw = "sehr geheim"; });
    data().turnier().append({.t_name = "Frühjahrspokal"});
    // These lines go into the report as well, so the masking has to cover text that comes from
    // outside the tables.
    club().errors().describe_state = [] { return QStringList{"db_id=12", "txtpassword.text=sehr geheim"}; };
    expect_error(ErrorChoice::ignore);
    // The password is percent-encoded here and contains %26, not a bare "&". Masking up to the
    // next "&" therefore removes all of it and leaves "&id=1".
    club().attempt([] { throw Failure("GET /x?gqpassword=anders%26so&id=1"); });

    const QString report = text_of("kovelmar.err");
    for (const QString part : {"Kovelmar 3.4\r\n", "error_boundary_test.cpp Zeile: ", "gqpassword=***&id=1", "db_id=12",
                               "uploadpw=***\r\n", "turnier Record: 1/1\r\n", "t_name=Frühjahrspokal", "basics.dbf\t"})
        EXPECT_TRUE(report.contains(part)) << part.toStdString();
    // The separate files and the message for the dialog are searched along with the report, as a
    // password could slip through in each of them.
    const QString everything = report + text_of("variable.err") + text_of("status.err") + errors.at(0).meldung();
    for (const QString secret : {"geheim", "anders", "plumvane", "=7351"})
        EXPECT_FALSE(everything.contains(secret)) << secret.toStdString();
}

TEST_F(Errors, APlaceThatWasSentIsNotOfferedAgain)
{
    for (int i = 0; i < 3; ++i)
        expect_error(ErrorChoice::ignore);
    club().attempt(fail);
    // Both calls of fail count as one place although attempt is called on different lines; the
    // out_of_range below is a place of its own.
    club().errors().remember_sent(errors.at(0));
    club().attempt(fail);
    club().attempt([] { throw std::out_of_range("anderswo"); });
    EXPECT_TRUE(errors.at(0).dosend);
    EXPECT_FALSE(errors.at(1).dosend);
    EXPECT_TRUE(errors.at(2).dosend);
}

TEST_F(Errors, TheDialogComesEvenWithoutAReportAndNeverTwice)
{
    // A folder of this name keeps the report file from being written.
    QDir().mkdir(datapath() + "kovelmar.err");
    int shown = 0;
    club().errors().senderror = [&](const ErrorCase&) {
        ++shown;
        // While the dialog is open, neither a tick nor another attempt may get through. Otherwise
        // this failing attempt would call the handler again, without end.
        EXPECT_FALSE(club().tick([] {}));
        EXPECT_FALSE(club().attempt(fail));
        return ErrorChoice::ignore;
    };
    club().attempt(fail);
    EXPECT_EQ(shown, 1);
}

TEST_F(Errors, WriteProtectionIsExplainedDuringStartUp)
{
    club().errors().noreadonly = true;
    expect_error(ErrorChoice::ignore);
    club().attempt([&] { throw xbase::Error(xbase::ErrorCode::read_only, datapath() + "howell.dbf"); });
    // value(0) gives an empty text if there was no message, so the check fails without an access
    // beyond the list.
    EXPECT_TRUE(dialogs.messages.value(0).contains("Datei (howell.dbf) ist dort jedoch schreibgeschützt."));
}

TEST_F(Errors, AfterAFailedSyncOnlyTheSyncIsRepeated)
{
    // A peer holding the index open stands in the way of its new content.
    const QString index = data().turniere() + "deals.cdx";
    QFile::remove(index);
    ASSERT_TRUE(QDir().mkdir(index));

    int runs = 0;
    // The first answer repeats the sync, which fails again, and the second gives up. Repeating the
    // whole action instead would append the row twice.
    expect_error(ErrorChoice::retry);
    expect_error(ErrorChoice::ignore);
    EXPECT_FALSE(club().attempt([&] {
        ++runs;
        data().deals().append({.turnierid = 7, .board = 1});
    }));
    QDir(index).removeRecursively();
    // With the folder gone, even an empty action completes the outstanding sync and the index
    // becomes a file.
    EXPECT_TRUE(club().attempt([] {}));

    EXPECT_EQ(std::tuple(runs, errors.size()), std::tuple(1, 2U));
    EXPECT_EQ(data().deals().rows().size(), 1U);
    EXPECT_TRUE(QFileInfo(index).isFile());
}

TEST_F(Errors, ABusyTickIsSkippedAndTheFlagSurvivesNoError)
{
    int ticks = 0;
    // The inner tick comes while the outer one is running and is dropped, not postponed.
    club().tick([&] { club().tick([&] { ++ticks; }); });
    EXPECT_EQ(ticks, 0);
    expect_error(ErrorChoice::ignore);
    // The flag has to be cleared on the way out of a failure too, or the next tick would be
    // skipped.
    club().tick(fail);
    club().tick([&] { ++ticks; });
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace kovelmar::test
