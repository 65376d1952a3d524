#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <map>

namespace kovelmar::print {

struct Filled {
    QString text;
    std::map<QString, QImage> pictures; ///< those among the values, by the names that stand for them in `text`
};

/// Fills a Mustache template with values as `Report` describes them. Throws `LayoutFault`.
Filled fill(const QString& mustache, const QVariantMap& values);

} // namespace kovelmar::print
