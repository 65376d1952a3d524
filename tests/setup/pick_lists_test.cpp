/*
 * Checks which players and partnerships are offered for a typed text, in which order, and when a
 * hit counts as unique. The fixture fills the tables for players and partnerships and updates the
 * lists once. A test that changes the entrants has to update the lists again before it asks for
 * offers.
 */
#include "new_group.h"
#include "setup/names/pick_lists.h"

namespace kovelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Picking : public NewGroup {
protected:
    Picking()
    {
        std::vector<SpielerRow> players;
        for (const char* name : {"Muller, Max", "Abt, Udo", "Müller, Jens", "Äbel, Ina", "MÜLLER, Zoe", "Abe, Kai"})
            players.push_back({.name = name});
        // The names stand out of order and mix case and umlauts, so the order in the expectations
        // must come from the lists themselves.
        tournament->spieler().append_all(players);
        // The third row names another player table. Its pair, Abe with Abt, must therefore appear
        // in no offer.
        tournament->paarung().append_all(std::vector<PaarungRow>{
            {.name1 = "Kunzmann, Friederike", .name2 = "Abt, Udo", .spielertab = tournament->spielertab()},
            {.name1 = "Abe, Kai", .name2 = "Muller, Max", .spielertab = tournament->spielertab()},
            {.name1 = "Abe, Kai", .name2 = "Abt, Udo", .spielertab = "Andere"},
        });
        lists.update(group().session());
    }

    QStringList players(const QString& typed, const QString& released = {}) const
    {
        QStringList names;
        for (const SpielerRow* player : lists.offer(typed, released).players)
            names << player->name;
        return names;
    }

    QStringList partnerships(const QString& typed, const QString& released = {}) const
    {
        QStringList names;
        for (const setup::Partnership* pair : lists.offer(typed, released).partnerships)
            names << pair->pname;
        return names;
    }

    setup::PickLists lists;
};

TEST_F(Picking, OffersThoseBeginningWithTheTextInTheOrderOfTheNames)
{
    // An umlaut sorts like its base letter and case does not count, so the three Mullers follow
    // their first names: Jens, Max, Zoe.
    EXPECT_THAT(players(""),
                ElementsAre("Abe, Kai", "Äbel, Ina", "Abt, Udo", "Müller, Jens", "Muller, Max", "MÜLLER, Zoe"));
    // Searching is stricter than sorting: "mü" does not find Muller, and "ab" does not find Äbel.
    // The leading blank is ignored.
    EXPECT_THAT(players(" mü"), ElementsAre("Müller, Jens", "MÜLLER, Zoe"));
    EXPECT_THAT(players("ab"), ElementsAre("Abe, Kai", "Abt, Udo"));
    EXPECT_THAT(players("x"), IsEmpty());
    EXPECT_FALSE(lists.offer("mül").is_unique);
    // One player fits "abt", which is enough, although a partnership begins with Abt as well.
    EXPECT_TRUE(lists.offer("abt").is_unique);
    EXPECT_FALSE(lists.offer("ab").is_unique);
}

TEST_F(Picking, APartnershipIsFoundByEitherOrderAndByTheWholeFirstName)
{
    // Two stored rows give four entries, one for each order of the names. The shown name stops
    // after 16 characters, as in "Kunzmann, Friede".
    EXPECT_THAT(partnerships(""), ElementsAre("Abe, Kai:Muller, Max", "Abt, Udo:Kunzmann, Friede",
                                              "Kunzmann, Friede:Abt, Udo", "Muller, Max:Abe, Kai"));
    // The typed name is longer than the shown one and must still match, so the search cannot rely
    // on the shown text alone.
    EXPECT_THAT(partnerships("kunzmann, friederike"), ElementsAre("Kunzmann, Friede:Abt, Udo"));
    EXPECT_THAT(partnerships("Abt, Udo:K"), ElementsAre("Abt, Udo:Kunzmann, Friede"));
    EXPECT_THAT(partnerships("mu"), ElementsAre("Muller, Max:Abe, Kai"));
}

TEST_F(Picking, EnteredPlayersAreLeftOutUnlessTheirNameIsBeingOvertyped)
{
    // The entered name differs from the listed one in case and by a trailing blank, and must still
    // count as the same player.
    change_entrants(group(), [](TeilnehmRow& line) {
        if (line.id == 1) {
            line.name1 = "abe, kai ";
            line.name2 = "Müller, Jens";
        }
    });
    lists.update(group().session());
    EXPECT_THAT(players(""), ElementsAre("Äbel, Ina", "Abt, Udo", "Muller, Max", "MÜLLER, Zoe"));
    // One entered player is enough to remove a partnership, in both orders.
    EXPECT_THAT(partnerships(""), ElementsAre("Abt, Udo:Kunzmann, Friede", "Kunzmann, Friede:Abt, Udo"));
    // The second argument is the name being overtyped, which becomes available again together with
    // its partnerships.
    EXPECT_THAT(players("ab", "Abe, Kai"), ElementsAre("Abe, Kai", "Abt, Udo"));
    EXPECT_THAT(partnerships("m", "Abe, Kai"), ElementsAre("Muller, Max:Abe, Kai"));
}

} // namespace
} // namespace kovelmar::test
