/*
 * Gives the application its look and lets single widgets depart from it. install_look() needs an
 * existing QApplication and sets the palette that set_background() and set_text_colour() later
 * return to when they get an invalid colour. The icons are drawn by code at run time, from paths
 * and the program's colours.
 */
#include "ui/look.h"

#include "ui/flat_style.h"
#include "ui/scale.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTranslator>

namespace kovelmar {
namespace {

QPalette program_palette()
{
    // Qt derives the remaining roles from these two colours, for buttons and for windows; the
    // lines below replace those that matter here.
    QPalette palette(colour::paper, colour::window);
    palette.setColor(QPalette::Base, colour::paper);
    palette.setColor(QPalette::AlternateBase, colour::window);
    palette.setColor(QPalette::Highlight, colour::accent);
    palette.setColor(QPalette::HighlightedText, colour::paper);
    palette.setColor(QPalette::Link, colour::accent);
    palette.setColor(QPalette::ToolTipBase, colour::note);
    palette.setColor(QPalette::PlaceholderText, colour::disabled_ink);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, colour::ink);
        // Has to follow the line above, which sets the role for all groups, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, colour::disabled_ink);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::window);
    palette.setColor(QPalette::Disabled, QPalette::Button, colour::window);
    return palette;
}

void install_german_buttons()
{
    // The application owns the translator, since installing it does not pass on ownership. If the
    // file cannot be loaded, Qt's own English words stay.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

/// A spade in a square of 100 by 100.
QPainterPath spade()
{
    QPainterPath path({50, 15});
    // The right half below mirrors this left half about x = 50, so a point moved here needs its
    // twin moved too: (20, 56) belongs to (80, 56).
    path.cubicTo(42, 30, 20, 40, 20, 56);
    path.cubicTo(20, 72, 40, 75, 47, 63);
    path.quadTo(46, 77, 38, 84);
    path.lineTo(62, 84);
    path.quadTo(54, 77, 53, 63);
    path.cubicTo(60, 75, 80, 72, 80, 56);
    path.cubicTo(80, 40, 58, 30, 50, 15);
    return path;
}

/// The spade on the square is the program's; the spade alone on a clear ground stands for its hub.
QPixmap icon_picture(int size, bool on_square = true)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the picture measures 100 by 100 at any size. At 32 pixels the factor is 0.32,
    // and the square from 2 to 98 covers 0.64 to 31.36.
    painter.scale(size / 100.0, size / 100.0);
    painter.setPen(Qt::NoPen);
    if (!on_square) {
        painter.fillPath(spade(), colour::accent);
        return picture;
    }
    painter.setBrush(colour::accent);
    painter.drawRoundedRect(QRectF(2, 2, 96, 96), 20, 20);
    painter.fillPath(spade(), colour::paper);
    return picture;
}

void set_colours(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour)
{
    QPalette palette = widget.palette();
    for (const auto role : roles) {
        // The disabled group is left alone, so a coloured widget still turns grey when it is
        // disabled.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, colour.isValid() ? colour : QApplication::palette().color(group, role));
    }
    widget.setPalette(palette);
}

} // namespace

void install_look()
{
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(program_palette());
    QApplication::setFont(window_font(1));
    QApplication::setWindowIcon(program_icon());
    // Only QLocale objects that are default-constructed after this take the German settings.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    install_german_buttons();
}

QIcon program_icon()
{
    QIcon icon;
    // Each size is drawn afresh, which keeps the edges sharper than scaling one picture would.
    for (const int size : {16, 32, 48, 128})
        icon.addPixmap(icon_picture(size));
    return icon;
}

QIcon eye_icon()
{
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainterPath lids({4, 32});
    // A curve goes only halfway to its control point: from y = 32 towards -2 the upper lid peaks
    // at 15, and the lower one reaches 49.
    lids.quadTo(32, -2, 60, 32);
    lids.quadTo(32, 66, 4, 32);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(lids, QPen(colour::ink, 5));
    painter.setBrush(colour::ink);
    painter.drawEllipse(QPoint(32, 32), 9, 9);
    // The return turns the pixmap into an icon while the painter still exists, so the painting is
    // ended by hand.
    painter.end();
    return picture;
}

QIcon server_log_icon()
{
    QIcon icon;
    for (const int size : {16, 32})
        icon.addPixmap(icon_picture(size, false));
    return icon;
}

QFont window_font(double ff)
{
    // Qt takes the first of these families that is installed.
    return QFont(QStringList{"Arial", "Liberation Sans"}, scaled_font_size(ff));
}

QFont narrow(QFont font)
{
    font.setFamilies({"Arial Narrow", "Liberation Sans Narrow"});
    return font;
}

void set_background(QWidget& widget, const QColor& colour)
{
    set_colours(widget, {QPalette::Window, QPalette::Base, QPalette::Button}, colour);
    // A plain label does not paint its background by itself. An invalid colour switches the
    // filling off again.
    if (qobject_cast<QLabel*>(&widget))
        widget.setAutoFillBackground(colour.isValid());
}

void set_text_colour(QWidget& widget, const QColor& colour)
{
    set_colours(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colour);
}

void set_bold(QWidget& widget, bool bold)
{
    QFont weight_only; // the size stays the window's, also when that changes
    weight_only.setBold(bold);
    // resolve() fills in everything but the weight from the widget's present font, yet only the
    // weight counts as set.
    widget.setFont(weight_only.resolve(widget.font()));
}

} // namespace kovelmar
