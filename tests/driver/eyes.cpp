/*
 * Finds labels and buttons whose captions cannot be read whole, and takes pictures of windows. A
 * caption passes when its control is big enough for it and lies inside its enclosing widgets, up
 * to the window or a scroll area. screenshot() makes this check even when no picture is saved.
 */
#include "driver/eyes.h"

#include "driver/hands.h"
#include "support/sandbox.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

bool has_room(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    // expandedTo() takes the larger width and height, so the sizes are equal only if the hint
    // exceeds neither: 80x20 with a hint of 90x16 becomes 90x20 and fails.
    return control.size().expandedTo(control.sizeHint()) == control.size();
}

/// What can be scrolled into view counts as inside.
bool lies_inside_window(const QWidget& control)
{
    for (const QWidget* each = &control; !each->isWindow(); each = each->parentWidget()) {
        // Scrolled content is a child of the viewport, whose parent is the scroll area, hence two
        // steps up.
        if (qobject_cast<const QAbstractScrollArea*>(each->parentWidget()->parentWidget()))
            return true;
        if (!each->parentWidget()->rect().contains(each->geometry()))
            return false;
    }
    return true;
}

} // namespace

QStringList clipped_captions(const QString& window)
{
    settle();
    const QWidget& form = widget(window);
    QStringList clipped;
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        const bool captioned = qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control);
        if (!captioned || control->window() != &form || !control->isVisible())
            continue;
        const QString caption = control->property("text").toString();
        if (!caption.isEmpty() && !(has_room(*control) && lies_inside_window(*control)))
            clipped << caption;
    }
    return clipped;
}

void screenshot(const QString& window, const QString& picture)
{
    EXPECT_THAT(clipped_captions(window), testing::IsEmpty()) << "clipped in " << window.toStdString();
    const QString folder = qEnvironmentVariable("KOVELMAR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget(window).grab().save(folder + '/' + (picture.isEmpty() ? window : picture) + ".png"));
}

} // namespace kovelmar::test
