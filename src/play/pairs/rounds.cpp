/*
 * Answers where play stands by scanning the session's result rows on every call, and closes rounds
 * or the whole field. The queries for sets of rounds and boards share values_of, which collects
 * one field of the matching rows. Nothing is cached here, so the answers follow the stored rows.
 */
#include "play/pairs/rounds.h"

#include "core/club.h"
#include "core/round_time.h"
#include "play/pairs/score_entry.h"
#include "tournament/session.h"

namespace kovelmar::play {
namespace {

using namespace std::chrono;

/// The values above 0 that the wanted rows of some sections have in a field.
template <class Predicate>
std::set<int> values_of(const Group& group, Sections sections, int ResultRow::*field, Predicate wanted)
{
    // The set sorts and drops duplicates, so board_range finds the lowest board at the front and
    // the highest at the back. std::invoke lets `wanted` be a lambda, a member function such as
    // is_open or a field such as man_error.
    std::set<int> values;
    for (const ResultRow& row : group.session().results().rows()) {
        if (sections.contains(row.section) && row.*field > 0 && std::invoke(wanted, row))
            values.insert(row.*field);
    }
    return values;
}

} // namespace

BoardRange board_range(const Group& group)
{
    const auto any = [](const ResultRow&) { return true; };
    const std::set<int> own = values_of(group, Sections::only(group.section()), &ResultRow::board, any);
    const std::set<int> all = values_of(group, group.field(), &ResultRow::board, any);
    // Without any rows, both ends are 1.
    return {own.empty() ? 1 : *own.begin(), all.empty() ? 1 : *all.rbegin()};
}

std::set<int> open_rounds(const Group& group)
{
    return values_of(group, group.field(), &ResultRow::round, &ResultRow::is_open);
}

std::set<int> open_boards(const Group& group)
{
    return values_of(group, group.field(), &ResultRow::board, &ResultRow::is_open);
}

int open_results(const Group& group, int round)
{
    const Sections field = group.field();
    return static_cast<int>(std::ranges::count_if(group.session().results().rows(), [&](const ResultRow& row) {
        return field.contains(row.section) && row.round == round && row.is_open();
    }));
}

std::set<int> suspicious_boards(const Group& group)
{
    return values_of(group, group.field(), &ResultRow::board, &ResultRow::man_error);
}

seconds planned_time(const Group& group, int round)
{
    Club& club = group.club();
    const bool mischen = needs_shuffling(group.session().results().rows(), club.data().deals().rows(),
                                         group.turnierid(), group.section(), round);
    return rundenzeit(club.basics(), group.row(), group.boardsprorunde(), mischen);
}

void add_running_time(Group& group, seconds time)
{
    constexpr int field_minimum = -9'999;
    constexpr int field_maximum = 99'999;
    group.change([&](TurnierRow& row) {
        // The account may go below 0, but stays within the limits: 99,990 and another 60 seconds
        // give 99,999.
        row.turruntime = std::clamp(row.turruntime + static_cast<int>(time.count()), field_minimum, field_maximum);
    });
}

QString expected_end(const Group& group, int completed_round)
{
    const TurnierRow row = group.row();
    const milliseconds now{group.club().clock().now().time().msecsSinceStartOfDay()};
    // The mean time of a completed round times the rounds left: 3600 s after 3 of 7 rounds give
    // 3600 * 4 / 3 = 4800 s. Multiplying first avoids rounding the mean. completed_round must not
    // be 0; a negative account counts as 0.
    const seconds to_go{std::max(row.turruntime, 0) * (row.runden - completed_round) / completed_round};
    // hh_mm_ss does not wrap at 24 hours, which gives the hours after midnight as 24 and up.
    const hh_mm_ss end(now + to_go);
    return QString::asprintf("%02d:%02d", static_cast<int>(end.hours().count()),
                             static_cast<int>(end.minutes().count()));
}

void drop_rounds(Group& group, int from_round)
{
    const Sections field = group.field();
    auto& results = group.session().results();
    // Rows that have a result keep it. The sync comes before the signals, so that whoever hears
    // them finds the change already synced.
    results.change_where(
        [&](const ResultRow& row) { return field.contains(row.section) && row.round >= from_round && row.is_open(); },
        mark_not_played);
    results.sync();
    emit group.rounds_dropped(from_round);
    emit group.results_changed();
}

void end_field_play(Group& group)
{
    for (Group* each : group.session().groups()) {
        if (group.field().contains(each->section()))
            each->end_play();
    }
}

} // namespace kovelmar::play
