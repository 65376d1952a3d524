/*
 * Checks the cells written for the federation's form: the code of a tournament, its field, and the
 * place beside each member. The tests feed it a list of tournaments, members and records, mostly
 * built by hand and once taken from a scored session. The cells are then searched by sheet, column
 * and row, where column 5 of "Liste 1" belongs to the first tournament. Shared places are the main
 * subject: who counts as one entrant, and which entrants share a list.
 */
#include "results/year/federation_form.h"
#include "support/pairs_event.h"
#include "support/team_event.h"
#include "support/test_club.h"
#include "tournament/pairs/startscoren.h"

namespace kovelmar::test {
namespace {

TEST(FederationForm, ATournamentIsCodedByItsKindAndRounds)
{
    // In the codes, 9 is the number of rounds and 7 the id. A Mitchell is coded M while scram_nach
    // is 0 or negative; with 5 it takes H, as the movement A does.
    const struct {
        Form t_form;
        QString movement;
        int scram_nach;
        QString code;
    } cases[] = {{Form::pairs, "Mitchell", 0, "M9_7"},
                 {Form::pairs, "Mitchell", -1, "M9_7"},
                 {Form::pairs, "Mitchell", 5, "H9_7"},
                 {Form::pairs, "A", 0, "H9_7"},
                 {Form::teams, "Schweizer", 0, "T9_7"}};
    TestClub test;
    for (const auto& [t_form, movement, scram_nach, code] : cases) {
        const ClubPointList list{.cu_ids = {{.id = 7,
                                             .gruppe = "A",
                                             .t_form = t_form,
                                             .movement = movement,
                                             .runden = 9,
                                             .scram_nach = scram_nach}}};
        const auto cells = results::federation_form_cells(test.club(), list);
        const auto header = std::ranges::find_if(cells, [](const platform::SpreadsheetCell& cell) {
            return cell.sheet == "Liste 1" && cell.column == 5 && cell.row == 5;
        });
        ASSERT_NE(header, cells.end());
        EXPECT_EQ(std::get<QString>(header->value), code) << movement.toStdString() << ", scramble " << scram_nach;
    }
}

/// The place column of the first tournament, by member number.
std::map<int, QString> places_written(Club& club, const ClubPointList& list)
{
    std::map<int, QString> places;
    for (const platform::SpreadsheetCell& cell : results::federation_form_cells(club, list)) {
        // Members begin at row 9 in the order of db_cps, so row 11 belongs to index 2. A cell
        // beyond the last member makes at() throw.
        if (cell.sheet == "Liste 1" && cell.column == 5 && cell.row >= 9)
            places[list.db_cps.at(cell.row - 9).dbv_nr] =
                std::visit([](const auto& value) { return QVariant(value).toString(); }, cell.value);
    }
    return places;
}

// A place is shared by the pairs, players or teams of one list who hold it, whatever their percentages; the two lines
// of a Mitchell ranked apart are two lists.
TEST(FederationForm, APlaceIsSharedByTheEntrantsOfItsListWhoHoldIt)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<Tournament>(Club&)> event;
        /// By list, North-South before East-West, and within it by number.
        std::vector<std::vector<int>> places;
        // A shared place names the whole range it takes up: three pairs at 5 are written
        // "5./6./7.", and the next pair is 8.
        std::vector<std::vector<QString>> written;
    } cases[] = {
        {"Howell",
         [](Club& club) { return start_tournament(club, {.entrants = 8, .runden = 7}); },
         {{1, 2, 3, 3, 5, 5, 5, 8}},
         {{"1", "2", "3./4.", "3./4.", "5./6./7.", "5./6./7.", "5./6./7.", "8"}}},
        {"two line winners",
         [](Club& club) { return start_tournament(club, {.entrants = 14, .movement = "Mitchell", .runden = 7}); },
         {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 6}},
         {{"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5", "6./7.", "6./7."}}},
        {"two lines all level",
         [](Club& club) { return start_tournament(club, {.entrants = 14, .movement = "Mitchell", .runden = 7}); },
         {std::vector(7, 1), std::vector(7, 1)},
         {std::vector<QString>(7, "1./2./3./4./5./6./7."), std::vector<QString>(7, "1./2./3./4./5./6./7.")}},
        {"individual",
         [](Club& club) {
             return start_tournament(club, {.form = Form::individual, .entrants = 8, .movement = "IA", .runden = 7});
         },
         {{1, 2, 3, 4, 4, 6, 7, 8}},
         {{"1", "2", "3", "4./5.", "4./5.", "6", "7", "8"}}},
        {"teams", [](Club& club) { return enter_teams(club); }, {{1, 2, 3, 4}}, {{"1", "2", "3", "4"}}},
    };
    for (const auto& [name, event, places, written] : cases) {
        SCOPED_TRACE(name);
        TestClub test;
        const std::unique_ptr<Tournament> tournament = event(test.club());
        Group& group = tournament->first_group();
        const bool two_lists = ranks_lines_apart(group.row());
        // Each entrant's members, by list and number.
        std::vector<std::map<int, std::vector<int>>> lists(places.size());
        for (const TeilnehmRow& entrant : group.entrants()) {
            if (entrant.p_nummer <= 0 || entrant.dbv_nr_s1 <= 0)
                continue;
            // The condition serves as an index: East-West go to list 1 when the lines are ranked
            // apart, and everyone else to list 0. Entrants with the same number add their members
            // to one entry.
            std::vector<int>& members = lists.at(two_lists && !entrant.ns)[entrant.p_nummer];
            members.push_back(entrant.dbv_nr_s1);
            if (group.form() != Form::individual)
                members.push_back(entrant.dbv_nr_s2);
        }

        ClubPointList list{.cu_ids = {group.row()}};
        std::map<int, QString> expected;
        for (std::size_t line = 0; line < lists.size(); ++line) {
            // Keeps position below within the bounds of the expected places.
            ASSERT_EQ(lists[line].size(), places[line].size());
            // The map runs in ascending order of number, which is the order in which the expected
            // places are given.
            for (int position = 0; const auto& [p_nummer, members] : lists[line]) {
                for (const int member : members) {
                    // The sum less the member leaves the other one: for 11 and 12, 23 - 11 = 12.
                    // An individual is both front and back, so he is named as his own partner.
                    // Teams record -1.
                    const int partner = group.form() == Form::teams ? -1 : members.front() + members.back() - member;
                    list.db_cps.push_back({.dbv_nr = member});
                    list.records.push_back({.turnier_id = group.turnierid(),
                                            .dbv_nr = member,
                                            .cps = 1,
                                            .platz = places[line][position],
                                            .prozent = 50,
                                            .partner_nr = partner});
                    expected[member] = written[line][position];
                }
                ++position;
            }
        }
        EXPECT_EQ(places_written(test.club(), list), expected);
    }
}

