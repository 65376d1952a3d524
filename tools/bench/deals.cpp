/*
 * Times the double-dummy analysis of one evening's ten deals in a club that already holds 26,000
 * analysed ones. Both figures build a `DealtEvening`, store its deals again before each run and
 * wait in an event loop until the analyst has finished. One divides the fastest run by the fastest
 * run of the bare solver on the same deals. The other is the median, over five runs, of the
 * longest time for which the event loop was held up.
 */
#include "core/tables/deals.h"

#include "bench/bench.h"
#include "core/club.h"
#include "core/startup.h"
#include "core/tables/poscon.h"
#include "engine/deals/deal_file.h"
#include "platform/folders.h"
#include "platform/solver.h"
#include "tournament/deals/deal_analyst.h"
#include "tournament/deals/deal_store.h"
#include "ui/window_dialogs.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <random>

namespace kovelmar::bench {
namespace {

constexpr int past_tournaments = 1000;
constexpr int past_boards = 26;
// Lies just past the numbers that `add_past_years` fills, so the evening's deals share their
// tournament with no others.
constexpr int tonight = past_tournaments + 1;
constexpr int tonights_boards = 10;
constexpr int runs = 5;

// The place in the shuffled pack chooses the seat, and the number found there chooses the card.
// With 13 ranks, place 27 belongs to seat 2 (27 / 13), and card 40 is rank 1 of suit 3, all
// counted from 0.
QString shuffled_deal(std::mt19937& random)
{
    const std::size_t ranks = english_ranks.size();
    std::vector<std::size_t> pack(all_suits.size() * ranks);
    std::iota(pack.begin(), pack.end(), 0);
    std::ranges::shuffle(pack, random);

    Holdings holdings;
    for (std::size_t i = 0; i < pack.size(); ++i)
        holdings.at(all_seats[i / ranks], all_suits[pack[i] / ranks]) += english_ranks[qsizetype(pack[i] % ranks)];
    return join_deal(holdings);
}

/// A club with the deals and analyses of ten years, and one evening's deals to solve.
class DealtEvening {
public:
    DealtEvening()
    {
        if (!start_up(club_))
            throw Failure("The program's files are missing.");
        // The fixed seed gives every `DealtEvening` the same ten deals, so runs and figures can be
        // compared.
        std::mt19937 random(1);
        for (int board = 1; board <= tonights_boards; ++board)
            deals_.push_back({board, shuffled_deal(random)});
        // Has to follow the loop, because the past rows copy the first of `deals_`.
        add_past_years();
    }

    void deal() { DealStore(club_.data(), tonight).replace_all(deals_); }

    // The loop is the receiver of the connection, which therefore ends with it. The analyst
    // outlives many such loops, one for each run.
    void analyse()
    {
        QEventLoop loop;
        QObject::connect(&analyst_, &DealAnalyst::finished, &loop, &QEventLoop::quit);
        analyst_.analyse_waiting(tonight);
        loop.exec();
    }

    void only_solve()
    {
        for (const auto& [board, deal] : deals_)
            solver_.solve(deal2PBN(deal, board));
    }

private:
    void add_past_years()
    {
        // One deal serves for all 26,000 rows. They count as analysed already, so only their
        // number weighs on the evening.
        std::vector<DealRow> deals(past_tournaments * past_boards, {.deal = deals_.front().deal, .dda_ready = true});
        std::vector<PosconRow> analyses(deals.size());
        for (std::size_t i = 0; i < deals.size(); ++i) {
            // Tournaments run from 1 to 1000 and boards from 1 to 26: index 27 becomes tournament
            // 2, board 2.
            deals[i].turnierid = analyses[i].turnierid = static_cast<int>(i) / past_boards + 1;
            deals[i].board = analyses[i].board = static_cast<int>(i) % past_boards + 1;
        }
        club_.data().deals().append_all(deals);
        club_.data().poscon().append_all(analyses);
    }

    // The order matters: the club is built from the folder, dialogs and clock above it, and the
    // analyst from the club. Destruction runs the other way.
    QTemporaryDir folder_;
    WindowDialogs dialogs_;
    SystemClock clock_;
    Club club_{folder_.filePath("Kovelmar"), platform::program_folder(), dialogs_, clock_, [](const QString&) {}};
    DealAnalyst analyst_{club_};
    platform::Solver solver_;
    std::vector<BoardDeal> deals_;
};

double dd_vs_solver()
{
    DealtEvening evening;
    return fastest_ratio({.work = [&] { evening.analyse(); }, .prepare = [&] { evening.deal(); }},
                         {[&] { evening.only_solve(); }}, runs);
}

/// The longest time for which a timer that is always due has to wait while `work` runs.
double longest_gap_ms(const std::function<void()>& work)
{
    using Milliseconds = std::chrono::duration<double, std::milli>;
    double longest = 0;
    QElapsedTimer since_beat;
    const auto beat = [&] {
        longest = std::max(longest, Milliseconds(std::chrono::nanoseconds(since_beat.nsecsElapsed())).count());
        since_beat.start();
    };
    QTimer pulse;
    pulse.callOnTimeout(beat);
    pulse.start(1);
    since_beat.start();
    // The pulse can beat only while `work` runs an event loop in this thread.
    work();
    // Counts the stretch from the last pulse to the end of the work, which no timer would report
    // any more.
    beat();
    return longest;
}

double longest_stall_ms()
{
    DealtEvening evening;
    std::array<double, runs> stalls{};
    for (double& stall : stalls) {
        evening.deal();
        stall = longest_gap_ms([&] { evening.analyse(); });
    }
    std::ranges::sort(stalls);
    return stalls[runs / 2];
}

const Figure solver_figure("dd_vs_solver", dd_vs_solver);
const Figure stall_figure("longest_stall_ms", longest_stall_ms);

} // namespace
} // namespace kovelmar::bench
