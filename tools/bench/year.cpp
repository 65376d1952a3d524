/*
 * Shows how rebuilding the ratings grows with the weeks they cover. The club gets ten years of
 * play, from whose club-point records `add_rankings` then derives one ranking file for each
 * tournament. The figure divides a rebuild over 520 weeks by one over 130, so 4 means growth in
 * step with the time.
 */
#include "bench/bench.h"
#include "bench/club_history.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/ergebnis.h"
#include "scratch/scratch_club.h"
#include "tournament/session.h"
#include "tournament/year/ratings.h"

#include <QFile>

namespace kovelmar::bench {
namespace {

/// Gives every tournament the ranking that its club-point records stem from.
void add_rankings(DataFolder& data)
{
    std::map<int, std::vector<ErgebnisRow>> rankings;
    for (const ClubpunkteRow& record : data.clubpunkte().rows()) {
        // Both partners have a record, and only the one with the lower number first is used. For
        // players 12 and 57 the record of 12 gives the row and that of 57 is passed over, so 40
        // records make 20 pairs.
        if (record.dbv_nr < record.partner_nr) {
            rankings[record.turnier_id].push_back({.platz = record.platz,
                                                   .prozent = record.prozent,
                                                   .cps = record.cps,
                                                   .dbv_nr_s1 = record.dbv_nr,
                                                   .dbv_nr_s2 = record.partner_nr});
        }
    }
    for (const auto& [id, ranking] : rankings) {
        // Each table is put together in memory and reaches the disk in one write.
        auto table = xbase::Table<ErgebnisRow>::in_memory();
        table.append_all(ranking);
        QFile file(data.turniere() + ranking_table_name(id, "A") + ".dbf");
        if (!file.open(QFile::WriteOnly) || file.write(table.file().to_bytes()) < 0)
            throw Failure(file.errorString());
    }
}

double year_growth_4x()
{
    constexpr int ten_years = 520;
    tools::ScratchClub scratch;
    Club& club = scratch.club();
    add_ten_years(club);
    add_rankings(club.data());

    const auto rebuild = [&club](int weeks) {
        // `weeks` is copied, as the parameter is gone when the job runs; the club is only referred
        // to and must outlive the job.
        return Job{[&club, weeks] { rebuild_ratings(club, weeks, "Standard"); }};
    };
    return ratio(rebuild(ten_years), rebuild(ten_years / 4), 3);
}

const Figure figure("year_growth_4x", year_growth_4x);

} // namespace
} // namespace kovelmar::bench
