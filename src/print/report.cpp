/*
 * Carries a layout and its values through to finished pages, or to a message. render checks the
 * format mark, reads the .frt and fills its style, then render_content fills the .frx, cuts it at
 * its tags and paginates it. LayoutFaults are caught where the file to blame is known.
 */
#include "print/report.h"

#include "print/filling.h"
#include "print/house_style.h"
#include "print/page_setup.h"
#include "print/pagination.h"

#include <QDir>
#include <QFileInfo>

namespace kovelmar::print {
namespace {

Failure broken(const QString& path, const LayoutFault& fault)
{
    return {"Das Formular " + QDir::toNativeSeparators(path) + " ist fehlerhaft:\n" + fault.reason};
}

QRectF type_area(const PageSetup& setup)
{
    const double margin = from_mm(setup.margin);
    // A4 with a margin of 15 mm leaves 180 by 267 mm.
    return QRectF(QPointF(), setup.paper * from_mm(1)).adjusted(margin, margin, -margin, -margin);
}

Rendered render_content(const Layout& layout, const PageSetup& setup, const QString& style, const Values& values)
{
    try {
        const Filled content = fill(layout.frx, values);
        const Typography typography{house::style_sheet + style, content.pictures, QFileInfo(layout.path).path()};
        return Pages(setup.title, setup.paper, paginate(parse_markup(content.text), type_area(setup), typography));
    } catch (const LayoutFault& fault) {
        return broken(layout.path, fault);
    }
}

} // namespace

Rendered render(const Layout& layout, const Values& values)
{
    if (!is_our_format(layout.frx))
        return broken(layout.path, {"Die erste Zeile muss mit {{! Kovelmar beginnen."});
    try {
        const PageSetup setup = parse_page_setup(layout.frt);
        // render_content catches its own faults and blames the .frx, so those that reach the
        // handler below come from the .frt. Of the filled style just the text is kept.
        return render_content(layout, setup, fill(setup.style, values).text, values);
    } catch (const LayoutFault& fault) {
        return broken(layout.frt_path(), fault);
    }
}

Rendered render(const Report& report, const QStringList& folders)
{
    const auto found = find_layout(report.layout, folders);
    if (const auto* layout = std::get_if<Layout>(&found))
        return render(*layout, report.values);
    return std::get<Failure>(found);
}

Rendered render_sample(const Layout& layout)
{
    try {
        // The sample is read before render checks the format mark, so a broken sample is reported
        // first.
        return render(layout, parse_sample(layout.frt));
    } catch (const LayoutFault& fault) {
        return broken(layout.frt_path(), fault);
    }
}

} // namespace kovelmar::print
