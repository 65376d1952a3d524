#include "app/application.h"
#include "app/main_window.h"
#include "tournament/tournament_list.h"

namespace kovelmar {

void Application::delete_tournament(int key)
{
    t_init();
    if (TournamentList(club_).ask_and_delete(key))
        ostart_->show_last_tournament();
}

void Application::t_init()
{
    oteilnehm_.close();
    close_play_windows();
    oergebnis_.close();
}

} // namespace kovelmar
