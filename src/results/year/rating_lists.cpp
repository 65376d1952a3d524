#include "results/year/rating_lists.h"

#include "ui/grid.h"
#include "ui/layout.h"

#include <QBoxLayout>

namespace kovelmar::results {
namespace {

template <typename Row>
class ListWindow : public uni_form {
public:
    ListWindow(Desk& desk, const QString& name, const QString& title, const std::vector<GridColumn<Row>>& columns,
               std::vector<Row> rows)
        : uni_form(desk, name, title)
    {
        grid_.set_columns(columns);
        grid_.set_rows(std::move(rows));
        grid_.set_visible_rows(20);
        grid_.go_to(0, 0);
        set_content(column({grow(grid_)}));
        close_on_escape();
    }

private:
    Grid<Row> grid_{*this, "grid"};
};

template <typename Row, typename Number>
GridColumn<Row> figure(const QString& header, Number Row::*member, int decimals = 0)
{
    return {.header = header, .text = number_text(member, decimals), .align = Qt::AlignRight};
}

} // namespace

void show_rating_list(Desk& desk, std::vector<SpielerRow> cu_ausw)
{
    const std::vector<GridColumn<SpielerRow>> columns{
        {.header = "name", .width = 200, .text = &SpielerRow::name, .grows = true},
        figure("dbv_nr", &SpielerRow::dbv_nr),
        figure("Prozent", &SpielerRow::dprozsp, 1),
        figure("turniere", &SpielerRow::turnierewe),
        figure("cps", &SpielerRow::cps),
    };
    ListWindow(desk, "cu_ausw", "Rangliste", columns, std::move(cu_ausw)).run_modal();
}

void show_rating_history(Desk& desk, const QString& name, std::vector<ClubpunkteRow> cu_single,
                         const std::vector<SpielerRow>& players)
{
    const auto mit = [&players](const ClubpunkteRow& record) -> QString {
        constexpr int longest_name = 30;
        const auto partner = std::ranges::find(players, record.partner_nr, &SpielerRow::dbv_nr);
        return record.partner_nr > 0 && partner != players.end() ? partner->name.left(longest_name)
                                                                 : "Team oder unbekannt";
    };
    const std::vector<GridColumn<ClubpunkteRow>> columns{
        {.header = "datum", .width = 78, .text = [](const ClubpunkteRow& record) { return format_date(record.datum); }},
        figure("turnier_id", &ClubpunkteRow::turnier_id),
        figure("platz", &ClubpunkteRow::platz),
        figure("cps", &ClubpunkteRow::cps),
        {.header = "mit", .width = 160, .text = mit, .grows = true},
        figure("prozent", &ClubpunkteRow::prozent, 1),
        figure("feld", &ClubpunkteRow::dprozfe, 1),
        figure("pa_proz", &ClubpunkteRow::dprozpa, 1),
        figure("korr_proz", &ClubpunkteRow::korrproz, 1),
        figure("Durchschnitt", &ClubpunkteRow::dprozsp, 1),
    };
    ListWindow(desk, "cu_single", name, columns, std::move(cu_single)).run_modal();
}

print::Report rating_list_report(const std::vector<SpielerRow>& cu_ausw, QDate today)
{
    print::Rows rows;
    for (const SpielerRow& player : cu_ausw) {
        rows << print::Values{{"nr", rows.size() + 1},         {"name", player.name},
                              {"dbv_nr", player.dbv_nr},       {"prozent", format_number(player.dprozsp, 1)},
                              {"turniere", player.turnierewe}, {"cps", player.cps}};
    }
    return {"rangliste", {{"datum", format_date(today)}, {"rows", rows}}};
}

} // namespace kovelmar::results
