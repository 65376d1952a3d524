#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace kovelmar::print {

/// Why there is no printout: a message for the director that names the file.
struct Failure {
    QString message;
};

/// The two text files of a layout; docs/layouts.md describes them.
struct Layout {
    QString path; ///< of the .frx; the .frt and any pictures lie beside it
    QString frx;  ///< the content: a Mustache template over HTML
    QString frt;  ///< page set-up, style and sample values

    QString frt_path() const;
};

/// Reads `path` and its companion. Fails on files that are missing or not in our format.
std::variant<Layout, Failure> load_layout(const QString& path);

/// The newest copy in our format that `folders` have of a layout such as "teilnehm"; of equally new ones the first.
std::variant<Layout, Failure> find_layout(const QString& name, const QStringList& folders);

/// Whether the text of a .frx begins with the line that marks our format.
bool is_our_format(const QString& frx);

} // namespace kovelmar::print
