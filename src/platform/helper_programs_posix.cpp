#include "platform/folders.h"
#include "platform/helper_programs.h"
#include "platform/processes.h"

#include <QStandardPaths>

namespace kovelmar::platform {

namespace {

std::optional<QString> installed(const QString& name)
{
    if (const auto beside_us = find_program(program_folder(), name))
        return beside_us;
    const QString path = QStandardPaths::findExecutable(name);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

} // namespace

std::optional<QString> image_converter()
{
    return installed("convert");
}

QString image_converter_font()
{
    return "Liberation-Sans";
}

std::optional<QString> archiver()
{
    return installed("7z");
}

} // namespace kovelmar::platform
