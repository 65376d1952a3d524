/*
 * Queues deals and solves them one by one on a worker thread. Control goes round in a circle:
 * `enqueue` fills the queue, `start_next` hands one job to the worker, and `finish`, back on the
 * owner's thread, stores the result and calls `start_next` again. `in_hand_` marks the solver as
 * taken for that whole round. The queue, the tables and the timer are touched on the owner's
 * thread only, so they need no lock.
 */
#include "tournament/deals/deal_analyst.h"

#include "core/club.h"
#include "core/data_folder.h"
#include "core/dialogs.h"
#include "engine/deals/deal_file.h"
#include "platform/solver.h"
#include "tournament/deals/deal_store.h"

#include <algorithm>
#include <utility>

namespace kovelmar {

namespace {

/// Play windows hand the analyst one deal a second, and starting the solver's program costs a tenth of one.
constexpr auto solver_rest_after = std::chrono::seconds(30);

} // namespace

std::optional<TrickTable> wasgeht(platform::Solver& solver, const BoardDeal& deal)
{
    // An invalid deal never reaches the solver; the caller sees the same empty result as for a
    // refused one.
    if (!is_valid_deal(deal.deal))
        return std::nullopt;
    const std::optional<platform::SolverTable> counts = solver.solve(deal2PBN(deal.deal, deal.board));
    return counts ? std::optional(TrickTable{*counts}) : std::nullopt;
}

DealAnalyst::DealAnalyst(Club& club) : club_(club)
{
    solver_thread_.setMaxThreadCount(1);
    rest_.setSingleShot(true);
    rest_.setInterval(solver_rest_after);
    connect(&rest_, &QTimer::timeout, this, [this] { solver_.rest(); });
}

DealAnalyst::~DealAnalyst()
{
    // The worker uses `solver_` and `this`, so both must outlive its run.
    solver_thread_.waitForDone();
}

void DealAnalyst::analyse_next(int turnierid)
{
    if (is_busy())
        return;
    DealStore store(club_.data(), turnierid);
    const std::vector<BoardDeal> waiting = store.waiting_deals();
    if (waiting.empty())
        return;
    if (store.analysis(waiting.front().board))
        store.mark_analysed(waiting.front());
    else
        enqueue(turnierid, {waiting.front()}, Notice::shown);
}

void DealAnalyst::analyse_waiting(int turnierid)
{
    enqueue(turnierid, DealStore(club_.data(), turnierid).waiting_deals(), Notice::shown);
}

void DealAnalyst::turnierwasgeht(int turnierid)
{
    enqueue(turnierid, DealStore(club_.data(), turnierid).deals_without_analysis(), Notice::none);
}

void DealAnalyst::enqueue(int turnierid, const std::vector<BoardDeal>& deals, Notice notice)
{
    for (const BoardDeal& deal : deals) {
        // The notice is not compared: a deal queued twice keeps the setting of its first request.
        // The same board with other cards counts as a new job.
        const auto is_same = [&](const Job& job) { return job.turnierid == turnierid && job.deal == deal; };
        if (!(in_hand_ && is_same(*in_hand_)) && std::ranges::none_of(queue_, is_same))
            queue_.push_back({turnierid, deal, notice});
    }
    start_next();
}

void DealAnalyst::start_next()
{
    if (is_busy() || queue_.empty())
        return;
    // A copy, so that the notice and the signal below do not depend on `in_hand_` staying filled.
    const Job job = in_hand_.emplace(std::move(queue_.front()));
    queue_.pop_front();
    // Must come before the worker starts, or the timer could send the solver to rest in the middle
    // of a deal.
    rest_.stop();
    solver_thread_.start([this, deal = job.deal] {
        const std::optional<TrickTable> tricks = wasgeht(solver_, deal);
        // The queued connection moves the result to the owner's thread, where tables may be
        // written.
        QMetaObject::invokeMethod(
            this, [this, tricks] { finish(tricks); }, Qt::QueuedConnection);
    });
    if (job.notice == Notice::shown)
        club_.dialogs().notice(QString("Double Dummy Analyse: Board %1").arg(job.deal.board));
    emit started(job.turnierid, job.deal.board);
}

void DealAnalyst::finish(const std::optional<TrickTable>& tricks)
{
    // The job stays in hand until it is stored, so that a tick during an error dialog does not start it again.
    const Job job = *in_hand_;
    const bool stored = club_.attempt([&] { DealStore(club_.data(), job.turnierid).store_analysis(job.deal, tricks); });
    // After a failed write the queued deals are dropped, so that they do not each run into an
    // error of their own.
    if (!stored)
        stop();
    // Has to precede `start_next`, which returns at once while a job is in hand.
    in_hand_.reset();
    emit analysed(job.turnierid, job.deal.board);
    start_next();
    if (!is_busy()) {
        rest_.start();
        emit finished();
    }
}

} // namespace kovelmar
