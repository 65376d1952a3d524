#pragma once

#include <QStringList>

#include <optional>

namespace kovelmar {
class Club;
}

/// What the upload file and the web pages have in common.
namespace kovelmar::results {

enum class DecimalMark { point, comma };

/// A number in at most `width` characters: it loses decimals until it fits, and is all asterisks if it never does.
QString fitted_number(double value, int width, int decimals, DecimalMark mark);

/// Every line followed by CR LF.
QString joined_lines(const QStringList& lines);

/// Replaces a file of the data folder by this text in Windows-1252, and returns its path.
/// Nothing when the file cannot be written, which the director has then been shown.
std::optional<QString> write_text_file(Club& club, const QString& name, const QString& text);

} // namespace kovelmar::results
