#include "setup/event/event_settings.h"

#include "core/club.h"
#include "setup/event/movement_offer.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"

namespace kovelmar::setup {
namespace {

struct Correction {
    int value;
    QString reason;
};

std::optional<Correction> corrected_team_rounds(int runden, int teams)
{
    if (teams < 2 || runden < teams)
        return std::nullopt;
    return Correction{teams - 1, QString("%1 Teams können mit diesem Programm leider nur %2 Runde(n) gegeneinander "
                                         "spielen.\nBitte korrigieren Sie die Rundenzahl")
                                     .arg(teams)
                                     .arg(teams - 1)};
}

std::optional<Correction> corrected_skip_round(int hamm_nach, int tables, int runden)
{
    if (hamm_nach <= 0)
        return std::nullopt;
    if (tables % 2 == 1)
        return Correction{0, "Wenn die Zahl der Tische ungerade ist, sollten Sie Sprünge vermeiden."};
    if (tables >= 2 * runden) {
        return Correction{0, "Wenn die Zahl der Tische größer oder gleich der doppelten Rundenzahl ist, sollten Sie "
                             "Sprünge vermeiden."};
    }
    if (const int latest = tables / 2; hamm_nach > latest)
        return Correction{latest, "Der Sprung muss spätestens nach der halben Tischzahl erfolgen."};
    if (const int earliest = runden - tables / 2; hamm_nach < earliest)
        return Correction{earliest, QString("Der Sprung darf frühestens nach der Runde %1 erfolgen.").arg(earliest)};
    return std::nullopt;
}

int accept(Group& group, int typed, const std::optional<Correction>& correction)
{
    if (!correction)
        return typed;
    group.club().dialogs().tell(correction->reason);
    return correction->value;
}

} // namespace

void take_default_rounds(Group& group)
{
    if (group.state() != RunState::not_running)
        return;
    const BasicsRow& basics = group.club().basics();
    const bool teams = group.form() == Form::teams;
    if (group.boardsprorunde() == 0)
        set_boards_per_round(group, teams ? basics.t_bpr : basics.p_bpr);
    if (group.g_runden() == 0)
        set_rounds(group, teams ? basics.t_runden : basics.p_runden);
}

void set_rounds(Group& group, int runden)
{
    if (group.form() == Form::teams)
        runden = accept(group, runden, corrected_team_rounds(runden, field_size(group).paarzahl / 2));
    else
        clear_movement_marks(group);

    group.change([runden](TurnierRow& turnier) {
        turnier.runden = runden;
        turnier.scram_nach = scramble_not_set;
        turnier.hamm_nach = 0;
    });
    get_movement(group);
}

void set_boards_per_round(Group& group, int bpr)
{
    group.change([bpr](TurnierRow& turnier) { turnier.bpr = bpr; });
}

void set_skip_round(Group& group, int hamm_nach)
{
    const int tables = field_size(group).tischzahl;
    if (group.form() != Form::pairs || tables == 0)
        return;
    hamm_nach = accept(group, hamm_nach, corrected_skip_round(hamm_nach, tables, group.g_runden()));
    group.db_move.clear();
    group.change([hamm_nach](TurnierRow& turnier) { turnier.hamm_nach = hamm_nach; });
}

void set_scramble_round(Group& group, int scram_nach)
{
    group.db_move.clear();
    group.change([scram_nach](TurnierRow& turnier) { turnier.scram_nach = scram_nach; });
}

} // namespace kovelmar::setup
