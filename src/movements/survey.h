#pragma once

#include "engine/movements/movement.h"

/// What the editor and the cards read off a movement. The rows may come in any order.
namespace kovelmar::movements {

constexpr int default_boards_per_round = 2;

/// The number of tables at which a movement is played.
int tables_of(const MovementId& id);
bool is_mitchell(const MovementId& id);

/// The boards of a set, such as "5-6".
QString boards_text(int boardsatz, int boards_per_round, int firstboard = 1);

/// Two tables that play the same board set in round `ru`, with no third such table between them.
struct BoardExchange {
    int t1 = 0; ///< The lower table.
    int t2 = 0;
    int ru = 0;
};

/// In order of rounds.
std::vector<BoardExchange> dblti(const Movement& movement);

/// A pair, or a player of an individual, who stays at one table all session.
struct Stationary {
    int tischnr = 0;
    int number = 0;
};

/// In order of tables.
std::vector<Stationary> stationary(const Movement& movement, const MovementId& id);

/// The list after "Sitztische:".
QString stationary_text(const Movement& movement, const MovementId& id);

/// Names the tables that share boards; empty where none do.
QString exchange_sentence(const Movement& movement, int tables);

} // namespace kovelmar::movements
