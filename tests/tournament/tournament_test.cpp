/*
 * Creates, opens and extends tournaments in a test club and checks what they find on disk. A
 * tournament lives partly in tables named after its id, such as tn_1 and res_1a, and partly in
 * rows of tables that all tournaments share. The tests therefore plant, delete or age such tables
 * and rows first, and then let Tournament::create, Tournament::open, add_group or add_session meet
 * them.
 */
#include "core/tables/deals.h"
#include "core/tables/strafscore.h"
#include "platform/file.h"
#include "support/pairs_event.h"
#include "support/test_club.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/session.h"
#include "tournament/structure.h"
#include "tournament/tournament.h"
#include "xbase/files.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

class OpenTournament : public testing::Test, protected TestClub {
protected:
    QString path_of(const QString& table) { return data().turniere() + table + ".dbf"; }
};

TEST_F(OpenTournament, ANewOneTakesTheNextIdAndTheClubsDefaults)
{
    // The new id is the highest in use plus one, here 57 + 1, even though no tables exist for 57.
    data().turnier().append({.id = 57});
    club().change_basics([](BasicsRow& basics) { basics.defturnier = static_cast<decltype(basics.defturnier)>(2); });

    const auto tournament = Tournament::create(club());
    const Group& group = tournament->first_group();
    EXPECT_EQ(group.turnierid(), 58);
    EXPECT_EQ(group.form(), Form::teams);
    EXPECT_EQ(group.row().visi_from.daysTo(group.row().visi_until), 183);
    ASSERT_EQ(group.entrants().size(), 60U);
    // A new tournament starts with 60 entrant rows already numbered; the fourth carries number 2,
    // as it does with two rows to a number.
    EXPECT_EQ(group.entrants()[3].p_nummer, 2);
}

TEST_F(OpenTournament, AStartIsTakenBackOnlyWhereTheScoreTableIsGone)
{
    {
        // The inner block closes the tournament, so that the later calls read its state from disk
        // and its tables can be deleted.
        const auto tournament = Tournament::create(club());
        tournament->first_group().change([](TurnierRow& row) { row.running = true; });
        tournament->first_session().results();
    }
    EXPECT_EQ(Tournament::open(club(), 1)->first_group().state(), RunState::running);

    xbase::delete_table(path_of("play_1"));
    // The stored row still says running. Without a score table the start is taken back, whereas a
    // missing entrant table, below, makes the opening fail with a message.
    EXPECT_EQ(Tournament::open(club(), 1)->first_group().state(), RunState::not_running);

    xbase::delete_table(path_of("tn_1"));
    EXPECT_EQ(Tournament::open(club(), 1), nullptr);
    EXPECT_THAT(dialogs.take_messages().join("").toStdString(), testing::HasSubstr("tn_1.dbf fehlt."));
}

// Tables of an id that no tournament lists, as an import cut short by a power cut leaves them, are none of a session
// that takes the id, as they are none of a new tournament's.
TEST_F(OpenTournament, ANewSessionFindsNoTableThatAnotherLeftUnderItsId)
{
    TestClub other;
    const auto earlier = start_tournament(other.club());
    Group& played = earlier->first_group();
    play_all_boards(played);
    ASSERT_TRUE(startscoren(played));
    // Must come before the raw file reads below, which bypass the open tables.
    other.data().sync();
    const auto tournament = Tournament::create(club());
    // The played tables of id 1 in the other club become tables of id 2 here, which is the id that
    // the added session takes next. They hold a real ranking, so anything kept of them would show.
    for (const char* table : {"play_%1", "res_%1a", "gewertet_%1a"})
        platform::write_file_atomically(path_of(QString(table).arg(2)),
                                        platform::read_file(other.data().turniere() + QString(table).arg(1) + ".dbf"));

    Group& second = add_session(*tournament).first_group();
    ASSERT_EQ(second.session().db_id(), 2);
    EXPECT_EQ(stored_ranking(second), std::nullopt);
    EXPECT_FALSE(QFile::exists(path_of("gewertet_2a")));
    EXPECT_TRUE(second.results().empty());
}

// Deals and penalties that an import cut short left under an id, in the tables that all tournaments share, are none of
// a tournament, group or session that takes the id.
TEST_F(OpenTournament, WhatTakesAnIdFindsNoDealOrPenaltyThatAnotherLeftUnderIt)
{
    // Each way takes the next free id and returns a group that lives in the tournament passed in,
    // which must therefore outlive the reference. The first way fills the pointer itself; the
    // others extend what it already holds.
    const std::vector<std::pair<const char*, std::function<Group&(std::unique_ptr<Tournament>&)>>> ways{
        {"Neues Turnier",
         [this](std::unique_ptr<Tournament>& made) -> Group& {
             made = Tournament::create(club());
             return made->first_group();
         }},
        {"a group", [](std::unique_ptr<Tournament>& made) -> Group& { return add_group(made->first_group()); }},
        {"a session", [](std::unique_ptr<Tournament>& made) -> Group& { return add_session(*made).first_group(); }}};
    for (const auto& [name, take] : ways) {
        SCOPED_TRACE(name);
        std::unique_ptr<Tournament> tournament;
        // Creating a tournament uses up an id of its own, so this has to happen before the next id
        // is worked out.
        if (std::string(name) != "Neues Turnier")
            tournament = Tournament::create(club());
        const int id = next_turnier_id(data());
        data().deals().append({.turnierid = id, .board = 1, .deal = "left"});
        const auto strafscore = data().open_or_create<StrafscoreRow>(data().datapath(), "strafscore");
        strafscore->append({.turnierid = id, .gruppe = "A", .p_nummer = 2, .prozent = 25});
        strafscore->sync();

        const Group& taking = take(tournament);
        ASSERT_EQ(taking.turnierid(), id);
        EXPECT_FALSE(data().deals().find([id](const DealRow& deal) { return deal.turnierid == id; }));
        EXPECT_FALSE(tournament->strafscore().find([id](const StrafscoreRow& row) { return row.turnierid == id; }));
    }
}

TEST_F(OpenTournament, TablesFromBeforeThereWereGroupsBecomeGroupAs)
{
    Tournament::create(club());
    // Builds the old layout by leaving out the two later fields, so opening has to add them. The
    // second row has no name and is not counted as an entrant.
    const xbase::Schema older = TeilnehmRow::layout().schema().without({"gruppe", "avgcp"});
    xbase::Table<TeilnehmRow>(xbase::TableFile::create(path_of("tn_1"), {older.fields}))
        .append_all(std::vector<TeilnehmRow>{{.id = 1, .name1 = "Meier, Hans"}, {.id = 2}});
    // The fields do not matter here, only that res_1 is found again under the name with the group
    // letter.
    xbase::TableFile::create(path_of("res_1"), {older.fields});

    const auto tournament = Tournament::open(club(), 1);
    EXPECT_EQ(tournament->first_group().entrants().size(), 1U);
    EXPECT_TRUE(xbase::table_exists(path_of("res_1a")));
}

} // namespace
} // namespace kovelmar::test
