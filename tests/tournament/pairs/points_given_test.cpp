#include "engine/scoring/field_scoring.h"
#include "support/pairs_event.h"
#include "support/test_club.h"
#include "tournament/pairs/points_given.h"
#include "tournament/session.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

class PointsGiven : public testing::Test, protected TestClub {};

// Two groups on shared boards share what is noted, whichever of them writes or reads it, and each finds that its points
// were given on another field once the boards are no longer shared. Rows that the director added by hand have no
// running number of their own.
TEST_F(PointsGiven, TheNoteOfAFieldSeesEveryChangeOfItsRegularScores)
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
        ASSERT_EQ(scores_of_points_given(a), regular_field_scores(a)) << what;
        ASSERT_EQ(scores_of_points_given(b), regular_field_scores(b)) << what;

        change(results, a, b);
        for (Group* each : {&a, &b}) {
            const std::optional<FieldScores> noted = scores_of_points_given(*each);
            ASSERT_TRUE(noted) << what;
            EXPECT_NE(*noted, regular_field_scores(*each)) << what << ", group " << each->gruppe().toStdString();
        }
    }
}

} // namespace
} // namespace kovelmar::test
