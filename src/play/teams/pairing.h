#pragma once

#include <QString>

#include <set>
#include <vector>

// What the director announces at the start of a team round.

namespace kovelmar {
class Group;
}

namespace kovelmar::play {

/// A match that has a half in the round.
struct PairingLine {
    int runde = 0; ///< The round of its home half.
    int t1 = 0;    ///< The team that sits North-South at its own table.
    int t2 = 0;
    QString paar1;
    QString paar2;
    QString boards;
    bool sandkasten = false; ///< Only one of its halves is played in this round.
};

enum class Shuffling { usual, forbidden, optional };

struct Pairing {
    int round = 0;
    std::vector<PairingLine> lines;
    Shuffling shuffling = Shuffling::usual;
    QString mischen;
    /// Where East-West and the boards go; only for round robins of an odd number of teams.
    QString owpaare;
    QString boards;
};

Pairing fill_paarnames(Group& group, int round);

/// The home tables of the split matches that begin in this round.
std::set<int> sandbox_tables(Group& group, int round);

} // namespace kovelmar::play
