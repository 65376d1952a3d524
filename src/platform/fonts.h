#pragma once

#include <QString>

namespace kovelmar::platform {

enum class FontOutcome {
    present,   ///< The font, or one that stands in for it, was there already.
    installed, ///< It has just been installed.
    missing,
};

/// Makes the font family `name` usable, if need be by installing `file` from the program folder. Liberation Sans
/// Narrow stands in for "Arial Narrow". Needs a QGuiApplication.
FontOutcome addfont(const QString& name, const QString& file);

/// Makes a font file one of the user's fonts for good. False when that is refused.
bool install_font(const QString& name, const QString& path);

} // namespace kovelmar::platform
