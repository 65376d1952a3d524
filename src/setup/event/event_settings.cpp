/*
 * Stores the numbers typed for a group and keeps the values that depend on them in step. The
 * `corrected_` functions hold the playing rules and return nothing when a value may stand;
 * `accept` shows the reason and supplies the replacement. New rounds reset scramble and skip and
 * then go through `get_movement`, which proposes them again. The `settle_` functions check what is
 * already stored, since the field may have changed after it was typed.
 */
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
    // Each team can meet every other once: with 8 teams, 7 rounds stand and 8 become 7. Below two
    // teams there is nothing to limit yet.
    if (teams < 2 || runden < teams)
        return std::nullopt;
    return Correction{teams - 1, QString("%1 Teams können mit diesem Programm leider nur %2 Runde(n) gegeneinander "
                                         "spielen.\nBitte korrigieren Sie die Rundenzahl")
                                     .arg(teams)
                                     .arg(teams - 1)};
}

/// A Mitchell of an even number of tables and more rounds than half of them must skip, or the moving pairs meet
/// their first boards again. It skips where `get_mitchell` proposes.
std::optional<Correction> corrected_missing_skip(int tables, int runden)
{
    // A proposal of 0 means that this field gets by without a skip.
    const int proposed = default_skip_round(tables, runden);
    if (proposed == 0)
        return std::nullopt;
    return Correction{proposed, QString("Bei %1 Tischen und %2 Runden muss gesprungen werden, sonst spielen die "
                                        "wandernden Paare Boards zum zweiten Mal.\nDer Sprung erfolgt nach Runde %3.")
                                    .arg(tables)
                                    .arg(runden)
                                    .arg(proposed)};
}

std::optional<Correction> corrected_skip_round(int hamm_nach, int tables, int runden)
{
    // Zero or less means that no skip is wanted, so the question becomes whether one is needed.
    if (hamm_nach <= 0)
        return corrected_missing_skip(tables, runden);
    if (tables % 2 == 1)
        return Correction{0, "Wenn die Zahl der Tische ungerade ist, sollten Sie Sprünge vermeiden."};
    if (tables >= 2 * runden) {
        return Correction{0, "Wenn die Zahl der Tische größer oder gleich der doppelten Rundenzahl ist, sollten Sie "
                             "Sprünge vermeiden."};
    }
    // With 10 tables and 8 rounds the latest skip is after round 10 / 2 = 5 and the earliest after
    // 8 - 5 = 3. So 6 becomes 5, 2 becomes 3, and 3 to 5 stand.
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
    // Zero means not set; a number that the director has entered is left alone.
    if (group.boardsprorunde() == 0)
        set_boards_per_round(group, teams ? basics.t_bpr : basics.p_bpr);
    if (group.g_runden() == 0)
        set_rounds(group, teams ? basics.t_runden : basics.p_runden);
}

void set_rounds(Group& group, int runden)
{
    // `paarzahl` counts pairs, two to a team, so 16 pairs make 8 teams.
    if (group.form() == Form::teams)
        runden = accept(group, runden, corrected_team_rounds(runden, field_size(group).paarzahl / 2));
    else
        clear_movement_marks(group);

    // Scramble and skip belonged to the old number of rounds. They are reset before
    // `get_movement`, which reads the stored row and would otherwise keep a scramble round that
    // was already set.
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
    // The limits are derived from the number of tables, so without tables a typed skip is dropped
    // unsaid.
    if (group.form() != Form::pairs || tables == 0)
        return;
    hamm_nach = accept(group, hamm_nach, corrected_skip_round(hamm_nach, tables, group.g_runden()));
    // `db_move` is cleared whenever skip, scramble or movement is set, so that nothing it held for
    // the old value remains.
    group.db_move.clear();
    group.change([hamm_nach](TurnierRow& turnier) { turnier.hamm_nach = hamm_nach; });
}

void settle_skip_round(Group& group)
{
    const TurnierRow turnier = group.row();
    const FieldSize size = field_size(group);
    // A relay table takes the place of the skip, so such a field is left as it is, without a
    // message.
    if (turnier.t_form != Form::pairs || !is_mitchell(turnier.movement) || size.tischzahl == 0 ||
        has_relay(size.tischzahl, turnier.runden))
        return;
    const int hamm_nach =
        accept(group, turnier.hamm_nach, corrected_skip_round(turnier.hamm_nach, size.tischzahl, turnier.runden));
    // Without a correction neither the row nor `db_move` is touched.
    if (hamm_nach == turnier.hamm_nach)
        return;
    group.db_move.clear();
    group.change([hamm_nach](TurnierRow& settled) { settled.hamm_nach = hamm_nach; });
}

void settle_scramble_round(Group& group)
{
    const TurnierRow turnier = group.row();
    if (turnier.t_form != Form::pairs || !is_mitchell(turnier.movement))
        return;
    // Compares the stored round with the one in force: if the first scrambles and the second does
    // not, the field is too small. The round becomes `scramble_not_set`, because 0 would stand for
    // a director's "no scramble".
    if (scrambles(turnier.scram_nach) &&
        !scrambles(scramble_round_in_force(turnier.scram_nach, field_size(group).paarzahl)))
        group.change([](TurnierRow& settled) { settled.scram_nach = scramble_not_set; });
}

void set_scramble_round(Group& group, int scram_nach)
{
    group.db_move.clear();
    // Stored as typed. A 0 is a decision too, and `get_mitchell` does not replace it.
    group.change([scram_nach](TurnierRow& turnier) { turnier.scram_nach = scram_nach; });
}

} // namespace kovelmar::setup
