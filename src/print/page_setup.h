#pragma once

#include <QSizeF>
#include <QString>
#include <QVariantMap>

namespace kovelmar::print {

/// What a layout's .frt says. Lengths are in millimetres.
struct PageSetup {
    QString title;
    QSizeF paper{210, 297}; ///< as it is read: wider than high in landscape
    double margin = 15;
    QString style; ///< a Mustache template over CSS
};

/// Both throw `LayoutFault`.
PageSetup parse_page_setup(const QString& frt);
QVariantMap parse_sample(const QString& frt);

} // namespace kovelmar::print