// Team standings share no place, so the players who stood in for a team in another session, and are not among this
// session's entrants, hold its place alone.
TEST(FederationForm, PlayersWhoStoodInForATeamShareNoPlace)
{
    TestClub test;
    const std::unique_ptr<Tournament> tournament = enter_teams(test.club());
    Group& group = tournament->first_group();
    ClubPointList list{.cu_ids = {group.row()}};
    // Both have place 1 and no partner, and neither is an entrant. Treated as two entrants who
    // share a place, they would be written "1./2.".
    for (const int member : {9901, 9902}) {
        list.db_cps.push_back({.dbv_nr = member});
        list.records.push_back({.turnier_id = group.turnierid(),
                                .dbv_nr = member,
                                .cps = 25,
                                .platz = 1,
                                .prozent = 50,
                                .partner_nr = -1});
    }
    EXPECT_EQ(places_written(test.club(), list), (std::map<int, QString>{{9901, "1"}, {9902, "1"}}));
}

// The records that scoring a Mitchell with two winners leaves: each line is ranked on its own, and all its pairs level.
TEST(FederationForm, PlacesBothLinesOfAMitchellAsScored)
{
    TestClub test;
    const auto tournament = start_tournament(test.club(), {.entrants = 14, .movement = "Mitchell", .runden = 7});
    Group& group = tournament->first_group();
    // The same score at every table leaves the seven pairs of each line level, so each line shares
    // the places 1 to 7.
    play_all_boards(group, [](const ResultRow&) { return 420; });
    group.end_play();
    // Scoring comes after the end of play and leaves the records that makeliste collects below for
    // this one day.
    startscoren(group);

    const TurnierRow& row = group.row();
    const std::optional<ClubPointList> list =
        makeliste(test.club(), {row.datum, row.datum}, {.spielertab = row.spielertab});
    ASSERT_TRUE(list);
    const std::map<int, QString> places = places_written(test.club(), *list);
    // 14 pairs are 28 players; the count also keeps the loop from passing on an empty map.
    EXPECT_EQ(places.size(), 28U);
    for (const auto& [member, place] : places)
        EXPECT_EQ(place, QString("1./2./3./4./5./6./7.")) << member;
}

// A member who is no longer among the entrants of his session shares his place with the partner his record names.
TEST(FederationForm, PlacesAPairThatIsNoLongerEnteredByItsRecords)
{
    // No tournament is started in this club, so the pairs can be found only through the records.
    ClubPointList list{
        .cu_ids = {{.id = 7, .durchgang = 2, .gruppe = "B", .teilnehmer = 20, .movement = "M", .runden = 9}}};
    const std::vector<int> places{1, 1, 3, 4};
    for (int dbv_nr = 1; dbv_nr <= 8; ++dbv_nr) {
        list.db_cps.push_back({.dbv_nr = dbv_nr});
        // Members 1 and 2 are a pair, 3 and 4 the next, and so on: member 5 has partner 6 and
        // place index (5 - 1) / 2 = 2, which is place 3.
        list.records.push_back({.turnier_id = 7,
                                .dbv_nr = dbv_nr,
                                .cps = 3,
                                .platz = places[(dbv_nr - 1) / 2],
                                .partner_nr = dbv_nr % 2 == 1 ? dbv_nr + 1 : dbv_nr - 1});
    }

    TestClub test;
    const auto cells = results::federation_form_cells(test.club(), list);
    const auto field = std::ranges::find_if(cells, [](const platform::SpreadsheetCell& cell) {
        return cell.sheet == "Liste 1" && cell.column == 5 && cell.row == 6;
    });
    ASSERT_NE(field, cells.end());
    // The 2 is the durchgang, and the 5 is a quarter of the 20 in teilnehmer, not a count of the
    // eight members listed.
    EXPECT_EQ(std::get<QString>(field->value), "B5 D2");
    // Four members hold place 1 but form two pairs, so the range is "1./2." and not "1./2./3./4.".
    EXPECT_EQ(places_written(test.club(), list),
              (std::map<int, QString>{
                  {1, "1./2."}, {2, "1./2."}, {3, "1./2."}, {4, "1./2."}, {5, "3"}, {6, "3"}, {7, "4"}, {8, "4"}}));
}

} // namespace
} // namespace kovelmar::test
