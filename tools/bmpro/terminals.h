#pragma once

#include "devices/bridgemate/section.h"

#include <QStringList>

#include <map>
#include <random>

namespace kovelmar::tools {

/// A board at a table, as its terminal knows it.
struct BoardPlace {
    int section = 1;
    int table = 0;
    int round = 0;
    int board = 0;
};

/// What is keyed for a board, in English letters.
struct KeyedResult {
    QString declarer;
    QString contract;
    QString result;
    QString lead;
    QString remarks;
};

/// The control program's side of a Bridgemate database: a server that holds the movement, and terminals at which
/// things are keyed. The calls that return a bool say whether the database or the movement allowed it.
class Terminals {
public:
    explicit Terminals(const QString& file) { database_.open(file); }

    bridgemate::Database& database() { return database_; }

    /// Loads the movement of all tables into the server. A reset logs every terminal off. False without a movement.
    bool upload(bool reset = true);

    /// Takes up new tables, `UpdateFromRound` and `Updated`, and says what it has done.
    QStringList take_changes();

    /// 0 stands for all sections or tables.
    bool log_on(int section = 0, int table = 0, bool on = true);
    bool key_number(int section, int table, const QString& direction, const QString& number);
    bool key_hands(int section, int board, const QString& deal);
    bool key_result(const BoardPlace& place, const KeyedResult& keyed);

    /// The boards of a round at which two pairs sit, by section and table. Empty after the last round.
    std::vector<BoardPlace> boards_of_round(int round) const;
    KeyedResult random_result();
    /// Keys a random result for each board of the round.
    bool play_round(int round);

private:
    using TableKey = std::pair<int, int>; ///< section, table

    void load_table(TableKey table, int from_round);
    bool is_sit_out(int section, const bridgemate::RoundData& round) const;

    mutable bridgemate::Database database_;
    std::map<TableKey, std::map<int, bridgemate::RoundData>> server_;
    std::mt19937 random_{1};
};

} // namespace kovelmar::tools
