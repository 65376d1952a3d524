#pragma once

#include <QString>

#include <optional>

namespace kovelmar::platform {

// The full paths of the programs we hand work to, where they are installed. On Windows they must lie in the program
// folder: the system has an unrelated convert.exe of its own.

/// ImageMagick's convert.
std::optional<QString> image_converter();

/// What the converter's `-font` takes when it runs in the program folder. It may have no default font.
QString image_converter_font();

/// 7-Zip.
std::optional<QString> archiver();

} // namespace kovelmar::platform
