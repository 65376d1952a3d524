#pragma once

#include "core/data_folder.h"

namespace kovelmar {

struct PaarungRow;
struct SpielerRow;

inline constexpr char standard_player_group[] = "Standard";

/// The name of a player group's table, without ".dbf".
inline QString player_table_name(const QString& spielertab)
{
    return "spgr_" + spielertab;
}

/// The names of the data folder's player groups, spelled as their files are.
QStringList a_spielergruppe(const DataFolder& data);

/// Whether the data folder has that group. A name that could lead out of the folder names none.
bool has_player_group(const DataFolder& data, const QString& spielertab);

/// `spielertab` if there is such a group, else "Standard".
QString player_group_or_standard(const DataFolder& data, const QString& spielertab);

/// The players of `player_group_or_standard`.
TablePtr<SpielerRow> open_player_group(DataFolder& data, const QString& spielertab);

/// The known partnerships of all player groups.
TablePtr<PaarungRow> open_paarung(DataFolder& data);

} // namespace kovelmar
