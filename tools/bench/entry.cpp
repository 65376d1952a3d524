#include "bench/bench.h"
#include "bench/club_history.h"
#include "play/pairs/score_entry.h"
#include "scratch/scratch_club.h"
#include "tournament/tournament.h"

namespace kovelmar::bench {
namespace {

/// Storing one keyed score at 60 tables, with its checks and marks, over writing and syncing one record.
double entry_vs_floor()
{
    tools::ScratchClub scratch;
    const auto tournament = Tournament::open(scratch.club(), add_played_group(scratch.club(), 60));
    Group& group = tournament->first_group();
    auto& results = group.session().results();
    const ResultRow row = results.rows().back();
    play::ScoreEntry entry(group);

    int score = 110;
    const auto key_other_score = [&] { entry.key_score(row, (score = score == 110 ? 140 : 110) / 10); };
    const auto write_record = [&] {
        results.change(row, [](ResultRow& stored) { ++stored.id; });
        results.sync();
    };
    return ratio({key_other_score}, {write_record}, 101);
}

const Figure entry_figure("entry_vs_floor", entry_vs_floor);

} // namespace
} // namespace kovelmar::bench
