#include "platform/folders.h"

namespace kovelmar::platform {

QString common_data_folder()
{
    return {};
}

} // namespace kovelmar::platform
