#include "platform/processes.h"

/// The update's sources refer to this, though not its parser. The real one would bring Qt's GUI library with it.
std::optional<QString> kovelmar::platform::find_program(const QString&, const QString&)
{
    return std::nullopt;
}
