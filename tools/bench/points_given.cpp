/*
 * Checks whether a big file of stored points slows the opening of the live ranking. `Opening`
 * scores a played group once, keeps the file this leaves and derives a padded and a halved
 * version. Each job puts one version in place, untimed, and then times scoring and ranking. Both
 * figures have the padded one on top, over the halved one and over the group's own.
 */
#include "bench/bench.h"
#include "bench/club_history.h"
#include "core/club.h"
#include "core/tables/gewertet.h"
#include "platform/file.h"
#include "play/pairs/live_ranking.h"
#include "scratch/scratch_club.h"
#include "tournament/tournament.h"

namespace kovelmar::bench {
namespace {

constexpr int large_note_rows = 200'000;

/// The live ranking's run as a play window opens on a 60-table evening, on each of three notes of its points: the
/// group's own, one of 200,000 rows, and one cut short. The two last vouch for nothing, and every board is scored anew.
class Opening {
public:
    Opening() : tournament_(Tournament::open(scratch_.club(), add_played_group(scratch_.club(), 60)))
    {
        // Has to come before the reading, which wants the points of a fully scored group.
        ranking_.score_changed_boards();
        own_ = platform::read_file(path());
        auto note = xbase::Table<GewertetRow>::from_bytes(own_);
        std::vector<GewertetRow> more;
        for (int row = static_cast<int>(note.rows().size()); row < large_note_rows; ++row) {
            GewertetRow copy = note.rows()[row % note.rows().size()];
            // Each round of copies moves the boards up by 100, so boards 1 to 26 never meet their
            // copies. With 1,000 rows of its own, row 2,345 would be row 345 with 200 added to its
            // board.
            copy.board += 100 * (row / static_cast<int>(note.rows().size()));
            more.push_back(copy);
        }
        // Added only after the loop, whose arithmetic needs the number of rows in `note` to stay
        // as it was.
        note.append_all(more);
        large_ = note.file().to_bytes();
        cut_short_ = own_.first(own_.size() / 2);
    }

    Job on_own_note() { return on(own_); }
    Job on_large_note() { return on(large_); }
    Job on_note_cut_short() { return on(cut_short_); }

private:
    Group& group() const { return tournament_->first_group(); }

    QString path()
    {
        return scratch_.club().data().turniere() + QString("gewertet_%1a.dbf").arg(group().session().db_id());
    }

    // `note` is held by reference, so it must be one of the members and not a temporary. It is
    // written again before each run, because the run before may have changed the file.
    Job on(const QByteArray& note)
    {
        return {.work =
                    [this] {
                        ranking_.score_changed_boards();
                        ranking_.ergebnis_z();
                    },
                .prepare = [this, &note] { platform::write_file_atomically(path(), note); }};
    }

    tools::ScratchClub scratch_;
    std::unique_ptr<Tournament> tournament_;
    // Its initialiser calls `group()`, which needs `tournament_` to be open already.
    play::LiveRanking ranking_{group()};
    QByteArray own_;
    QByteArray large_;
    QByteArray cut_short_;
};

double large_note_vs_cut_short()
{
    Opening opening;
    return ratio(opening.on_large_note(), opening.on_note_cut_short());
}

double large_note_vs_own()
{
    Opening opening;
    return ratio(opening.on_large_note(), opening.on_own_note());
}

const Figure cut_short_figure("note_200k_vs_cut_short", large_note_vs_cut_short);
const Figure own_figure("note_200k_vs_own", large_note_vs_own);

} // namespace
} // namespace kovelmar::bench
