#pragma once

#include "engine/movements/mitchell.h"
#include "engine/movements/movement.h"

#include <optional>
#include <span>

namespace kovelmar {

class Club;
struct TurnierRow;

/// What `scram_nach` holds until a scramble round has been proposed.
inline constexpr int scramble_not_set = -1;

/// The fewest complete pairs of a Mitchell whose director may choose its scramble and skip rounds.
inline constexpr int fewest_pairs_for_mitchell_options = 6;

/// The scramble round that a Mitchell of `paarzahl` complete pairs plays. A smaller field plays none, since its
/// director can neither see nor type one; its row keeps the round for the field that grows back.
constexpr int scramble_round_in_force(int scram_nach, int paarzahl)
{
    return paarzahl >= fewest_pairs_for_mitchell_options ? scram_nach : scramble_not_set;
}

/// Whether the two lines of a Mitchell swap seats during play. A round not set yet is no scramble either, so that a
/// field too small to type one in is ranked line by line, like one whose director typed 0.
constexpr bool scrambles(int scram_nach)
{
    return scram_nach > 0;
}

/// Where a pair of the entrant list starts; 0 for what is not known yet.
struct StartingSeat {
    int p_nummer = 0;
    int t_nummer = 0;
    bool ns = false;
};

/// The movement that a group plays.
struct WorkingMovement {
    Movement db_move;
    bool mitaustausch = false; ///< Tables hand boards to and fro. A barometer alone does not count as that.
    QString notice;            ///< About those tables, for the start of a pairs group. Empty for a Mitchell.
};

/// Whether a group's `movement` names the Mitchell rather than a type of the library.
bool is_mitchell(const QString& movement);

/// The Mitchell with the options of the `group`, numbered on from the `pairs` that the director has seated at table 1.
MitchellPlan mitchell_plan(const TurnierRow& group, int tables, std::span<const StartingSeat> pairs);

/// Computes or looks up the movement that the row of a pairs or individual `group` names. `size` counts its tables, or
/// the players of an individual. Nothing, after telling the director, when the library lacks that movement.
std::optional<WorkingMovement> gen_move(Club& club, const TurnierRow& group, int size,
                                        std::span<const StartingSeat> pairs = {});

} // namespace kovelmar
