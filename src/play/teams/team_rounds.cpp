/*
 * Decides when a round of a team group is over and opens the one after it. Results from the
 * tables, the director's button and the start after a break lead to newround, which writes the
 * backup, pairs a Swiss round, loads the terminals and moves in_play_ on, or ends play. Before
 * that, settle and the two marking methods write into the contract fields of the summary rows,
 * because an empty contract there stands for a missing result.
 */
#include "play/teams/team_rounds.h"

#include "core/club.h"
#include "devices/bridgemate/link.h"
#include "engine/comparison.h"
#include "play/common/score_backup.h"
#include "tournament/field.h"
#include "tournament/session.h"
#include "tournament/teams/maketeamround.h"
#include "tournament/teams/team_group.h"
#include "tournament/teams/team_results.h"

#include <algorithm>

namespace kovelmar::play {
namespace {

/// In these the boards go on from table to table, and are shuffled only for round 1.
bool passes_boards_on(const QString& movement)
{
    return (begins_with(movement, "RR") && !begins_with(movement, "RR para")) || begins_with(movement, "Thurner");
}

void change_summaries(Group& group, const std::function<void(TeamScoreRow&)>& edit)
{
    xbase::Table<TeamScoreRow>& team_all = group.session().team_all();
    // The table is filtered by section, so the matches of other groups in it stay untouched.
    team_all.change_where([&](const TeamScoreRow& row) { return row.section == group.section() && row.is_summary(); },
                          edit);
    team_all.sync();
}

/// The round that a group plays when its play window opens, also after a break.
int round_to_go_on_with(Group& group, bool tableinput, bool swiss)
{
    if (swiss)
        return last_paired_round(group);
    // Capped at the number of rounds, so that with 7 rounds an answer of 8 still gives 7.
    return std::min(tableinput ? round_at_the_tables(group) : getaktround(group), group.g_runden());
}

} // namespace

// The initialiser of in_play_ reads tableinput_ and swiss_, so both must stay declared before it
// in the class.
TeamRounds::TeamRounds(Group& group, bridgemate::Link& link)
    : group_(group), link_(link), tableinput_(tableinput(group.club())), swiss_(is_swiss(group.row().movement)),
      in_play_(round_to_go_on_with(group, tableinput_, swiss_))
{
    if (group.state() == RunState::finished)
        in_play_ = 0;
}

int TeamRounds::current_round() const
{
    const int round = open_round(std::max(in_play_, 1));
    // Falls back to the round in play when the open one lies past the end, or in a Swiss has not
    // been reached: with round 3 in play, an open round 4 still gives 3.
    return round > group_.g_runden() || (swiss_ && round > in_play_) ? in_play_ : round;
}

void TeamRounds::catch_up()
{
    const bool may_pair = swiss_ && in_play_ > 0 && in_play_ < group_.g_runden();
    // With table devices the round is over once its boards are, as during play, whatever an earlier one waits for.
    if (may_pair && tableinput_ && is_round_complete(group_, in_play_)) {
        // The matches are scored and marked before the next round is paired.
        settle(in_play_);
        newround(in_play_);
    } else if (may_pair && open_round(in_play_) > in_play_) {
        newround(in_play_);
    } else if (in_play_ > 1 && is_round_complete(group_, in_play_ - 1)) {
        link_.restore_team_round(group_, in_play_);
    }
}

std::optional<NextRound> TeamRounds::after_results(int round)
{
    // Results for a round other than the one in play, such as a late correction, open no new
    // round.
    if (round != in_play_ || !is_round_complete(group_, round))
        return std::nullopt;
    settle(round);
    return newround(round);
}

std::optional<NextRound> TeamRounds::close_round(int shown)
{
    const int round = swiss_ ? std::min(shown, in_play_) : shown;
    // Has to come before has_all_results, which looks for empty contracts and would otherwise miss
    // halves that have just IMPs.
    mark_halves_with_imps(round);
    if (swiss_ && !has_all_results(round))
        return std::nullopt;
    mark_scored_matches(round);

    const int runden = group_.g_runden();
    const int next = std::min(round + 1, runden);
    // A new round is due after the last round, in a Swiss from the round in play, and elsewhere
    // when the next round has not been paired yet.
    if (shown == runden || (swiss_ ? round == in_play_ : last_paired_round(group_) < next))
        return newround(shown);

    if (tableinput_ && round == in_play_ && is_round_complete(group_, round)) {
        settle(round);
        // Failed pairing or the end of play is passed on. Otherwise the window goes to the round
        // after the shown one, even if the tables go on with a later one.
        if (const auto begun = newround(round); !begun || begun->round == 0)
            return begun;
    }
    return NextRound{.round = next};
}

std::optional<NextRound> TeamRounds::newround(int played)
{
    write_score_backup(group_.club(), group_.session().team_all().file(), played);
    const int next = round_after(played);
    if (next > group_.g_runden()) {
        in_play_ = 0;
        group_.end_play();
        group_.club().data().sync();
        return NextRound{};
    }

    // Returns before in_play_ changes, so after a failed pairing the same round is still in play
    // and can be closed again.
    if (swiss_ && maketeamround(team_group(group_), next) == TeamRoundOutcome::failed)
        return std::nullopt;
    // Loading a round again would wipe what its terminals have sent.
    if (std::exchange(in_play_, next) != next)
        link_.load_team_round(group_, next);
    return NextRound{next, next == 1 || !passes_boards_on(group_.row().movement)};
}

int TeamRounds::round_after(int played) const
{
    // Going one past the last round is what makes newround end play: with 7 rounds, 7 gives 8.
    if (!tableinput_ && played == group_.g_runden())
        return played + 1;
    if (swiss_)
        return in_play_ + 1;
    return tableinput_ ? open_round(played + 1) : played + 1;
}

int TeamRounds::open_round(int first) const
{
    // Without table devices `first` has no effect.
    return tableinput_ ? first_open_round(group_, first) : getaktround(group_);
}

/// Results that were keyed by hand leave no mark on a match that is only half played.
void TeamRounds::settle(int round)
{
    for (const TeamScoreRow& match : team_group(group_).summaries()) {
        // Only a match whose second half belongs to this round is scored: one played in rounds 3
        // and 4 waits for round 4, though its open half of round 3 is marked below.
        if (match.rueckru == round)
            rescore_match(group_, match);
    }
    change_summaries(group_, [&](TeamScoreRow& match) {
        for (const Half half : both_halves) {
            if (is_open_in(match, half, round))
                match.*fields_of(half).contract = half_complete;
        }
    });
}

void TeamRounds::mark_halves_with_imps(int round)
{
    change_summaries(group_, [&](TeamScoreRow& match) {
        for (const Half half : both_halves) {
            if (match.runde == round && match.*fields_of(half).imps > 0)
                match.*fields_of(half).contract = half_complete;
        }
    });
}

void TeamRounds::mark_scored_matches(int round)
{
    change_summaries(group_, [&](TeamScoreRow& match) {
        // One side's points are enough, so 20 to 0 counts as scored and 0 to 0 does not. Sandbox
        // matches are left out, as their second half may still be to come.
        if (match.runde == round && !match.sandkasten && match.spielp_h + match.spielp_v > 0)
            fill_empty_contracts(match);
    });
}

bool TeamRounds::has_all_results(int round) const
{
    for (const TeamScoreRow& match : team_group(group_).summaries()) {
        // A sandbox match is let off after an odd round and checked after an even one: begun in
        // round 3, it may lack results then but not after round 4. Matches of earlier rounds are
        // checked as well.
        const bool is_due = match.runde <= round && !(match.sandkasten && round % 2 == 1);
        if (is_due && (match.contract_h.isEmpty() || match.contract_v.isEmpty())) {
            group_.club().dialogs().tell(QString("Es fehlen noch Ergebnisse (%1 gegen %2). Deshalb können Sie nicht in "
                                                 "die nächste Runde wechseln.")
                                             .arg(match.home_ns)
                                             .arg(match.visit_ns));
            return false;
        }
    }
    return true;
}

} // namespace kovelmar::play
