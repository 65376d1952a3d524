#include "app/application.h"

namespace kovelmar {

void Application::show_movement(Group&, const MovementId&, std::function<void()>)
{
    club_.dialogs().notice("Diese Version hat keinen Movement-Editor.");
}

} // namespace kovelmar
