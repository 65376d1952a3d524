/*
 * Switches between tournaments. Opening, continuing, creating and deleting all go through
 * `t_init()`, so the previous tournament and its windows are gone before the next one is loaded.
 */
#include "app/application.h"
#include "app/main_window.h"
#include "devices/bridgemate/link.h"
#include "devices/score_server/queue.h"
#include "tournament/tournament.h"
#include "tournament/tournament_list.h"

namespace kovelmar {

void Application::get_turnier(const TurnierRow& key_row)
{
    if (has_play_window())
        return;
    // An old, unfinished tournament opens only if the second call returns true; for others that
    // call is not made.
    if (!TournamentList(club_).is_old_and_unfinished(key_row) || bridgemate::end_bmpro_of_other_tournament(club_))
        open_turnier(key_row.id);
}

void Application::continue_newest_tournament()
{
    t_init();
    if (const auto newest = TournamentList(club_).newest())
        open_turnier(newest->id);
    else
        club_.dialogs().tell("Es gibt kein Turnier, das fortgesetzt werden könnte");
}

void Application::create_tournament()
{
    t_init();
    if (!TournamentList(club_).confirm_new_tournament())
        return;
    tournament_ = Tournament::create(club_, &score_server::complete_rows);
    ostart_->show_tournament(tournament_->zumturnier());
    if (club_.basics().bridgemate)
        bridgemate::killbmpro(club_);
    open_entrants_window();
}

void Application::delete_tournament(int key)
{
    // Comes before the question, so the open tournament is closed even if nothing is deleted.
    t_init();
    if (TournamentList(club_).ask_and_delete(key))
        ostart_->show_last_tournament();
}

// Windows close first because they work on the tournament, which is destroyed last. Works with
// nothing open too.
void Application::t_init()
{
    oteilnehm_.close();
    close_play_windows();
    oergebnis_.close();
    bridgemate_link_->close_tournament();
    tournament_.reset();
}

void Application::open_turnier(int key)
{
    t_init();
    tournament_ = Tournament::open(club_, key, &score_server::complete_rows);
    ostart_->show_tournament(key);
    // The list has been refreshed by now even when opening failed; only the session and the
    // entrants window are left out.
    if (!tournament_)
        return;
    bridgemate_link_->open_session(tournament_->first_session());
    open_entrants_window();
}

} // namespace kovelmar
