#include "platform/folders.h"
#include "platform/helper_programs.h"
#include "platform/processes.h"

#include <QFile>

namespace kovelmar::platform {

std::optional<QString> image_converter()
{
    return find_program(program_folder(), "convert.exe");
}

QString image_converter_font()
{
    // The converter cannot open a font whose path has umlauts, as that of the program folder may.
    const QString shipped = "fonts/LiberationSansNarrow-Regular.ttf";
    if (QFile::exists(program_folder() + '/' + shipped))
        return shipped;
    return qEnvironmentVariable("WinDir", "C:/Windows") + "/Fonts/arial.ttf";
}

std::optional<QString> archiver()
{
    return QFile::exists(program_folder() + "/7z.dll") ? find_program(program_folder(), "7z.exe") : std::nullopt;
}

} // namespace kovelmar::platform
