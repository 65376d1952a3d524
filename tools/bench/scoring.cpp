/*
 * Sets the first scoring of a group against the bare file work in it, and large groups against
 * small ones. For the floor, `observe_run` scores one group and lets a `Twin` for each of nine
 * files find the bytes that changed; the floor job repeats those changes on copies. The growth
 * figure divides 60 tables by 15, so 4 means growth in step with the tables.
 */
#include "bench/bench.h"
#include "bench/club_history.h"
#include "platform/file.h"
#include "scratch/scratch_club.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/tournament.h"

#include <algorithm>

namespace kovelmar::bench {
namespace {

// The opened tournament is a temporary that lives until the end of the statement, so the group
// stays valid while it is scored.
void open_and_score(Club& club, int zumturnier)
{
    startscoren(Tournament::open(club, zumturnier)->first_group()).value();
}

/// The first scoring run of a new group, which has most to write. The group's own tables are opened within it.
Job scoring(Club& club, int tables, Method method)
{
    // Carries the key from `prepare` to `work`, which are separate closures with a copy of the
    // pointer each. Each run adds a group of its own, so no run scores one that has been scored
    // before.
    const auto turnierid = std::make_shared<int>();
    return {.work = [=, &club] { open_and_score(club, *turnierid); },
            .prepare = [=, &club] { *turnierid = add_played_group(club, tables, method); }};
}

/// A copy of a file on which a change to the original can be repeated with bare reads and writes.
class Twin {
public:
    // Must be made before the change, as it keeps the file's present bytes. A file that does not
    // exist yet counts as empty, so all that it later holds is a change.
    Twin(const QString& original, const QString& copy)
        : original_(original), copy_(copy), before_(QFile::exists(original) ? platform::read_file(original) : "")
    {
    }

    /// Changed bytes that lie close together are one write.
    void note_changes()
    {
        constexpr qsizetype largest_gap = 64;
        after_ = platform::read_file(original_);
        for (qsizetype at = 0; at < after_.size(); ++at) {
            // Bytes beyond the old end have nothing to match and always count as changed.
            if (at < before_.size() && before_[at] == after_[at])
                continue;
            // After a change at byte 100 the run ends at 101. A change at 165 still joins it, with
            // a gap of 64; one at 166 starts a new run.
            if (runs_.empty() || at - runs_.back().end > largest_gap)
                runs_.push_back({at, at});
            runs_.back().end = at + 1;
        }
    }

    // Brings the copy back to the state before the run, so each repetition makes the same changes,
    // growth of the file included.
    void reset() const { platform::write_file_atomically(copy_, before_); }

    void repeat_changes() const
    {
        // The whole file is read even if nothing in it has changed; only the writing and syncing
        // are left out then.
        platform::read_file(copy_);
        if (runs_.empty())
            return;
        platform::File file(copy_, platform::Access::shared);
        for (const auto& [begin, end] : runs_)
            file.write(begin, QByteArrayView(after_).sliced(begin, end - begin));
        file.sync();
    }

private:
    // Half open: `end` is one past the last changed byte.
    struct Run {
        qsizetype begin;
        qsizetype end;
    };

    QString original_;
    QString copy_;
    QByteArray before_;
    QByteArray after_;
    std::vector<Run> runs_;
};

/// The files of one scoring run, with what it changed in them.
std::vector<Twin> observe_run(Club& club, int tables, const QTemporaryDir& copies)
{
    // The group is added before the twins are made, so the work of adding it is not in the
    // changes.
    const int id = add_played_group(club, tables);
    std::vector<Twin> twins;
    for (QString name :
         {"turniere/turnier.dbf", "turniere/tn_#.dbf", "turniere/play_#.dbf", "turniere/res_#a.dbf",
          "turniere/gewertet_#a.dbf", "strafscore.dbf", "spgr_Standard.dbf", "clubpunkte.dbf", "clubpunkte.cdx"})
        twins.emplace_back(club.data().datapath() + name.replace('#', QString::number(id)),
                           copies.filePath(QString::number(twins.size())));
    open_and_score(club, id);
    std::ranges::for_each(twins, &Twin::note_changes);
    return twins;
}

double score_vs_floor()
{
    constexpr int tables = 60;
    tools::ScratchClub scratch;
    add_ten_years(scratch.club());
    const QTemporaryDir copies;
    const std::vector<Twin> twins = observe_run(scratch.club(), tables, copies);
    return ratio(scoring(scratch.club(), tables, Method::matchpoints),
                 {.work = [&] { std::ranges::for_each(twins, &Twin::repeat_changes); },
                  .prepare = [&] { std::ranges::for_each(twins, &Twin::reset); }});
}

double score_growth_4x()
{
    tools::ScratchClub scratch;
    add_ten_years(scratch.club());
    // Cross-IMPs compare every result on a board with every other: 1,770 pairs of results at 60
    // tables and 105 at 15. Scoring pair by pair would push the figure well above 4.
    return ratio(scoring(scratch.club(), 60, Method::cross_imps), scoring(scratch.club(), 15, Method::cross_imps));
}

const Figure floor_figure("score_vs_floor", score_vs_floor);
const Figure growth_figure("score_growth_4x", score_growth_4x);

} // namespace
} // namespace kovelmar::bench
