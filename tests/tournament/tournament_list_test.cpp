/*
 * Checks two duties of the tournament list against a test club: asking before a new tournament
 * when a recent one looks unfinished, and deleting a tournament with all that hangs on it. Both
 * run through scripted dialog answers, so a test queues the question it expects before it calls
 * the list. The club is a base class and so is ready before the list that is built on it.
 */
#include "core/tables/clubpunkte.h"
#include "core/tables/deals.h"
#include "core/tables/poscon.h"
#include "core/tables/strafscore.h"
#include "support/test_club.h"
#include "tournament/tournament_list.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using testing::ElementsAre;

class ListOfTournaments : public testing::Test, public TestClub {
protected:
    void touch(const QString& folder, const QStringList& names)
    {
        for (const QString& name : names)
            ASSERT_TRUE(QFile(folder + name).open(QIODevice::WriteOnly));
    }

    template <typename Row>
    static std::vector<int> values(const xbase::Table<Row>& table, int Row::*member)
    {
        std::vector<int> found;
        for (const Row& row : table.rows())
            found.push_back(row.*member);
        return found;
    }

    TournamentList list{club()};
};

TEST_F(ListOfTournaments, AsksBeforeANewOneOnlyWhenAnotherOfTheseDaysLooksUnfinished)
{
    struct Entry {
        int days_ago;
        bool running = false;
        bool ended = false;
        bool dealt = false;
    };
    // The window for dealt boards ends between 13 and 14 days. In the pairs, an ended tournament
    // of the same day leaves the question standing, while a plain one of that day, or an ended one
    // a day later, silences it. A null question means that none may be asked.
    const struct {
        std::vector<Entry> entries;
        const char* question;
    } cases[] = {
        {{{.days_ago = 0, .running = true}}, "Heute wurde schon"},
        {{{.days_ago = 1, .running = true}}, nullptr},
        {{{.days_ago = 0, .running = true, .ended = true, .dealt = true}}, nullptr},
        {{{.days_ago = 13, .dealt = true}}, "mit Verteilungen"},
        {{{.days_ago = 14, .dealt = true}}, nullptr},
        {{{.days_ago = 3, .dealt = true}, {.days_ago = 3, .ended = true}}, "mit Verteilungen"},
        {{{.days_ago = 3, .dealt = true}, {.days_ago = 3}}, nullptr},
        {{{.days_ago = 2, .ended = true}, {.days_ago = 3, .dealt = true}}, nullptr},
    };
    // Counts on through all cases, because only the tournament rows are emptied between them.
    // Deals left by an earlier case thus never belong to a tournament of a later one.
    int id = 0;
    for (const auto& [entries, question] : cases) {
        data().turnier().replace_all({});
        for (const Entry& entry : entries) {
            data().turnier().append({.id = ++id,
                                     .datum = clock.today().addDays(-entry.days_ago),
                                     .end_zeit = entry.ended ? "22:00:00" : "",
                                     .running = entry.running});
            if (entry.dealt)
                data().deals().append({.turnierid = id});
        }
        if (question)
            dialogs.expect_question(question, Answer::no);
        // The queued answer is no, so a question yields false; without one the result is true.
        EXPECT_EQ(list.confirm_new_tournament(), !question) << "up to id " << id;
    }
}

TEST_F(ListOfTournaments, DeletingTakesEverySessionAndGroupAndNothingElse)
{
    const auto strafscore = data().open_or_create<StrafscoreRow>(data().datapath(), "strafscore");
    // Ids 1 to 4 are two sessions of two groups under key 1. Id 11 is a tournament of its own
    // whose number begins with the same digit, so a match by prefix would take its files too.
    const std::tuple<int, int, int, QString> rows[] = {
        {1, 1, 1, "A"}, {2, 1, 1, "B"}, {3, 1, 2, "A"}, {4, 1, 2, "B"}, {11, 11, 1, "A"}};
    for (const auto& [id, key, session, group] : rows) {
        data().turnier().append({.id = id, .zumturnier = key, .durchgang = session, .gruppe = group});
        data().clubpunkte().append({.turnier_id = id});
        data().deals().append({.turnierid = id});
        data().poscon().append({.turnierid = id});
        strafscore->append({.turnierid = id});
    }
    touch(data().turniere(),
          {"tn_1.dbf", "TN_1.CDX", "play_1.dbf", "res_1.dbf", "res_1b.dbf", "plnum_1.dbf", "tn_3.dbf", "res_3a.dbf",
           "res_3b.fpt", "res_11a.dbf", "tn_11.dbf", "gewertet_1a.dbf", "gewertet_11a.dbf"});
    touch(data().dbs(), {"bm_1.bws", "bm_3.bws", "bm_11.bws"});

    dialogs.expect_question("wirklich löschen", Answer::no);
    EXPECT_FALSE(list.ask_and_delete(1));
    EXPECT_EQ(list.t_gruppe_a().size(), 2);
    dialogs.expect_question("wirklich löschen", Answer::yes);
    EXPECT_TRUE(list.ask_and_delete(1));

    EXPECT_THAT(QDir(data().turniere()).entryList({"*_*"}),
                ElementsAre("gewertet_11a.dbf", "res_11a.dbf", "tn_11.dbf"));
    EXPECT_THAT(QDir(data().dbs()).entryList({"bm_*"}), ElementsAre("bm_11.bws"));
    // Rows in the shared tables are not removed: the four of the deleted tournament stay with id
    // 0, and 11 keeps its own.
    for (const auto& ids :
         {values(data().clubpunkte(), &ClubpunkteRow::turnier_id), values(data().deals(), &DealRow::turnierid),
          values(data().poscon(), &PosconRow::turnierid), values(*strafscore, &StrafscoreRow::turnierid)})
        EXPECT_THAT(ids, ElementsAre(0, 0, 0, 0, 11));

    // The repair gives the four deleted rows the keys 1 to 4, and they must still not come back
    // into the list.
    list.repair_old_rows();
    EXPECT_THAT(values(data().turnier(), &TurnierRow::zumturnier), ElementsAre(1, 2, 3, 4, 11));
    EXPECT_EQ(list.t_gruppe_a().size(), 1);
}

} // namespace
} // namespace kovelmar::test
