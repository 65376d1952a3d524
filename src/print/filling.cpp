/*
 * Fills a Mustache template from a tree of Qt values. fill parses the template, turns the values
 * into Mustache data through to_data, and renders them in a Context that supplies the footer
 * partial. Images leave the tree on the way: they go into the picture map, and a generated name
 * takes their place in the text. Escaped values pass through to_html, which has to be set before
 * render runs.
 */
#include "print/filling.h"

#include "print/house_style.h"
#include "print/markup.h"

#include <QRegularExpression>

#include <kainjow/mustache.hpp>

namespace kovelmar::print {
namespace {

using Data = kainjow::mustache::data;

std::string to_html(const std::string& value)
{
    static const QRegularExpression line_break("\r\n|\r|\n");
    // Of three blanks in a row the first stays and the other two become non-breaking, so the run
    // keeps its width.
    static const QRegularExpression further_blank("(?<= ) ");
    static const QRegularExpression red_suit("([♥♦])");
    // Escaping comes first. Done after the replacements, it would turn the inserted tags into
    // visible text.
    QString html = QString::fromStdString(value).toHtmlEscaped();
    html.replace(line_break, "<br>").replace(further_blank, "&nbsp;");
    html.replace(red_suit, R"(<span class="red">\1</span>)");
    return html.toStdString();
}

Data to_data(const QVariant& value, std::map<QString, QImage>& pictures)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        Data object;
        const QVariantMap members = value.toMap();
        for (auto member = members.begin(); member != members.end(); ++member)
            object.set(member.key().toStdString(), to_data(*member, pictures));
        return object;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Data list(Data::type::list);
        for (const QVariant& item : value.toList())
            list.push_back(to_data(item, pictures));
        return list;
    }
    case QMetaType::QImage: {
        // Entries are only added, so the size gives a fresh name each time: picture-1, picture-2
        // and so on.
        const QString name = QString("picture-%1").arg(pictures.size() + 1);
        pictures[name] = value.value<QImage>();
        return name.toStdString();
    }
    case QMetaType::Bool:
        return value.toBool();
    default:
        // An empty text becomes false, so a section on it is skipped. The number 0 becomes the
        // text 0 and still counts as present.
        const QString text = value.toString();
        return text.isEmpty() ? Data(false) : Data(text.toStdString());
    }
}

/// Knows the house's partials only, so that a value is never taken for a template.
class Context : public kainjow::mustache::context<std::string> {
public:
    using context::context;

    const Data* get_partial(const std::string& name) const override
    {
        if (name != "footer")
            throw LayoutFault{QString("{{>%1}} ist unbekannt.").arg(QString::fromStdString(name))};
        return &footer_;
    }

private:
    Data footer_{house::footer};
};

} // namespace

Filled fill(const QString& mustache, const QVariantMap& values)
{
    kainjow::mustache::mustache parsed(mustache.toStdString());
    if (!parsed.is_valid())
        throw LayoutFault{QString::fromStdString(parsed.error_message())};
    parsed.set_custom_escape(to_html);

    Filled filled;
    const Data data = to_data(values, filled.pictures);
    Context context(&data);
    filled.text = QString::fromStdString(parsed.render(context));
    return filled;
}

} // namespace kovelmar::print
