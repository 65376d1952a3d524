#include "app/application.h"

namespace kovelmar {

bool Application::show_result(Group&)
{
    club_.dialogs().notice("Diese Version hat kein Ergebnisfenster.");
    return false;
}

} // namespace kovelmar
