/*
 * Runs the extras window modally, so no slot holds it.
 */
#include "app/application.h"
#include "movements/extras/turnxtras.h"

namespace kovelmar {

void Application::show_extras(Group& group)
{
    movements::turnxtras(desk_, group).run_modal();
}

} // namespace kovelmar
