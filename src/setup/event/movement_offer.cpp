/*
 * Works out which movements a field can play and keeps the group's movement, scramble and skip
 * consistent with it. `fitting_movements` is the common source: `a_movement` shows its result in
 * the box, and `get_movement` uses it to keep or replace the stored movement. `get_movement` and
 * `choose_movement` both end in `get_mitchell`, which fills in the rounds of a Mitchell and leaves
 * other movements alone. Both also clear `db_move` before they change the row.
 */
#include "setup/event/movement_offer.h"

#include "core/club.h"
#include "core/movement_library.h"
#include "engine/movements/board_sets.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"

namespace kovelmar::setup {
namespace {

constexpr int fewest_entrants = 3;
constexpr int fewest_swiss_teams = 7;

bool is_too_small(const FieldSize& size)
{
    // An empty field is not too small: movements are still offered before anyone is entered, but
    // not for one or two entrants.
    return size.entrants > 0 && size.entrants < fewest_entrants;
}

bool lacks_round_robins(const DataFolder& data, int teams, int runden)
{
    // The table matters just for a full round robin, where the rounds are one fewer than the
    // teams; for other lengths its absence is no obstacle.
    return runden > 0 && runden == teams - 1 && !DataFolder::has_table(data.datapath(), "t_moves");
}

QStringList team_movements(DataFolder& data, int teams, int runden)
{
    QStringList movements;
    // A Swiss may last at most half as many rounds as there are teams, rounded up: 4 for 8 teams,
    // 5 for 9.
    if (teams >= fewest_swiss_teams && (teams + 1) / 2 >= runden)
        movements << "Schweizer";
    if (runden == teams - 1 && !lacks_round_robins(data, teams, runden)) {
        // The order counts, because `get_movement` gives a team event the first entry. 8 teams
        // over 7 rounds get "RR parallel" ahead of the library's types; 7 teams over 6 rounds get
        // the library's alone.
        if (teams % 2 == 0)
            movements << "RR parallel";
        movements << MovementLibrary(data).active_types(Form::teams, teams, runden);
    }
    return movements;
}

QStringList fitting_movements(DataFolder& data, const TurnierRow& turnier, const FieldSize& size)
{
    if (is_too_small(size) || turnier.runden == 0)
        return {};
    if (turnier.t_form == Form::teams)
        return team_movements(data, size.tischzahl, turnier.runden);

    QStringList movements = MovementLibrary(data).active_types(turnier.t_form, size.library_size, turnier.runden);
    // A Mitchell needs at least as many tables as rounds: 7 tables allow 7 rounds, but not 8.
    if (turnier.t_form == Form::pairs && size.tischzahl >= turnier.runden)
        movements << "Mitchell";
    return movements;
}

MovementId chosen_id(const TurnierRow& turnier, const FieldSize& size)
{
    return {turnier.t_form, size.library_size, turnier.runden, turnier.movement.trimmed()};
}

bool has_mitchell_options(const TurnierRow& turnier, const FieldSize& size)
{
    return turnier.t_form == Form::pairs && is_mitchell(turnier.movement) &&
           size.paarzahl >= fewest_pairs_for_mitchell_options;
}

/// A relay table replaces the skip, and an odd number of tables never skips.
bool is_playable_skip_round(int hamm_nach, int tables, int runden)
{
    if (has_relay(tables, runden) || tables % 2 == 1)
        return hamm_nach == 0;
    return is_sound_skip_round(hamm_nach, tables, runden);
}

/// Fills in what the director has not decided: a scramble round that is not set yet, and a skip round that is missing
/// or that the field no longer allows. A typed scramble round stays, 0 ("no scramble") too, whatever the field does:
/// a field below six pairs keeps it without playing it (`scramble_round_in_force`), so that it comes back with the
/// sixth pair, and nothing proposed earlier scrambles the smaller field unseen.
void get_mitchell(TurnierRow& turnier, const FieldSize& size)
{
    if (turnier.t_form != Form::pairs || !is_mitchell(turnier.movement))
        return;
    // A skip round that still works is kept, so the director's own choice lasts until tables or
    // rounds rule it out.
    if (!is_playable_skip_round(turnier.hamm_nach, size.tischzahl, turnier.runden))
        turnier.hamm_nach = default_skip_round(size.tischzahl, turnier.runden);
    if (has_mitchell_options(turnier, size) && turnier.scram_nach == scramble_not_set)
        turnier.scram_nach = default_scramble_round(turnier.runden);
}

/// What the movement box does before it proposes a Mitchell's rounds: it forgets those of the movement before.
void forget_mitchell_rounds(TurnierRow& turnier)
{
    // `get_mitchell` fills in a scramble round just where it finds this value; any other would
    // pass for the director's choice.
    turnier.scram_nach = scramble_not_set;
    turnier.hamm_nach = 0;
}

} // namespace

QStringList a_movement(const Group& group)
{
    const TurnierRow turnier = group.row();
    // Once the group has started, the box can show nothing but what is being played.
    if (group.state() != RunState::not_running)
        return {turnier.movement};

    DataFolder& data = group.club().data();
    const FieldSize size = field_size(group);
    QStringList movements = fitting_movements(data, turnier, size);
    // The stored movement may be missing from the offer although the library has it for this
    // field, as when a deactivated one was chosen. It is added so that the box can still show it.
    if (!turnier.movement.isEmpty() && !movements.contains(turnier.movement, Qt::CaseInsensitive) &&
        !is_too_small(size) && MovementLibrary(data).contains(chosen_id(turnier, size)))
        movements << turnier.movement;
    return movements;
}

void get_movement(Group& group)
{
    const FieldSize size = field_size(group);
    // For one or two entrants the stored movement stays untouched, so a field that is just being
    // entered does not lose it.
    if (group.state() != RunState::not_running || is_too_small(size))
        return;

    Club& club = group.club();
    const bool teams = group.form() == Form::teams;
    if (teams && lacks_round_robins(club.data(), size.tischzahl, group.g_runden()))
        club.dialogs().tell("Bitte laden Sie die Datei für die Team-Movements von der Kovelmar-Homepage");

    const QStringList fitting = fitting_movements(club.data(), group.row(), size);
    group.db_move.clear();
    group.change([&](TurnierRow& turnier) {
        turnier.teilnehmer = 2 * size.paarzahl;
        // A movement that still fits is kept. Otherwise teams get the first of the offer, or none
        // if it is empty, while pairs and individuals are left without one until the director
        // chooses.
        if (!fitting.contains(turnier.movement.trimmed(), Qt::CaseInsensitive))
            turnier.movement = teams ? fitting.value(0) : QString();
        // Comes after the movement is settled, because it acts on a Mitchell alone.
        if (!teams)
            get_mitchell(turnier, size);
    });
}

void choose_movement(Group& group, const QString& movement)
{
    const TurnierRow before = group.row();
    const FieldSize size = field_size(group);
    const bool teams = before.t_form == Form::teams;
    group.db_move.clear();
    group.change([&](TurnierRow& turnier) {
        // Choosing the same movement again keeps the rounds typed for it. The comparison must
        // precede the assignment below.
        if (!teams && turnier.movement != movement)
            forget_mitchell_rounds(turnier);
        turnier.movement = movement;
        if (!teams)
            get_mitchell(turnier, size);
    });
    // The marks go when one movement replaces another or is taken back; a first choice leaves
    // them. This needs `before`, since the row already holds the new name.
    if (!teams && !before.movement.isEmpty() && before.movement != movement)
        clear_movement_marks(group);
}

bool has_mitchell_options(const Group& group)
{
    return has_mitchell_options(group.row(), field_size(group));
}

bool has_relay_table(const Group& group)
{
    // A field without Mitchell options, such as one with too few pairs, never reports a relay
    // table.
    return has_mitchell_options(group) && has_relay(field_size(group).tischzahl, group.g_runden());
}

bool shares_board_sets(const Group& group)
{
    const TurnierRow turnier = group.row();
    // A Mitchell is not stored in the library under its name, so there is nothing to load and
    // compare for it.
    if (turnier.t_form != Form::pairs || turnier.movement.isEmpty() || is_mitchell(turnier.movement))
        return false;
    return !shared_board_sets(MovementLibrary(group.club().data()).load(chosen_id(turnier, field_size(group)))).empty();
}

void clear_movement_marks(Group& group)
{
    // Resets all three marks on the group's lines, since they were set for a movement or number of
    // rounds that no longer applies.
    change_entrants(group, [](TeilnehmRow& line) { line.rover = line.table_err = line.paar_err = false; });
}

} // namespace kovelmar::setup
