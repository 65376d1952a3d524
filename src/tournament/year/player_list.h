#pragma once

#include "core/tables/spieler.h"

#include <optional>
#include <vector>

namespace kovelmar {

class DataFolder;

/// Stands for all player groups together.
inline constexpr char all_player_groups[] = "Alle";

/// What an evaluation shows, briefly, when the chosen group has no player table.
inline constexpr char invalid_player_table[] = "Die Spielertabelle ist nicht gültig";

/// The players whom an evaluation covers.
struct PlayerChoice {
    QString spielertab;
    bool collectors_only = false;
};

/// The player groups that `spielertab` stands for.
QStringList chosen_player_groups(const DataFolder& data, const QString& spielertab);

/// The chosen players by name. Of all groups together each member number is taken once, from the first group that has
/// it, and players without a number are left out. Nothing where the chosen group has no table (it may have been
/// deleted since it was offered): another group's players would be taken for its own.
std::optional<std::vector<SpielerRow>> makeallsp(DataFolder& data, const PlayerChoice& choice);

} // namespace kovelmar
