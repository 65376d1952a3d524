#include "devices/score_server/queue.h"
#include "devices/score_server/registry.h"
#include "devices/score_server/shared_tables.h"
#include "support/pairs_event.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::score_server {
namespace {

using testing::UnorderedElementsAre;

class RegistryTest : public testing::Test, public test::TestClub {
protected:
    RegistryTest()
    {
        club().change_basics([](BasicsRow& basics) { basics.kvsmart = true; });
    }

    TablePtr<RegistryRow> registry() { return open_shared_table<RegistryRow>(data(), "tables"); }

    /// The server seats a phone at a table of the group.
    void log_on(const Group& group, int table)
    {
        registry()->append(
            {.turnierid = group.turnierid(), .zumturnier = group.tournament().zumturnier(), .tablenum = table});
    }

    /// Each row as its group's id and its table.
    std::vector<std::pair<int, int>> rows()
    {
        std::vector<std::pair<int, int>> seen;
        for (const RegistryRow& row : registry()->rows())
            seen.emplace_back(row.turnierid, row.tablenum);
        return seen;
    }

    Registry phones{club()};
};

TEST_F(RegistryTest, AFurtherGroupKeepsThePhonesOfTheGroupsThatPlay)
{
    const auto tournament = test::start_tournament(club());
    Group& a = tournament->first_group();
    phones.seat_players(a);
    log_on(a, 1);
    const int id_a = a.turnierid();

    Group& b = test::start_group(*tournament, 1, "B");
    phones.seat_players(b);
    log_on(b, 1);
    EXPECT_THAT(rows(),
                UnorderedElementsAre(std::pair(id_a, RegistryRow::clock_row), std::pair(id_a, 1),
                                     std::pair(b.turnierid(), RegistryRow::clock_row), std::pair(b.turnierid(), 1)));

    phones.send_round_time(a, 60);
    a.change([](TurnierRow& row) { row.leadcard = !row.leadcard; });
    for (const RegistryRow& row : registry()->rows()) {
        EXPECT_EQ(row.client, row.turnierid == id_a && row.tablenum == RegistryRow::clock_row ? "60" : "");
        EXPECT_EQ(row.news, row.turnierid == id_a ? "leadcard=1;\n" : "");
    }

    // A resume keeps everything; a group that starts after the others have ended takes over the registry.
    registry()->change_where([](const RegistryRow&) { return true; }, [](RegistryRow& row) { row.processed = true; });
    phones.seat_players(b);
    EXPECT_EQ(rows().size(), 4);
    EXPECT_FALSE(registry()->find(&RegistryRow::processed));

    a.change([](TurnierRow& row) { row.end_zeit = "22:00:00"; });
    Group& c = test::start_group(*tournament, 1, "C");
    phones.seat_players(c);
    EXPECT_THAT(rows(),
                UnorderedElementsAre(std::pair(b.turnierid(), RegistryRow::clock_row), std::pair(b.turnierid(), 1),
                                     std::pair(c.turnierid(), RegistryRow::clock_row)));
}

TEST_F(RegistryTest, AnOptionOfTheSettingsGoesToTheCurrentGroupAndKeepsThatGroupsNewestLines)
{
    const auto tournament = test::start_tournament(club());
    Group& a = tournament->first_group();
    phones.seat_players(a);
    log_on(a, 1);
    Group& b = test::start_group(*tournament, 1, "B");
    phones.seat_players(b);

    // A full channel drops its oldest whole lines; what has no line feed is one line.
    const QString sit_outs = QString("misspair=12;\n").repeated(7);
    const QString unbroken(95, 'x');
    registry()->change_where([](const RegistryRow&) { return true; },
                             [&](RegistryRow& row) { row.news = row.tablenum == 1 ? sit_outs : unbroken; });
    phones.send_option("showreslist", false);
    for (const RegistryRow& row : registry()->rows()) {
        if (row.turnierid == b.turnierid())
            EXPECT_EQ(row.news, "showreslist=0;\n");
        else
            EXPECT_EQ(row.news, row.tablenum == 1 ? sit_outs : unbroken);
    }

    // Without a row of the current group, no row hears of it.
    registry()->remove_where([&](const RegistryRow& row) { return row.turnierid == b.turnierid(); });
    registry()->append({.turnierid = b.turnierid(), .zumturnier = tournament->zumturnier(), .tablenum = 0});
    phones.send_option("getdeal", true);
    phones.follow(a);
    phones.send_option("leadcard", true);
    for (const RegistryRow& row : registry()->rows()) {
        if (row.turnierid == a.turnierid())
            EXPECT_EQ(row.news, (row.tablenum == 1 ? sit_outs.mid(13) : QString()) + "leadcard=1;\n");
        else
            EXPECT_EQ(row.news, "");
    }
}

TEST_F(RegistryTest, AnotherTournamentBeginsTheRegistryAnew)
{
    const auto first = test::start_tournament(club());
    phones.seat_players(first->first_group());
    log_on(first->first_group(), 3);

    const auto second = test::start_tournament(club());
    phones.seat_players(second->first_group());
    EXPECT_THAT(rows(), UnorderedElementsAre(std::pair(second->first_group().turnierid(), RegistryRow::clock_row)));
}

} // namespace
} // namespace kovelmar::score_server
