#include "app/application.h"
#include "app/main_window.h"
#include "results/pairs/ergebnis_p.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/session.h"

namespace kovelmar {

bool Application::show_result(Group& group)
{
    if (group.form() == Form::teams) {
        club_.dialogs().notice("Diese Version hat kein Ergebnisfenster für Teams.");
        return false;
    }
    return show_pairs_result(group);
}

bool Application::show_pairs_result(Group& group)
{
    if (!group.session().has_score_table())
        return false;
    close_result();
    auto ranking = startscoren(group);
    if (ranking)
        oergebnis_.open<results::ergebnis_p>(desk_, result_room_, group, std::move(*ranking));
    return ranking.has_value();
}

void Application::close_result()
{
    oergebnis_.close();
}

void Application::export_tournament()
{
    ostart_->export_tournament();
}

} // namespace kovelmar
