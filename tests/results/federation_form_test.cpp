#include "results/year/federation_form.h"
#include "support/test_club.h"

namespace kovelmar::test {
namespace {

TEST(FederationForm, ATournamentIsCodedByItsKindAndRounds)
{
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

TEST(FederationForm, APlaceIsSharedOnlyBetweenEqualPercentages)
{
    ClubPointList list{
        .cu_ids = {{.id = 7, .durchgang = 2, .gruppe = "B", .teilnehmer = 20, .movement = "M", .runden = 9}}};
    const std::vector<std::pair<int, double>> pairs{{1, 61}, {1, 58}, {3, 52}, {3, 52}};
    for (int dbv_nr = 1; dbv_nr <= 8; ++dbv_nr) {
        const auto [platz, prozent] = pairs[(dbv_nr - 1) / 2];
        list.db_cps.push_back({.dbv_nr = dbv_nr});
        list.records.push_back({.turnier_id = 7, .dbv_nr = dbv_nr, .cps = 3, .platz = platz, .prozent = prozent});
    }

    TestClub test;
    std::map<int, QString> column;
    for (const platform::SpreadsheetCell& cell : results::federation_form_cells(test.club(), list)) {
        if (cell.sheet == "Liste 1" && cell.column == 5)
            column[cell.row] = std::visit([](const auto& value) { return QVariant(value).toString(); }, cell.value);
    }
    EXPECT_EQ(column[5], "M9_7");
    EXPECT_EQ(column[6], "B5 D2");
    EXPECT_EQ(column[9], "1");
    EXPECT_EQ(column[11], "1");
    EXPECT_EQ(column[13], "3./4.");
}

} // namespace
} // namespace kovelmar::test
