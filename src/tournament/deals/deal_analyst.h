#pragma once

#include "engine/deals/deal.h"
#include "engine/deals/par.h"
#include "platform/solver.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <deque>
#include <optional>
#include <vector>

namespace kovelmar {

class Club;

/// The double-dummy tricks of a deal, or nothing for one that is not 13 different cards in each hand or that the
/// solver refuses. Blocks while the solver works, and touches no table.
std::optional<TrickTable> wasgeht(platform::Solver& solver, const BoardDeal& deal);

/// Solves deals one after the other on a thread of its own. No call waits for the solver, and tables and signals stay
/// on the owner's thread. A deal that cannot be solved is marked as analysed without a word, so that it is not tried
/// every second; one that was changed while the solver had it stays waiting. The solver's program is ended when it has
/// had nothing to do for a while. The program has one analyst.
class DealAnalyst : public QObject {
    Q_OBJECT

public:
    explicit DealAnalyst(Club& club);
    /// Waits for the deal in hand and throws its result away.
    ~DealAnalyst() override;

    /// For a tick of a play window: starts on the lowest waiting board, unless the solver is at work.
    /// A board that has an analysis is only marked.
    void analyse_next(int turnierid);

    /// Solves every waiting deal anew, since the dealing program changes deals without dropping their analyses.
    void analyse_waiting(int turnierid);

    /// Solves every complete deal that has no analysis. Shows no notices: the result windows follow `started`.
    void turnierwasgeht(int turnierid);

    /// Finishes the deal in hand and leaves the others waiting.
    void stop() { queue_.clear(); }

    bool is_busy() const { return in_hand_.has_value(); }

signals:
    void started(int turnierid, int board);
    /// The board's analysis, if it gave one, is stored.
    void analysed(int turnierid, int board);
    /// Nothing is left to do.
    void finished();

private:
    enum class Notice { shown, none };

    struct Job {
        int turnierid;
        BoardDeal deal;
        Notice notice;
    };

    void enqueue(int turnierid, const std::vector<BoardDeal>& deals, Notice notice);
    void start_next();
    void finish(const std::optional<TrickTable>& tricks);

    Club& club_;
    platform::Solver solver_;
    /// Runs while nothing is to be solved; at its end the solver's program gives back its memory.
    QTimer rest_;
    std::deque<Job> queue_;
    std::optional<Job> in_hand_;
    QThreadPool solver_thread_;
};

} // namespace kovelmar
