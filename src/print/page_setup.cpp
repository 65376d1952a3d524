/*
 * Reads the sections of a .frt text. section picks out the trimmed lines under one heading, and
 * both parsers build on it: parse_page_setup interprets key and value lines and keeps the style as
 * text, parse_sample hands its lines to the JSON parser. Unknown keys or values, and lines before
 * the first heading, throw a LayoutFault.
 */
#include "print/page_setup.h"

#include "print/markup.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace kovelmar::print {
namespace {

constexpr double widest_margin = 50;

/// The lines below "[name]" up to the next such heading, without comments and empty lines.
QStringList section(const QString& frt, const QString& name)
{
    static const QStringList headings{"[page]", "[style]", "[sample]"};
    QStringList lines;
    QString heading;
    for (const QString& untrimmed : frt.split('\n')) {
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        // Only the three exact headings count. Other text in brackets, such as a JSON array, is an
        // ordinary line.
        if (headings.contains(line))
            heading = line;
        else if (heading.isEmpty())
            throw LayoutFault{QString("Vor \"%1\" fehlt [page], [style] oder [sample].").arg(line)};
        else if (heading == name)
            lines << line;
    }
    return lines;
}

} // namespace

PageSetup parse_page_setup(const QString& frt)
{
    static const std::map<QString, QSizeF> papers{{"A3", {297, 420}}, {"A4", {210, 297}}, {"A5", {148, 210}}};
    PageSetup setup{.style = section(frt, "[style]").join('\n')};
    bool landscape = false;
    for (const QString& line : section(frt, "[page]")) {
        const QString key = line.section('=', 0, 0).trimmed();
        // Takes all that follows the first equals sign, so a title may contain more of them.
        const QString value = line.section('=', 1).trimmed();
        if (key == "title")
            setup.title = value;
        else if (key == "paper" && papers.contains(value))
            setup.paper = papers.at(value);
        else if (key == "orientation" && (value == "portrait" || value == "landscape"))
            landscape = value == "landscape";
        else if (key == "margin")
            setup.margin = parse_measure(key, value, 0, widest_margin);
        else
            throw LayoutFault{QString("Die Angabe \"%1\" ist unbekannt.").arg(line)};
    }
    // Turned only after the loop, so paper and orientation can come in either order: A4 becomes
    // 297 by 210.
    if (landscape)
        setup.paper.transpose();
    return setup;
}

QVariantMap parse_sample(const QString& frt)
{
    const QByteArray json = section(frt, "[sample]").join('\n').toUtf8();
    // Comments and empty lines are already gone, so a section with nothing else gives an empty
    // map.
    if (json.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument sample = QJsonDocument::fromJson(json, &error);
    if (!sample.isObject())
        throw LayoutFault{"[sample] ist kein JSON-Objekt: " + error.errorString()};
    return sample.object().toVariantMap();
}

} // namespace kovelmar::print
