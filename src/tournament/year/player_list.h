#pragma once

#include "core/tables/spieler.h"

#include <vector>

namespace kovelmar {

class DataFolder;

/// Stands for all player groups together.
inline constexpr char all_player_groups[] = "Alle";

/// The players whom an evaluation covers.
struct PlayerChoice {
    QString spielertab;
    bool collectors_only = false;
};

/// The player groups that `spielertab` stands for.
QStringList chosen_player_groups(const DataFolder& data, const QString& spielertab);

/// The chosen players by name. Of all groups together each member number is taken once, from the first group that has
/// it, and players without a number are left out.
std::vector<SpielerRow> makeallsp(DataFolder& data, const PlayerChoice& choice);

} // namespace kovelmar
