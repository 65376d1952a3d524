/*
 * Presents ratings in three forms: a window with the rating list, a window with one player's
 * tournaments, and a report for printing. Rows are shown in the order in which they arrive, so the
 * ranking has to be settled by the caller. Both windows take over their rows and differ only in
 * their columns.
 */
#include "results/year/rating_lists.h"

#include "ui/list_window.h"

namespace kovelmar::results {

void show_rating_list(Desk& desk, std::vector<SpielerRow> cu_ausw)
{
    const std::vector<GridColumn<SpielerRow>> columns{
        {.header = "name", .width = 200, .text = &SpielerRow::name, .grows = true},
        figure_column("dbv_nr", &SpielerRow::dbv_nr),
        figure_column("Prozent", &SpielerRow::dprozsp, 1),
        figure_column("turniere", &SpielerRow::turnierewe),
        figure_column("cps", &SpielerRow::cps),
    };
    ListWindow(desk, "cu_ausw", "Rangliste", columns, std::move(cu_ausw)).run_modal();
}

void show_rating_history(Desk& desk, const QString& name, std::vector<ClubpunkteRow> cu_single,
                         const std::vector<SpielerRow>& players)
{
    // Finds the partner's name by his number and cuts it to 30 characters. A number of 0 or less
    // is not accepted even if a player in the table has it; such a record, like one whose partner
    // is not in `players`, reads "Team oder unbekannt". `players` is held by reference, which is
    // enough because the window closes before this function returns.
    const auto mit = [&players](const ClubpunkteRow& record) -> QString {
        constexpr int longest_name = 30;
        const auto partner = std::ranges::find(players, record.partner_nr, &SpielerRow::dbv_nr);
        return record.partner_nr > 0 && partner != players.end() ? partner->name.left(longest_name)
                                                                 : "Team oder unbekannt";
    };
    const std::vector<GridColumn<ClubpunkteRow>> columns{
        {.header = "datum", .width = 78, .text = [](const ClubpunkteRow& record) { return format_date(record.datum); }},
        figure_column("turnier_id", &ClubpunkteRow::turnier_id),
        figure_column("platz", &ClubpunkteRow::platz),
        figure_column("cps", &ClubpunkteRow::cps),
        {.header = "mit", .width = 160, .text = mit, .grows = true},
        figure_column("prozent", &ClubpunkteRow::prozent, 1),
        figure_column("feld", &ClubpunkteRow::dprozfe, 1),
        figure_column("pa_proz", &ClubpunkteRow::dprozpa, 1),
        figure_column("korr_proz", &ClubpunkteRow::korrproz, 1),
        figure_column("Durchschnitt", &ClubpunkteRow::dprozsp, 1),
    };
    ListWindow(desk, "cu_single", name, columns, std::move(cu_single)).run_modal();
}

print::Report rating_list_report(const std::vector<SpielerRow>& cu_ausw, QDate today)
{
    print::Rows rows;
    for (const SpielerRow& player : cu_ausw) {
        // The size is read before the row is added, so the first player gets 0 + 1 = 1. The number
        // is simply the position in the list: players with equal ratings get different ones.
        rows << print::Values{{"nr", rows.size() + 1},         {"name", player.name},
                              {"dbv_nr", player.dbv_nr},       {"prozent", format_number(player.dprozsp, 1)},
                              {"turniere", player.turnierewe}, {"cps", player.cps}};
    }
    return {"rangliste", {{"datum", format_date(today)}, {"rows", rows}}};
}

} // namespace kovelmar::results
