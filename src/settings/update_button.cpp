/*
 * Runs the program update from a button that turns into its own progress bar meanwhile.
 * `run_update` passes `GiveFeedback` to the update as a callback; its result tells the update
 * whether to go on, which is how Esc or a closed form ends it.
 */
#include "settings/update_button.h"

#include "core/formats.h"
#include "core/update/myupdate.h"
#include "ui/look.h"

#include <QScopeGuard>

namespace kovelmar::settings {
namespace {

constexpr char caption[] = "Update";
constexpr int frame_width = 1;
constexpr QColor bar_colour{150, 200, 255};

} // namespace

UpdateButton::UpdateButton(uni_form& form, Action on_ready)
    : schaltflaeche(form, "cmbupdate", caption, [this] { run_update(); }), form_(form), on_ready_(std::move(on_ready)),
      lblthermo_(form, "lblthermo")
{
    shpthermo_.setObjectName("shpthermo");
    set_background(shpthermo_, bar_colour);
    // Makes positions count from the button's corner, as `GiveFeedback` needs.
    lblthermo_.setParent(this);
    lblthermo_.setAlignment(Qt::AlignCenter);
    set_text_colour(lblthermo_, colour::ink);
    show_running(false);
    form.on_key(Qt::Key_Escape, [this] { cancelled_ = true; });
}

void UpdateButton::run_update()
{
    // Esc sets the flag even when no update runs, so an old press must be wiped out first.
    cancelled_ = false;
    // Keeps the button from shrinking when its caption is emptied.
    setMinimumSize(size());
    show_running(true);
    GiveFeedback(0);
    // Restores the button on every way out, an exception included. It acts after `on_ready_`,
    // which must therefore leave the button alive.
    const QScopeGuard restore([this] { show_running(false); });
    if (update::myupdate(form_.club(), [this](double fraction) { return GiveFeedback(fraction); }) ==
        update::Outcome::ready)
        on_ready_();
}

void UpdateButton::show_running(bool running)
{
    setEnabled(!running);
    setText(running ? "" : caption);
    shpthermo_.setVisible(running);
    lblthermo_.setVisible(running);
}

bool UpdateButton::GiveFeedback(double fraction)
{
    const QRect room = rect().adjusted(frame_width, frame_width, -frame_width, -frame_width);
    // In a button 200 pixels wide the bar has room for 198, so 0.5 gives 99. At 0 it is still one
    // pixel wide.
    shpthermo_.setGeometry(room.x(), room.y(), std::max(1, static_cast<int>(room.width() * fraction)), room.height());
    lblthermo_.setGeometry(room);
    lblthermo_.setText(format_number(100 * fraction) + '%');
    return !cancelled_ && !form_.is_closed();
}

} // namespace kovelmar::settings
