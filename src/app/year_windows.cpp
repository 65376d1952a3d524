/*
 * Calls `t_init`, then shows the evaluations until their window closes.
 */
#include "app/application.h"
#include "results/year/auswertung.h"

namespace kovelmar {

void Application::show_evaluations()
{
    t_init();
    results::auswertung(desk_).run_modal();
}

} // namespace kovelmar
