#pragma once

#include "print/layout.h"
#include "print/pages.h"

#include <QVariantMap>

namespace kovelmar::print {

/// What a layout is filled with, by the names it uses:
/// - a text, which prints as it stands (never as HTML), with its line breaks and with ♥ and ♦ in red;
/// - a whole number; fractions come as text from `format_number`, which knows their decimals;
/// - a bool, for `{{#name}}` and `{{^name}}`; there an empty text or list counts as false too;
/// - a QImage, for `<img src="{{name}}">`;
/// - `Rows`, for `{{#name}}`, which may hold further rows.
using Values = QVariantMap;
using Rows = QVariantList;

/// Something to print.
struct Report {
    QString layout; ///< such as "teilnehm"
    Values values;
};

using Rendered = std::variant<Pages, Failure>;

Rendered render(const Layout& layout, const Values& values);

/// With the layout that `find_layout` takes from `folders`.
Rendered render(const Report& report, const QStringList& folders);

/// With the sample values that the layout carries.
Rendered render_sample(const Layout& layout);

} // namespace kovelmar::print
