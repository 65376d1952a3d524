#include "movements/cards/card_pictures.h"

#include "core/club.h"
#include "core/dialogs.h"
#include "platform/helper_programs.h"
#include "platform/processes.h"

#include <QFile>
#include <QImage>

namespace kovelmar::movements {
namespace {

constexpr std::chrono::seconds converter_patience{4};
/// The converter draws 72 points to the inch, and layouts count 96 pixels.
constexpr double layout_pixels_per_point = 96.0 / 72;

struct Picture {
    QString name;
    QString blank; ///< the template that is drawn on
    QStringList options;
};

Picture seat_picture(const QString& letter, const QString& text, int angle)
{
    QStringList options{"-draw",      drawing_instruction(text.trimmed()), "-gravity", "center",
                        "-pointsize", QString::number(calcsize(text))};
    if (angle != 0)
        options << "-rotate" << QString::number(angle);
    return {"gehtan_" + letter, "waage.gif", options};
}

/// The file is named after the angle counted the other way round.
Picture number_picture(int table, int angle)
{
    return {QString("ti%1").arg(360 - angle),
            "tinu0.gif",
            {"-draw", drawing_instruction(QString::number(table)), "-background", "white", "-stroke", "black",
             "-strokewidth", "5", "-gravity", "center", "-pointsize", "98", "-rotate", QString::number(angle), "-trim",
             "-extent", "120x120"}};
}

std::vector<Picture> pictures_of(TableCard card, Form form)
{
    std::vector<Picture> pictures;
    if (form != Form::teams) {
        pictures = {seat_picture("n", card.gehtan[Seat::north], 0), seat_picture("s", card.gehtan[Seat::south], 180),
                    seat_picture("o", card.gehtan[Seat::east], 90), seat_picture("w", card.gehtan[Seat::west], 270)};
    }
    for (const int angle : {135, 225, 45, 315})
        pictures.push_back(number_picture(card.tischnr, angle));
    return pictures;
}

/// A null image when it was not drawn, whatever an earlier card has left in the file.
QImage draw(const DataFolder& data, const Picture& picture)
{
    const std::optional<QString> converter = platform::image_converter();
    const QString file = data.datapath() + picture.name + ".gif";
    if (!converter || (QFile::exists(file) && !QFile::remove(file)))
        return {};
    // Dithering would take ten times as long as the drawing.
    const QStringList arguments = QStringList{"+dither", "-font", platform::image_converter_font()} + picture.options +
                                  QStringList{data.startpath() + picture.blank, file};
    const platform::RunResult run =
        platform::run({.program = *converter, .arguments = arguments, .folder = data.startpath()}, converter_patience);
    return run.outcome == platform::RunOutcome::succeeded ? QImage(file) : QImage();
}

/// The part that is not white. The template has room for the longest text, the card only for the actual one.
QImage inked_part(const QImage& drawn)
{
    const QImage grey = drawn.convertToFormat(QImage::Format_Grayscale8);
    QRect inked;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 255)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked.isEmpty() ? QImage() : grey.copy(inked);
}

} // namespace

int calcsize(const QString& text)
{
    const qsizetype breaks = text.count('\n');
    return breaks == 0 ? 18 : breaks == 1 ? 14 : 12;
}

QString drawing_instruction(const QString& text)
{
    return "text 0,0 '" + QString(text).replace('\\', R"(\\)").replace('\'', R"(\')") + '\'';
}

std::optional<print::Values> draw_pictures(Club& club, const TableCard& card, Form form)
{
    print::Values values;
    for (const Picture& picture : pictures_of(card, form)) {
        const QImage drawn = draw(club.data(), picture);
        if (drawn.isNull()) {
            club.dialogs().tell(QString("Die Bilder für die Karte von Tisch %1 konnten nicht erstellt werden.\n"
                                        "Es werden keine weiteren Tischkarten gedruckt.")
                                    .arg(card.tischnr),
                                Icon::warning);
            return std::nullopt;
        }
        if (const QImage inked = inked_part(drawn); !inked.isNull()) {
            values[picture.name] = inked;
            values[picture.name + "_width"] = qRound(inked.width() * layout_pixels_per_point);
        }
    }
    return values;
}

} // namespace kovelmar::movements
