#pragma once

#include "core/tables/spieler.h"

#include <vector>

namespace kovelmar {
class Tournament;
}

/// The upkeep of the tournament's player group and of its known partnerships.
namespace kovelmar::setup {

/// Purges both tables, turns "Hans Meier" round, reports the first member number that two players share, and drops
/// the partnerships of players who are gone.
void repair_player_tables(Tournament& tournament);

std::vector<SpielerRow> players_named(Tournament& tournament, const QString& name);

/// Adds a player, unless he is there already under that name and with no other number.
void add_player(Tournament& tournament, const SpielerRow& player);

/// Whether a name is long enough for the player dialog to correct or delete the records that carry it.
bool identifies_player(const QString& old_name);

/// These two reach every record with the old name or with the entered member number. When that number is somebody
/// else's they ask first, and return false if the director declines.
bool correct_player(Tournament& tournament, const QString& old_name, const SpielerRow& entered);
bool delete_player(Tournament& tournament, const QString& old_name, const SpielerRow& entered);

} // namespace kovelmar::setup
