/*
 * Sets up groups through the stored tables and then works the result window by clicks, so that a
 * test can compare what arrives at the other end. Printed text comes back through the paper tray,
 * files are read from the data folder, and pages opened as file URLs end in a slot of `Browser`.
 * That handler holds for the whole process until the object goes.
 */
#include "driver/result_evening.h"

#include "core/tables/strafscore.h"
#include "platform/file.h"
#include "xbase/codepage.h"

#include <QDesktopServices>

namespace kovelmar::test {

Browser::Browser()
{
    QDesktopServices::setUrlHandler("file", this, "open");
}

Browser::~Browser()
{
    QDesktopServices::unsetUrlHandler("file");
}

void Browser::break_down()
{
    // The opening fails when the handler has no such slot.
    QDesktopServices::setUrlHandler("file", this, "refuse");
}

Group& ResultEvening::open_started(const GroupPlan& plan)
{
    // What this returns is dropped: the group handed out below belongs to the tournament that the
    // application itself has open.
    start_tournament(club(), plan);
    application().continue_newest_tournament();
    settle();
    return application().tournament()->first_group();
}

Group& ResultEvening::open_played(const GroupPlan& plan)
{
    Group& group = open_started(plan);
    play_all_boards(group);
    return group;
}

void ResultEvening::show_result(Group& group)
{
    ASSERT_TRUE(application().show_result(group));
    focus("ergebnis_p");
}

void ResultEvening::rename(Group& group, int p_nummer, const QString& name1, const QString& name2)
{
    group.session().teilnehm().change_where(
        [&](const TeilnehmRow& line) { return line.gruppe == group.gruppe() && line.p_nummer == p_nummer; },
        [&](TeilnehmRow& line) {
            line.name1 = name1;
            line.name2 = name2;
        });
}

void ResultEvening::penalise(Group& group, int p_nummer, int board, double prozent)
{
    group.tournament().strafscore().append({.turnierid = group.turnierid(),
                                            .gruppe = group.gruppe(),
                                            .p_nummer = p_nummer,
                                            .board = board,
                                            .runde = 1,
                                            .prozent = prozent});
}

QString ResultEvening::printed(const QString& button)
{
    // A click that leads to no job, as after a cancelled dialog, leaves the count unchanged and
    // gives an empty text instead of an older job's.
    const qsizetype before = tray.jobs.size();
    click("ergebnis_p." + button);
    return tray.jobs.size() > before ? tray.last_text() : QString();
}

void ResultEvening::use(const WebServer& server)
{
    club().change_basics([account = server.account()](BasicsRow& basics) {
        basics.domain = account.domain;
        basics.uploadname = account.uploadname;
        basics.uploadpw = account.uploadpw;
    });
}

QStringList ResultEvening::lines_of(const QString& name) const
{
    QStringList lines = xbase::from_windows_1252(platform::read_file(datapath() + name)).split("\r\n");
    // A file "a\r\nb\r\n" splits into "a", "b" and "", and the empty piece is taken off here.
    // Without the final CR LF the check fails and the last line is missing from the result.
    EXPECT_EQ(lines.takeLast(), "") << "the last line has no end";
    return lines;
}

} // namespace kovelmar::test
