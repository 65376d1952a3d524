/*
 * Merges a batch of awards into the stored club points and sums the stored records up into the
 * players' rows. The totals come from the table alone, so new awards count only when
 * `refresh_club_point_totals` runs after `book_club_points`.
 */
#include "tournament/club_point_records.h"

#include "core/tables/spieler.h"

#include <map>
#include <unordered_map>

namespace kovelmar {

void book_club_points(xbase::Table<ClubpunkteRow>& clubpunkte, std::span<const ClubpunkteRow> awards,
                      const ClubPointUpdate& update)
{
    const auto key_of = [](const ClubpunkteRow& row) { return std::pair(row.turnier_id, row.dbv_nr); };
    std::map<std::pair<int, int>, const ClubpunkteRow*> latest;
    for (const ClubpunkteRow& award : awards)
        if (award.dbv_nr > 0)
            latest[key_of(award)] = &award;

    // `latest` stays whole for the lookups, while each key found in the table is struck from this
    // copy.
    auto unbooked = latest;
    clubpunkte.change_where([&](const ClubpunkteRow& row) { return latest.contains(key_of(row)); },
                            [&](ClubpunkteRow& row) {
                                // `update` must leave `turnier_id` and `dbv_nr` alone, since the
                                // key is read from the row again right after it.
                                update(row, *latest.at(key_of(row)));
                                unbooked.erase(key_of(row));
                            });

    std::vector<ClubpunkteRow> added;
    // Walking the awards keeps their order, and comparing addresses picks the last of several: for
    // members 5, 7, 5 in one tournament, the second and third are added.
    for (const ClubpunkteRow& award : awards)
        if (const auto entry = unbooked.find(key_of(award)); entry != unbooked.end() && entry->second == &award)
            added.push_back(award);
    clubpunkte.append_all(added);
}

void refresh_club_point_totals(const xbase::Table<ClubpunkteRow>& clubpunkte, xbase::Table<SpielerRow>& spieler)
{
    struct Total {
        int cps = 0;
        int tage = 0;
    };
    std::unordered_map<int, Total> totals;
    for (const ClubpunkteRow& record : clubpunkte.rows()) {
        if (record.dbv_nr > 0) {
            Total& total = totals[record.dbv_nr];
            total.cps += record.cps;
            ++total.tage;
        }
    }
    spieler.change_where([](const SpielerRow&) { return true; },
                         [&](SpielerRow& player) {
                             // A player without records gets a fresh zero entry here, which clears
                             // his old sums.
                             const Total& total = totals[player.dbv_nr];
                             player.cps = total.cps;
                             player.tage = total.tage;
                         });
}

} // namespace kovelmar
