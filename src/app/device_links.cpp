/*
 * Gathers the links as plain pointers; the application keeps owning them.
 */
#include "app/application.h"
#include "devices/bridgemate/link.h"
#include "devices/hub/link.h"

namespace kovelmar {

std::vector<TableDevice*> Application::table_devices()
{
    return {bridgemate_link_.get(), hub_link_.get(), &phone_registry_};
}

} // namespace kovelmar
