#pragma once

#include <optional>

namespace kovelmar {
class Group;
}

namespace kovelmar::bridgemate {
class Link;
}

namespace kovelmar::play {

/// What the play window is to show after a round has been closed.
struct NextRound {
    int round = 0;        ///< 0 when play is over.
    bool mischen = false; ///< Whether its time includes the shuffling.
};

/// Leads a team group from one round to the next: backup, pairing, the terminals and the end of play.
///
/// The round in play is kept apart from the round that the director is looking at, so that neither a glance back nor
/// a correction there can make a round. Where a call returns nothing, all stays as it is.
class TeamRounds {
public:
    TeamRounds(Group& group, bridgemate::Link& link);

    /// 0 once play is over.
    int round_in_play() const { return in_play_; }
    /// The earliest round that waits for a result. With table devices, one before the last round that has results
    /// waits until the rounds after it are through.
    int current_round() const;

    /// For a group that goes on after a break: makes and loads the round that was due when it broke off.
    void catch_up();

    /// After results of `round` have come from the tables.
    std::optional<NextRound> after_results(int round);

    /// "Nächste Runde", pressed while `shown` is shown. A refusal is told to the director.
    std::optional<NextRound> close_round(int shown);

private:
    std::optional<NextRound> newround(int played);
    int round_after(int played) const;
    /// The earliest round with an open half. With table devices, one before `first` waits, as a match of an earlier
    /// round whose half was taken back does, until no round from `first` on is open.
    int open_round(int first) const;
    void settle(int round);
    void mark_halves_with_imps(int round);
    void mark_scored_matches(int round);
    bool has_all_results(int round) const;

    Group& group_;
    bridgemate::Link& link_;
    const bool tableinput_;
    const bool swiss_;
    int in_play_;
};

} // namespace kovelmar::play
