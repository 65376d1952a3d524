/*
 * Projects each entrant's measured playing time onto the full number of rounds and lists the
 * outcome in a window. The window takes the figures once, when it is built, so later changes to
 * the entrants do not show in it.
 */
#include "results/pairs/playing_times.h"

#include "engine/rounding.h"
#include "tournament/session.h"
#include "ui/layout.h"

#include <QBoxLayout>

namespace kovelmar::results {

std::vector<PlayingTime> playing_times(const Group& group)
{
    constexpr double seconds_per_minute = 60;
    const int runden = group.g_runden();
    std::vector<PlayingTime> times;
    for (const TeilnehmRow& line : group.session().teilnehm().rows()) {
        // The check on playrounds also keeps the division below from meeting a zero.
        if (line.p_nummer > 0 && line.playrounds > 0)
            times.push_back({line.name1.trimmed() + '/' + line.name2,
                             rounded(line.playtime / seconds_per_minute / line.playrounds * runden, 1)});
    }
    // Sorted by the rounded minutes; entrants with equal figures stay in table order.
    std::ranges::stable_sort(times, std::greater{}, &PlayingTime::minutes);
    return times;
}

PlayingTimeWindow::PlayingTimeWindow(Desk& desk, const Group& group) : uni_form(desk, "spielzeit", "Spielzeit")
{
    grid_zeit_.set_columns({
        {.header = "Paar", .width = 300, .text = &PlayingTime::names, .grows = true},
        {.header = "Minuten", .text = number_text(&PlayingTime::minutes, 1), .align = Qt::AlignRight},
    });
    grid_zeit_.set_rows(playing_times(group));
    set_content(column({grow(grid_zeit_)}));
    set_design_size(420, 420);
    close_on_escape();
}

} // namespace kovelmar::results
