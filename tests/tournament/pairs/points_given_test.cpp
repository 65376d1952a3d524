#include "core/tables/gewertet.h"
#include "engine/scoring/field_scoring.h"
#include "platform/file.h"
#include "support/pairs_event.h"
#include "support/test_club.h"
#include "tournament/pairs/points_given.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/session.h"
#include "tournament/transfer/transfer.h"

#include <gmock/gmock.h>

#include <ranges>
#include <set>

namespace kovelmar::test {
namespace {

using testing::IsEmpty;

class NoteOfPointsGiven : public testing::Test, protected TestClub {};

/// The boards with regular scores whose points the group's note vouches for.
std::set<int> boards_vouched_for(Group& group)
{
    const FieldScores now = regular_field_scores(group);
    const PointsGiven given(group);
    std::set<int> boards;
    for (const int board : now | std::views::keys)
        if (given.vouch_for(board, now))
            boards.insert(board);
    return boards;
}

std::set<int> boards_played(const Group& group)
{
    const auto boards = regular_field_scores(group) | std::views::keys;
    return {boards.begin(), boards.end()};
}

// Two groups on shared boards share what is noted, whichever of them writes or reads it, and each finds that its points
// were given on another field once the boards are no longer shared. Rows that the director added by hand have no
// running number of their own.
TEST_F(NoteOfPointsGiven, SeesEveryChangeOfTheRegularScoresOfItsField)
{
    using Results = xbase::Table<ResultRow>;
    using Change = std::function<void(Results&, Group&, Group&)>;
    const auto first_of = [](Results& results, const std::function<bool(const ResultRow&)>& which,
                             const std::function<void(ResultRow&)>& change) {
        results.change(*results.find(which), change);
    };
    const auto added_by_hand = [](const ResultRow& row) { return row.id == 0; };
    const std::vector<std::pair<const char*, Change>> changes{
        {"a score of group B",
         [&](Results& results, Group&, Group&) {
             first_of(
                 results, [](const ResultRow& row) { return row.section == 2; },
                 [](ResultRow& row) { row.resval_ns = -row.resval_ns - 10; });
         }},
        {"the first of two rows added by hand",
         [&](Results& results, Group&, Group&) {
             first_of(results, added_by_hand, [](ResultRow& row) { row.resval_ns += 10; });
         }},
        {"a row made artificial",
         [&](Results& results, Group&, Group&) {
             first_of(
                 results, [](const ResultRow& row) { return row.id == 1; },
                 [](ResultRow& row) { row.scoregrupp = artificial_score_group; });
         }},
        {"the boards no longer shared",
         [](Results&, Group& a, Group& b) {
             for (Group* each : {&a, &b})
                 each->change([](TurnierRow& row) { row.dbl_boards = false; });
         }},
    };
    const GroupPlan shared{.entrants = 8, .movement = "Mitchell", .runden = 4, .dbl_boards = true};
    for (const auto& [what, change] : changes) {
        const auto tournament = start_tournament(club(), shared);
        Group& a = tournament->first_group();
        Group& b = start_group(*tournament, 1, "B", shared);
        Results& results = a.session().results();
        // As keyed into rows that the director added for board 1.
        for (const int pairew : {2, 3})
            results.append({.section = 1,
                            .round = 1,
                            .board = 1,
                            .pairns = 1,
                            .pairew = pairew,
                            .resval_ns = 100 * pairew,
                            .status = ResultRow::status_done,
                            .scoregrupp = standard_score_group});
        play_all_boards(a);
        play_all_boards(b);
        note_points_given(b);
        ASSERT_EQ(boards_vouched_for(a), boards_played(a)) << what;
        ASSERT_EQ(boards_vouched_for(b), boards_played(b)) << what;

        change(results, a, b);
        for (Group* each : {&a, &b})
            EXPECT_NE(boards_vouched_for(*each), boards_played(*each))
                << what << ", group " << each->gruppe().toStdString();
    }
}

QString note_of(Group& group)
{
    return group.club().data().turniere() +
           QString("gewertet_%1%2.dbf").arg(group.session().db_id()).arg(group.gruppe().toLower());
}

// A note vouches only for the group that it was made for, though another group's scores be the same: group B of the
// same session, or group A of a copy of the tournament. Nor does one with more rows than its score table has records.
TEST_F(NoteOfPointsGiven, VouchesOnlyForTheScoresOfItsOwnGroup)
{
    const GroupPlan plan{.entrants = 8, .movement = "Mitchell", .runden = 4};
    const auto tournament = start_tournament(club(), plan);
    Group& a = tournament->first_group();
    Group& b = start_group(*tournament, 1, "B", plan);
    const auto copy = start_tournament(club(), plan);
    Group& copied = copy->first_group();
    for (Group* each : {&a, &b, &copied}) {
        play_all_boards(*each);
        note_points_given(*each);
    }
    ASSERT_EQ(regular_field_scores(copied), regular_field_scores(a));
    ASSERT_EQ(boards_vouched_for(a), boards_played(a));

    const QString own = note_of(a);
    const QByteArray sound = platform::read_file(own);
    for (Group* other : {&b, &copied}) {
        platform::write_file_atomically(own, platform::read_file(note_of(*other)));
        EXPECT_THAT(boards_vouched_for(a), IsEmpty()) << note_of(*other).toStdString();
    }

    platform::write_file_atomically(own, sound);
    auto note = xbase::Table<GewertetRow>::open(own);
    GewertetRow beyond = note.rows().back();
    beyond.board = 99;
    const auto records = static_cast<std::size_t>(a.session().results().file().record_count());
    note.append_all(std::vector(records - note.rows().size() + 1, beyond));
    note.sync();
    EXPECT_THAT(boards_vouched_for(a), IsEmpty()) << "a note with a row more than the score table has records";
}

// The note of the version before held only the North-South score of each regular row, and still vouches for those.
TEST_F(NoteOfPointsGiven, ANoteOfTheLayoutBeforeVouchesForTheScoresThatItNoted)
{
    const auto tournament = start_tournament(club(), {.entrants = 8, .movement = "Mitchell", .runden = 4});
    Group& group = tournament->first_group();
    play_all_boards(group);
    group.session().results().change(
        *group.session().results().find([](const ResultRow& row) { return row.board == 2; }),
        [](ResultRow& row) { row.scoregrupp = artificial_score_group; });
    note_points_given(group);
    auto fields = GewertetRow::layout().schema().fields;
    fields.resize(GewertetRow::fields_before);
    const auto full = xbase::TableFile::from_bytes(platform::read_file(note_of(group)));
    const auto before = xbase::TableFile::in_memory({fields});
    before->append_from(
        *full->copy([&](int recno) { return full->value(recno, "scoregrupp").toInt() == standard_score_group; }));
    platform::write_file_atomically(note_of(group), before->to_bytes());
    ASSERT_EQ(boards_vouched_for(group), boards_played(group));

    auto& results = group.session().results();
    results.change(*results.find([](const ResultRow& row) { return row.board == 1; }),
                   [](ResultRow& row) { row.resval_ns += 10; });
    std::set<int> unchanged = boards_played(group);
    unchanged.erase(1);
    EXPECT_EQ(boards_vouched_for(group), unchanged);
}

// On shared boards a board corrected in one group since the last run leaves without the points of either group, and on
// the other computer the notes of both vouch for every other board.
// A run whose note cannot be written leaves the note of the run before, which vouches for the scores of then: a board
// whose score goes back to them holds the points of the later run all the same.
TEST_F(NoteOfPointsGiven, ANoteThatCannotBeReplacedVouchesForNothing)
{
    const auto tournament = start_tournament(club(), {.entrants = 8, .movement = "Mitchell", .runden = 4});
    Group& group = tournament->first_group();
    play_all_boards(group);
    startscoren(group);
    auto& results = group.session().results();
    const ResultRow before = *results.find([](const ResultRow& row) { return row.board == 1; });
    results.change(before, [](ResultRow& row) {
        row.resval_ns += 10;
        row.resval_ew -= 10;
    });
    {
        const QString path = data().turniere() + QString("gewertet_%1a.dbf").arg(group.session().db_id());
        const auto held = xbase::TableFile::open(path, xbase::Access::shared);
        startscoren(group);
    }
    ASSERT_EQ(dialogs.notices.filter("gewertet_").size(), 1);
    results.change(before, [&](ResultRow& row) {
        row.resval_ns = before.resval_ns;
        row.resval_ew = before.resval_ew;
    });
    EXPECT_FALSE(boards_vouched_for(group).contains(1));

    startscoren(group);
    EXPECT_EQ(boards_vouched_for(group), boards_played(group)) << "the next note is sound again";
}

TEST_F(NoteOfPointsGiven, TravelsForTheBoardsThatNoChangeHasReachedSinceTheRun)
{
    const GroupPlan shared{.entrants = 8, .movement = "Mitchell", .runden = 4, .dbl_boards = true};
    const auto tournament = start_tournament(club(), shared);
    Group& a = tournament->first_group();
    Group& b = start_group(*tournament, 1, "B", shared);
    play_all_boards(a);
    play_all_boards(b);
    ASSERT_TRUE(startscoren(a));
    auto& results = a.session().results();
    results.change(*results.find([](const ResultRow& row) { return row.section == 2 && row.board == 1; }),
                   [](ResultRow& row) { row.resval_ns = 2000; });
    club().data().sync();
    std::set<int> unchanged = boards_played(a);
    unchanged.erase(1);

    const QString file = turnierexport(club(), {.zumturnier = tournament->zumturnier(), .silent = true}).path.value();
    TestClub away;
    away.dialogs.expect_file(file);
    const std::optional<int> key = turnierimport(away.club());
    ASSERT_TRUE(key);
    const auto arrived = Tournament::open(away.club(), *key);
    for (Group* group : arrived->sessions().front()->groups())
        EXPECT_EQ(boards_vouched_for(*group), unchanged) << group->gruppe().toStdString();
}

} // namespace
} // namespace kovelmar::test
