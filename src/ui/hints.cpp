/*
 * Shows one tip at a time in a box painted over its window. showhint() asks the club's tips for
 * the text, keeps the tip in showing_ and opens the box. A click on the box or its ok button
 * closes it; the tick box also reports showing_ to the tips as hidden.
 */
#include "ui/hints.h"

#include "core/club.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

namespace kovelmar {

hints::hints(uni_form& form) : QFrame(&form), form_(form)
{
    setObjectName("Hints1");
    setLayout(column({text_, row({hide_, hide_label_, stretch, ok_})}));
    hide_.setFocusPolicy(Qt::NoFocus);
    ok_.setFocusPolicy(Qt::NoFocus);
    // The window's resize events reach eventFilter(), which puts the box back into its corner.
    form.installEventFilter(this);
    hide();
}

void hints::showhint(Tip tip)
{
    if (!isHidden())
        return;
    const std::optional<QString> text = form_.club().tips().text_to_show(tip);
    if (!text)
        return;
    showing_ = tip;
    text_.setText(*text);
    hide_.setChecked(false);
    place();
    show();
    raise();
}

void hints::hide_for_good()
{
    form_.club().tips().hide(showing_);
    hide();
}

void hints::place()
{
    // At a margin of 24, a box 360 wide in a window of 1000 starts at 616. In a window too small
    // for it, the box starts at 0.
    const int margin = form_.px(24);
    const int width = std::max(form_.px(360), minimumSizeHint().width());
    resize(width, heightForWidth(width));
    move(std::max(form_.width() - width - margin, 0), std::max(form_.height() - height() - 2 * margin, 0));
}

bool hints::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        place();
    return false;
}

void hints::mousePressEvent(QMouseEvent*)
{
    hide();
}

void hints::paintEvent(QPaintEvent*)
{
    const double border = 2 * form_.ff();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour::accent, border));
    painter.setBrush(colour::note);
    // The pen straddles its path, so half its width is taken off to keep the border inside the
    // box.
    painter.drawRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 6, 6);
}

} // namespace kovelmar
