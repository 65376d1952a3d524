/*
 * Turns a player choice into rows sorted by the collation key of the name. The groups are read in
 * the order of the group list, which decides whose row is kept when two groups hold the same
 * member number.
 */
#include "tournament/year/player_list.h"

#include "core/player_groups.h"
#include "engine/comparison.h"

#include <map>
#include <set>

namespace kovelmar {

QStringList chosen_player_groups(const DataFolder& data, const QString& spielertab)
{
    return spielertab == all_player_groups ? a_spielergruppe(data) : QStringList{spielertab};
}

std::optional<std::vector<SpielerRow>> makeallsp(DataFolder& data, const PlayerChoice& choice)
{
    const bool merges = choice.spielertab == all_player_groups;
    if (!merges && !has_player_group(data, choice.spielertab))
        return std::nullopt;
    // With 0 already in the set, a merged list drops players without a number; a single group
    // bypasses the set and keeps them.
    std::set<int> seen{0};
    std::multimap<QString, SpielerRow> by_name;
    for (const QString& group : chosen_player_groups(data, choice.spielertab)) {
        for (const SpielerRow& player : open_player_group(data, group)->rows()) {
            if (player.name.isEmpty() || (choice.collectors_only && !player.sammler))
                continue;
            if (!merges || seen.insert(player.dbv_nr).second)
                by_name.emplace(collation_key(player.name), player);
        }
    }

    std::vector<SpielerRow> allspieler;
    for (auto& [key, player] : by_name)
        allspieler.push_back(std::move(player));
    return allspieler;
}

} // namespace kovelmar
