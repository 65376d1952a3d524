#include "app/application.h"

namespace kovelmar {

void Application::open_entrants_window()
{
    club_.dialogs().notice("Diese Version hat kein Teilnehmerfenster.");
}

void Application::show_entrants(Group&)
{
    open_entrants_window();
}

} // namespace kovelmar
