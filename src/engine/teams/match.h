#pragma once

#include <QString>

#include <algorithm>
#include <utility>

namespace kovelmar {

/// Two team numbers.
using TeamCouple = std::pair<int, int>;

/// Consecutive boards, both ends included.
struct MatchBoards {
    int low = 0;
    int high = 0;

    /// "5-8", as `boards` stores it.
    QString text() const { return QString("%1-%2").arg(low).arg(high); }
    static MatchBoards from_text(const QString& text)
    {
        return {text.section(u'-', 0, 0).toInt(), text.section(u'-', 1, 1).toInt()};
    }

    bool operator==(const MatchBoards&) const = default;
};

/// How the boards of a team event fall into sets of one match each.
struct TeamBoards {
    int per_round = 1;
    int first = 1;

    /// The boards of one match that follow `board`.
    MatchBoards after(int board) const { return {board + 1, board + per_round}; }
    /// Sets count from 1.
    MatchBoards set(int number) const { return after(first - 1 + (number - 1) * per_round); }
};

/// Two teams over the same boards at two tables. Each team sits North-South at the table of its own number.
struct TeamMatch {
    int home = 0;
    int visitors = 0;
    int runde = 0;   ///< The round of the half at the home team's table.
    int rueckru = 0; ///< The round of the half at the visitors' table.
    MatchBoards boards;

    bool is_split() const { return runde != rueckru; }

    /// Where both halves are played at once, the lower number is at home.
    static TeamMatch within_round(int team, int other, int round, MatchBoards boards)
    {
        return {std::min(team, other), std::max(team, other), round, round, boards};
    }

    bool operator==(const TeamMatch&) const = default;
};

} // namespace kovelmar
