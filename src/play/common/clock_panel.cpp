/*
 * Shows the time left in the round, small in a row of controls and large in a separate widget.
 * showtimeall() derives texts, colours and visibility from the clock and the check boxes, and the
 * other methods call it after a change. While the pause box is on, tick() does nothing, and
 * blink() hides and shows the small time alone.
 */
#include "play/common/clock_panel.h"

#include "core/club.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/scale.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace kovelmar::play {
namespace {

constexpr QColor overtime_colour{255, 0, 0};
constexpr int clock_font_size = 18;

// Lets a blinking time keep its place, so that the controls beside it do not jump.
void keep_room_when_hidden(QWidget& widget, bool keep)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    widget.setSizePolicy(policy);
}

} // namespace

LargeDigits::LargeDigits(uni_form& form) : QLabel(&form)
{
    setObjectName("imgz");
    setMinimumSize(form.px(230), form.px(170));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    hide();
}

void LargeDigits::paintEvent(QPaintEvent*)
{
    // As an outline, since a font cannot be fitted to a frame. One digit is as large as each of two.
    const QFont face(font().families(), 100, QFont::Bold);
    QPainterPath outline;
    outline.addText(0, 0, face, text());
    // Measured in eights, so that "7" and "27" both get the size of "88" and the digits do not
    // grow when the minutes fall from 10 to 9.
    const QSizeF needed = QFontMetricsF(face).tightBoundingRect(QString(std::max<int>(text().size(), 2), '8')).size();
    // The tighter direction decides. With 500 by 300 pixels for an outline of 150 by 75, the
    // ratios are 3.33 and 4, so the scale is 0.92 * 3.33, about 3.07.
    const double scale = 0.92 * std::min(width() / needed.width(), height() / needed.height());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The steps act on the outline in reverse order: its centre goes to the origin, it is scaled
    // there, and then moved to the middle of the widget.
    painter.translate(rect().center());
    painter.scale(scale, scale);
    painter.translate(-outline.boundingRect().center());
    painter.fillPath(outline, palette().windowText());
}

ClockPanel::ClockPanel(uni_form& form, int digit_count)
    : QWidget(&form), clock(form.club().clock()), lblrestzeit(form, "lblrestzeit"), digits(form),
      chkzoom(form, "chkzoom", "&Zoom", [this] { showtimeall(); }), chkpause(form, "chkpause", "&Pause"),
      chkstumm(form, "chkstumm", "Stumm"), cmbreset(form, "cmbreset", "Reset"), cmbuhr(form, "cmbuhr", "Bridgeuhr"),
      form_(form), digit_count_(digit_count)
{
    lblrestzeit.setFont(QFont(font().families(), scaled_font_size(form.ff(), clock_font_size), QFont::Bold));
    // Room for a long overtime, so that the row keeps its width as the text changes.
    lblrestzeit.setMinimumWidth(lblrestzeit.fontMetrics().horizontalAdvance("-88:88"));
    setLayout(row({cmbuhr, lblrestzeit, chkzoom, chkpause, chkstumm, cmbreset}));
    layout()->setContentsMargins({});
    cmbuhr.hide();
}

void ClockPanel::set_round_time(std::chrono::seconds length)
{
    clock.set(length);
    showtimeall();
}

void ClockPanel::show_clock(bool shown)
{
    // is_shown() reads the hidden flag of chkpause, so this loop must run before showtimeall()
    // asks for it.
    for (QWidget* control : std::initializer_list<QWidget*>{&chkzoom, &chkpause, &chkstumm, &cmbreset})
        control->setVisible(shown);
    keep_room_when_hidden(lblrestzeit, shown);
    showtimeall();
}

void ClockPanel::showtimeall()
{
    const std::chrono::seconds restzeit = clock.restzeit();
    lblrestzeit.setText(clock_text(restzeit));
    set_text_colour(lblrestzeit, clock.is_up() ? overtime_colour : colour::ink);
    lblrestzeit.setVisible(is_shown());

    // The division cuts towards zero: 12:59 left shows 12, and 2:30 over time shows 2, where only
    // the colour tells the sign. With two digits, 105 minutes show as "05".
    digits.setText(QString::number(std::abs(restzeit / std::chrono::minutes(1))).right(digit_count_));
    set_text_colour(digits, restzeit.count() < 0 ? overtime_colour : colour::ink);
    digits.setVisible(is_shown() && chkzoom.isChecked());
}

void ClockPanel::tick()
{
    if (is_paused())
        return;
    showtimeall();
    if (clock.has_just_run_out())
        signal(form_.club().basics().end_sound);
}

void ClockPanel::blink()
{
    // The first call hides the time and the second shows it again.
    blinked_off_ = !blinked_off_;
    lblrestzeit.setVisible(is_shown() && !blinked_off_);
}

void ClockPanel::signal(const QString& wave_file) const
{
    if (!chkstumm.isChecked())
        form_.club().signal(wave_file);
}

} // namespace kovelmar::play
