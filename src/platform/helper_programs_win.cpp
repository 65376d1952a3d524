#include "platform/folders.h"
#include "platform/helper_programs.h"
#include "platform/processes.h"

#include <QFile>

namespace kovelmar::platform {

std::optional<QString> image_converter()
{
    return find_program(program_folder(), "convert.exe");
}

std::optional<QString> archiver()
{
    return QFile::exists(program_folder() + "/7z.dll") ? find_program(program_folder(), "7z.exe") : std::nullopt;
}

} // namespace kovelmar::platform
