/*
 * Shows one round's pairing in a small window on top and starts the round clock when it closes by
 * its button or timer. The constructor fills it from a finished Pairing and enters it in the
 * shared PlayRoom, where the next pairing finds it to close it. Both ways out go through
 * start_round(), which calls back to the opener.
 */
#include "play/teams/t_paarung.h"

#include "play/common/play_room.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"
#include "ui/sandbox_colour.h"

#include <QBoxLayout>

namespace kovelmar::play {
namespace {

using namespace std::chrono_literals;

constexpr int most_visible_matches = 20;

QColor team_colour(const PairingLine& line)
{
    // QColor() is Qt's invalid colour, so only split matches get a tint.
    return line.sandkasten ? sandbox_colour : QColor();
}

} // namespace

t_paarung::t_paarung(Desk& desk, PlayRoom& room, const QString& gruppe, const Pairing& pairing, Action start_clock)
    : uni_form(desk, "t_paarung", "Teampaarung " + gruppe), room_(room), start_clock_(std::move(start_clock)),
      lblrunde_(*this, "lblrunde", QString("Runde %1  Gruppe %2").arg(pairing.round).arg(gruppe),
                schrift::Look::heading),
      cmbhelp_(*this, "cmbhelp", "?", [this] { navigator().show_help("paarung.html"); }),
      timer1_(*this, "Timer1", 2s, [this] { start_round(); })
{
    stay_on_top();
    remove_size_boxes();
    grid1_.set_columns({
        {.header = "Team 1", .width = 190, .text = &PairingLine::paar1, .grows = true, .background = team_colour},
        {.header = "Team 2", .width = 190, .text = &PairingLine::paar2, .grows = true, .background = team_colour},
        {.header = "Boards", .text = &PairingLine::boards, .align = Qt::AlignHCenter},
    });
    grid1_.set_rows(pairing.lines);
    // Needs the rows set above: an empty grid still gets one line, and 25 matches show 20.
    grid1_.set_visible_rows(std::clamp(grid1_.row_count(), 1, most_visible_matches));
    grid1_.setFocusPolicy(Qt::NoFocus);
    // Gives the button its text, since it is created empty; the opener may change it afterwards.
    offer_clock(true);

    set_content(column(
        {lblrunde_, label1_, lblmischen_, lblowpaare_, lblboards_, grow(grid1_), row({stretch, cmbclose_, cmbhelp_})}));
    set_default_button(cmbclose_);
    show_instructions(pairing);

    room_.ot_paarung = this;
    // Empty until a pairing window of this room has been unloaded; from then on, each new one
    // opens where the last one stood.
    if (room_.pairing_position) {
        // Placing keeps the size the window has, which before it shows is not yet that of its content.
        adjustSize();
        put_at(*room_.pairing_position);
    }
}

void t_paarung::unload()
{
    room_.pairing_position = place();
}

void t_paarung::offer_clock(bool offered)
{
    cmbclose_.setText(offered ? "Schließen + Uhr starten" : "Schließen");
}

void t_paarung::come_forward()
{
    present();
    cmbclose_.setFocus();
}

void t_paarung::show_instructions(const Pairing& pairing)
{
    lblmischen_.setText(pairing.mischen);
    set_bold(lblmischen_, pairing.shuffling == Shuffling::forbidden);
    // Forbidden is bold red and optional is blue; usual keeps the label's own colour.
    if (pairing.shuffling != Shuffling::usual)
        set_text_colour(lblmischen_, pairing.shuffling == Shuffling::forbidden ? Qt::red : Qt::blue);

    lblowpaare_.setText(pairing.owpaare);
    // Hides the line when there is no move to announce.
    lblowpaare_.setHidden(pairing.owpaare.isEmpty());
    lblboards_.setText(pairing.boards);
    lblboards_.setHidden(pairing.boards.isEmpty());
}

void t_paarung::start_round()
{
    // The callback belongs to this window, so it runs before release() lets the window go.
    start_clock_();
    release();
}

} // namespace kovelmar::play
