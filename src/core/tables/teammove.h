#pragma once

#include "xbase/layout.h"

#include <array>

namespace kovelmar {

/// One team in the standings of a session. The file has three fields for each round that its groups play: create and
/// upgrade it with `schema`, since `layout` has every round that a file can hold.
struct TeamStandingRow : xbase::Row {
    static constexpr int max_rounds = 80;

    struct Round {
        int gegner = 0;
        double punkte = 0;
        bool sk = false; ///< Played in the sandbox.

        bool operator==(const Round&) const = default;
    };

    int section = 0; ///< 0 for a row of an earlier start.
    int platz = 0;
    double punkte = 0;
    double gleichdiff = 0;
    QString v_flag;
    int team_nr = 0;
    std::array<Round, max_rounds> rounds{};
    int cps = 0;
    QString gruppe;

    /// Rounds count from 1.
    Round& round(int number) { return rounds.at(number - 1); }
    const Round& round(int number) const { return rounds.at(number - 1); }

    bool operator==(const TeamStandingRow&) const = default;
    static const xbase::Layout<TeamStandingRow>& layout();
    static xbase::Schema schema(int runden);
};

} // namespace kovelmar
