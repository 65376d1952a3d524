/*
 * Shows how the cost of offering names while someone types grows with the number of members.
 * `Members` fills a scratch tournament and loads the pick lists from it. The figure divides the
 * time for 5,000 members by that for 500: 10 means growth in step with the club, 1 none at all.
 */
#include "setup/names/pick_lists.h"

#include "bench/bench.h"
#include "scratch/scratch_club.h"
#include "tournament/tournament.h"

namespace kovelmar::bench {
namespace {

/// A club with as many partnerships as players, whose surnames are spread over the alphabet.
class Members {
public:
    explicit Members(int count)
    {
        // Index 116 gives "Memann, Kim116": M is letter 12 (116 % 26) and e is letter 4 (116 /
        // 26). The two letters repeat after 676 members, so "Memann" occurs once among 500 and
        // eight times among 5,000.
        const auto name = [](int index) {
            return QString("%1%2mann, Kim%3").arg(QChar('A' + index % 26)).arg(QChar('a' + index / 26 % 26)).arg(index);
        };
        std::vector<SpielerRow> players;
        std::vector<PaarungRow> pairs;
        for (int index = 0; index < count; ++index) {
            players.push_back({.name = name(index), .dbv_nr = index + 1});
            pairs.push_back(
                {.name1 = name(index), .name2 = name((index + 7) % count), .spielertab = tournament_->spielertab()});
        }
        tournament_->spieler().append_all(players);
        tournament_->paarung().append_all(pairs);
        // Comes last, so that the lists are loaded from the finished tables.
        lists_.update(tournament_->first_session());
    }

    Job typing_a_name() const
    {
        // Ten offers make one run, from the empty text to all nine characters. The job keeps
        // `this`, so the `Members` must outlive it.
        return {[this] {
            const QString name = "Memann, K";
            for (qsizetype letters = 0; letters <= name.size(); ++letters)
                lists_.offer(name.left(letters));
        }};
    }

private:
    tools::ScratchClub scratch_;
    std::unique_ptr<Tournament> tournament_ = Tournament::create(scratch_.club());
    setup::PickLists lists_;
};

double pick_growth()
{
    const Members large(5000);
    const Members small(500);
    return ratio(large.typing_a_name(), small.typing_a_name(), 31);
}

const Figure growth_figure("pick_growth_10x", pick_growth);

} // namespace
} // namespace kovelmar::bench
