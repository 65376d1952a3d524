/*
 * Turns names of player groups into tables of the data folder and back. A name to be opened first
 * passes `has_player_group`, and one that fails there is replaced by the standard group.
 */
#include "core/player_groups.h"

#include "core/tables/paarung.h"
#include "core/tables/spieler.h"

#include <QDir>

namespace kovelmar {

QStringList a_spielergruppe(const DataFolder& data)
{
    const QString prefix = player_table_name({});
    QStringList names;
    // "spgr_Senioren.dbf" yields "Senioren": the extension goes first, then the prefix.
    for (const QFileInfo& file : QDir(data.datapath()).entryInfoList({prefix + "*.dbf"}, QDir::Files))
        names << file.completeBaseName().mid(prefix.size());
    return names;
}

bool has_player_group(const DataFolder& data, const QString& spielertab)
{
    return !spielertab.isEmpty() && is_safe_file_name_part(spielertab) &&
           DataFolder::has_table(data.datapath(), player_table_name(spielertab));
}

QString player_group_or_standard(const DataFolder& data, const QString& spielertab)
{
    const QString name = spielertab.trimmed();
    return has_player_group(data, name) ? name : standard_player_group;
}

TablePtr<SpielerRow> open_player_group(DataFolder& data, const QString& spielertab)
{
    // The standard group is returned without a check that its table exists, hence
    // `open_or_create`.
    return data.open_or_create<SpielerRow>(data.datapath(),
                                           player_table_name(player_group_or_standard(data, spielertab)));
}

TablePtr<PaarungRow> open_paarung(DataFolder& data)
{
    return data.open_or_create<PaarungRow>(data.datapath(), "paarung");
}

} // namespace kovelmar
