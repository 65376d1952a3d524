#include "setup/newcomers/rover_button.h"

#include "core/club.h"
#include "setup/newcomers/take_in.h"
#include "tournament/field.h"
#include "tournament/pairs/newcomers.h"
#include "ui/list_window.h"
#include "ui/navigator.h"

#include <algorithm>
#include <map>

namespace kovelmar::setup {
namespace {

/// Once a round after this one is complete, the rounds left are too few for a pair that comes now.
constexpr int last_round_for_joining = 3;

/// Whether the group still plays and no round after the last one for joining is complete: the pair that comes during
/// round 4 is taken in from round 4 on. The rover's rows at its own table, all done, complete no round.
bool pair_may_still_join(const Group& group)
{
    std::map<int, bool> round_is_open;
    for (const ResultRow& row : group.results()) {
        if (row.table != rover_table)
            round_is_open[row.round] |= row.is_open();
    }
    const auto open = [](const auto& round) { return round.second; };
    return tableinput(group.club()) && std::ranges::any_of(round_is_open, open) &&
           std::ranges::all_of(round_is_open.upper_bound(last_round_for_joining), round_is_open.end(), open);
}

} // namespace

RoverButton::RoverButton(uni_form& form, std::function<Group&()> group)
    : schaltflaeche(form, "cmbrover", {}, [this] { press(); }), form_(form), group_(std::move(group))
{
}

void RoverButton::refresh()
{
    const Group& group = group_();
    if (group.form() != Form::pairs || group.state() != RunState::running)
        return hide();
    const bool has_rover = !rover_games(group).empty();
    const bool odd = field_size(group).paarzahl % 2 == 1;
    setText(has_rover ? "Rover-Laufkarte" : odd ? "Nachzügler einfügen" : "Roverpaar hinzufügen");
    setVisible(has_rover || pair_may_still_join(group));
}

void RoverButton::press()
{
    if (!rover_games(group_()).empty())
        show_guide_card(group_(), "Laufkarte Roverpaar");
    else if (take_in_pair(group_(), form_.navigator().bridgemate_link()) == TakenIn::rover_pair)
        show_guide_card(group_(), "Laufkarte Roverpaar (P-Nr.=999)");
}

void RoverButton::show_guide_card(const Group& group, const QString& title)
{
    const auto boards = [turnier = group.row()](const MovementRow& game) {
        const int lowest = (game.boardsatz - 1) * turnier.bpr + turnier.firstboard;
        return QString("%1-%2").arg(lowest).arg(lowest + turnier.bpr - 1);
    };
    const std::vector<GridColumn<MovementRow>> columns{
        figure_column("runde", &MovementRow::runde),
        figure_column("tisch", &MovementRow::tischnr),
        figure_column("ns", &MovementRow::ns),
        figure_column("ow", &MovementRow::ew),
        {.header = "boards", .text = boards, .align = Qt::AlignRight, .grows = true},
    };
    ListWindow(form_.desk(), "laufkarte", title, columns, rover_games(group)).run_modal();
    if (guide_card_closed)
        guide_card_closed();
}

} // namespace kovelmar::setup
