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

TEST_F(RegistryTest, AFurtherGroupBeginsTheRegistryWithItsClockRowAlone)
{
    const auto tournament = test::start_tournament(club());
    Group& a = tournament->first_group();
    phones.seat_players(a);
    log_on(a, 1);
    const int id_a = a.turnierid();

    Group& b = test::start_group(*tournament, 1, "B");
    phones.seat_players(b);
    const int id_b = b.turnierid();
    EXPECT_THAT(rows(), UnorderedElementsAre(std::pair(id_b, RegistryRow::clock_row)));
    log_on(b, 1);

    // What goes to A now reaches nobody; B's time and options reach B's rows.
    for (Group* each : {&a, &b}) {
        phones.send_round_time(*each, each == &a ? 60 : 120);
        each->change([](TurnierRow& row) { row.leadcard = !row.leadcard; });
    }
    for (const RegistryRow& row : registry()->rows()) {
        EXPECT_EQ(row.client, row.tablenum == RegistryRow::clock_row ? "120" : "");
        EXPECT_EQ(row.news, "leadcard=1;\n");
    }

    // A resume keeps everything; a group without rows here takes the registry over, the earlier group as well.
    registry()->change_where([](const RegistryRow&) { return true; }, [](RegistryRow& row) { row.processed = true; });
    phones.seat_players(b);
    EXPECT_THAT(rows(), UnorderedElementsAre(std::pair(id_b, RegistryRow::clock_row), std::pair(id_b, 1)));
    EXPECT_FALSE(registry()->find(&RegistryRow::processed));
    phones.seat_players(a);
    EXPECT_THAT(rows(), UnorderedElementsAre(std::pair(id_a, RegistryRow::clock_row)));
}

TEST_F(RegistryTest, AnOptionOfTheSettingsGoesToTheCurrentGroupAndKeepsItsNewestLines)
{
    const auto tournament = test::start_tournament(club());
    Group& a = tournament->first_group();
    phones.seat_players(a);
    log_on(a, 1);
    log_on(a, 2);

    // A full channel drops its oldest whole lines; what has no line feed is one line.
    const QString sit_outs = QString("misspair=12;\n").repeated(7);
    const QString unbroken(95, 'x');
    registry()->change_where([](const RegistryRow& row) { return row.tablenum != RegistryRow::clock_row; },
                             [&](RegistryRow& row) { row.news = row.tablenum == 1 ? sit_outs : unbroken; });
    phones.send_option("showreslist", false);
    const TablePtr<RegistryRow> table = registry();
    for (const RegistryRow& row : table->rows()) {
        if (row.tablenum == 1)
            EXPECT_EQ(row.news, sit_outs.mid(13) + "showreslist=0;\n");
        else
            EXPECT_EQ(row.news, "showreslist=0;\n") << "table " << row.tablenum;
    }

    // Without a row of the current group at a table, no row hears of it.
    table->remove_where([&](const RegistryRow& row) { return row.turnierid == a.turnierid(); });
    table->append({.turnierid = a.turnierid(), .zumturnier = tournament->zumturnier(), .tablenum = 0});
    phones.send_option("getdeal", true);
    EXPECT_EQ(table->rows().to_vector().front().news, "");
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
