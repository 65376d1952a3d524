/*
 * Cuts HTML at its page tags into a header, a footer and a list of body pieces in document order.
 * parse_markup walks over the tags, hands what lies between them to add_flow, and each tag pair
 * with its attributes to add_element. Attributes gives each value out once, checked against a
 * range or a set of choices. Faults are thrown as LayoutFault and end the parsing.
 */
#include "print/markup.h"

#include "core/formats.h"

#include <QRegularExpression>

#include <map>

namespace kovelmar::print {
namespace {

constexpr double longest_side = 420;
constexpr int most_columns = 12;

/// The attributes of one tag. Each is taken once, so that a misspelt one is left over.
class Attributes {
public:
    explicit Attributes(const QString& text)
    {
        // The branch reset group gives the value the number 2 whether it stands in double quotes,
        // single quotes or none.
        static const QRegularExpression attribute(R"re((\w+)\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S+)))re");
        // Names are matched without regard to case, values are kept as written. Of a name given
        // twice, the later value counts.
        for (const QRegularExpressionMatch& match : attribute.globalMatch(text))
            values_[match.captured(1).toLower()] = match.captured(2);
    }

    double number(const QString& name, double least = 0, double most = longest_side)
    {
        const QString text = take(name);
        // A missing or empty attribute gives the lower bound without an error: columns becomes 1,
        // height and turn become 0.
        return text.isEmpty() ? least : parse_measure(name, text, least, most);
    }

    template <typename Choice>
    Choice choice(const QString& name, const std::map<QString, Choice>& choices)
    {
        // A missing attribute arrives as empty text, so the entry with the empty key is the
        // default.
        const QString text = take(name);
        if (!choices.contains(text))
            throw LayoutFault{QString("%1=\"%2\" ist unbekannt.").arg(name, text)};
        return choices.at(text);
    }

    Qt::PenStyle frame()
    {
        return choice<Qt::PenStyle>("frame", {{"", Qt::NoPen}, {"solid", Qt::SolidLine}, {"dashed", Qt::DashLine}});
    }

    Qt::Alignment valign()
    {
        return choice<Qt::Alignment>(
            "valign",
            {{"", Qt::AlignTop}, {"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}});
    }

    void expect_no_more() const
    {
        if (!values_.empty())
            throw LayoutFault{QString("Die Angabe \"%1\" ist unbekannt.").arg(values_.begin()->first)};
    }

private:
    QString take(const QString& name)
    {
        // Extracting removes the entry, which is what lets expect_no_more find names that no tag
        // asked for.
        const auto node = values_.extract(name);
        return node ? node.mapped() : QString();
    }

    std::map<QString, QString> values_;
};

void add_flow(Markup& markup, const QString& html)
{
    // Blanks between two cards would otherwise become a piece of their own and end the row of
    // cards.
    if (!html.trimmed().isEmpty())
        markup.body.emplace_back(Flow{html});
}

void add_element(Markup& markup, const QString& tag, Attributes attributes, const QString& html)
{
    if (tag == "header") {
        markup.header = html;
    } else if (tag == "footer") {
        markup.footer = html;
    } else if (tag == "card") {
        // The cast drops decimals: 2.5 columns count as 2.
        markup.body.emplace_back(Card{.html = html,
                                      .columns = static_cast<int>(attributes.number("columns", 1, most_columns)),
                                      .height = attributes.number("height"),
                                      .frame = attributes.frame()});
    } else {
        markup.body.emplace_back(Box{.html = html,
                                     .left = attributes.number("left"),
                                     .top = attributes.number("top"),
                                     .width = attributes.number("width"),
                                     .height = attributes.number("height"),
                                     .valign = attributes.valign(),
                                     .frame = attributes.frame(),
                                     .turn = attributes.number("turn", 0, 360)});
    }
    // Has to follow the branches, since they take out what the tag knows. A header or footer takes
    // nothing, so an attribute on it is an error.
    attributes.expect_no_more();
}

} // namespace

Markup parse_markup(const QString& html)
{
    static const QRegularExpression page_tag("<(/?(?:header|footer|card|box|newpage))\\b([^>]*)>",
                                             QRegularExpression::CaseInsensitiveOption);
    Markup markup;
    qsizetype done = 0;
    for (auto tags = page_tag.globalMatch(html); tags.hasNext();) {
        const QRegularExpressionMatch opening = tags.next();
        const QString tag = opening.captured(1).toLower();
        // done is the end of the last tag dealt with. Text, a card and more text give a Flow, a
        // Card and, after the loop, another Flow.
        add_flow(markup, html.sliced(done, opening.capturedStart() - done));
        done = opening.capturedEnd();
        if (tag == "newpage") {
            markup.body.emplace_back(NewPage{});
            continue;
        }
        if (tag.startsWith('/'))
            throw LayoutFault{QString("Zu <%1> fehlt der Anfang.").arg(tag)};
        // The very next page tag has to be the closing one, so a box inside a card is refused. If
        // no tag follows, the default match captures nothing and fails the same comparison.
        const QRegularExpressionMatch closing = tags.hasNext() ? tags.next() : QRegularExpressionMatch();
        if (closing.captured(1).toLower() != '/' + tag)
            throw LayoutFault{QString("Zu <%1> fehlt </%1>.").arg(tag)};
        add_element(markup, tag, Attributes(opening.captured(2)), html.sliced(done, closing.capturedStart() - done));
        done = closing.capturedEnd();
    }
    add_flow(markup, html.sliced(done));
    return markup;
}

double parse_measure(const QString& name, const QString& text, double least, double most)
{
    const std::optional<double> value = parse_number(text);
    if (value && *value >= least && *value <= most)
        return *value;
    throw LayoutFault{QString("\"%1\" muss eine Zahl von %2 bis %3 sein.").arg(name).arg(least).arg(most)};
}

} // namespace kovelmar::print
