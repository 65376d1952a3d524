/*
 * Checks two parts used in ranking windows: the grid for an overall result, and the column headers
 * that describe a club point tournament when clicked. One sample window holds both, and the header
 * helper writes its description into a label below the grids.
 */
#include "core/tables/turnier.h"
#include "driver/evening.h"
#include "ui/controls.h"
#include "ui/cpsheader.h"
#include "ui/layout.h"
#include "ui/res_grid.h"

#include <QBoxLayout>

namespace kovelmar::test {
namespace {

// The tests fill this by position, so the order of the fields matters.
struct OverallLine {
    int platz = 0;
    QString paar;
    double prozent = 0;
    double punkte = 0;
    int runden = 0;
    int cps = 0;
    int paarnr = 0;
};

struct Rankings : uni_form {
    explicit Rankings(Desk& desk) : uni_form(desk, "rankings", "Muster")
    {
        points.set_columns({headers.on<int>({}, 7), headers.on<int>({}, 8)});
        set_content(column({overall, points, detail}));
    }

    res_grid<OverallLine> overall{*this, false};
    Grid<int> points{*this, "points"};
    schrift detail{*this, "lbldetail"};
    // Comes after the grid and the label because it is given both.
    cpsheader headers{club(), points, detail};
};

using RankingParts = Evening;

TEST_F(RankingParts, TheOverallResultLeavesZeroesBlank)
{
    auto& form = *new Rankings(desk());
    form.overall.set_rows({{1, "Adler - Bär", 0, 120.25, 0, 3, 12}});
    form.present();
    // The two zeroes, percent and rounds, come out blank, and 120.25 is rounded up to 120,3.
    EXPECT_THAT(grid_row("rankings.gesres", 0), testing::ElementsAre("1", "Adler - Bär", "", "120,3", "", "3", "12"));
}

TEST_F(RankingParts, AClubPointHeaderDescribesItsTournament)
{
    data().turnier().append(
        {.id = 7, .gruppe = "B", .t_form = Form::teams, .t_name = "Pokal", .datum = {2025, 3, 1}, .cp_faktor = 1.5});
    (new Rankings(desk()))->present();
    click_header("rankings.points", "7");
    // The factor is shown as a whole number, so 1.5 reads 2.
    EXPECT_EQ(text_of("rankings.lbldetail"), "Teamturnier Pokal am 01.03.2025 Gr.:B Faktor:2");
    // No tournament 8 exists, so the click must clear the text left by 7.
    click_header("rankings.points", "8");
    EXPECT_EQ(text_of("rankings.lbldetail"), "");
}

} // namespace
} // namespace kovelmar::test
