#pragma once

#include "engine/movements/movement.h"
#include "print/report.h"

#include <map>

namespace kovelmar::movements {

/// One round on a table card.
struct TableLine {
    MovementRow game;
    QString boards;
    bool turned = false; ///< The table's stationary pair has changed its direction since the round before.

    QString mischen;   ///< From here on for teams only: whether the boards are shuffled.
    QString ewgoto;    ///< Where the home team's other pair plays in this round.
    QString ewnexttab; ///< Where the visitors play next.
};

/// The card that lies in the middle of one table.
struct TableCard {
    int tischnr = 0;
    std::vector<TableLine> lines;
    std::map<Seat, QString> gehtan; ///< Where each seat goes next.
    QString boardtausch;            ///< With whom the table shares boards.
    bool has_several_destinations = false;
};

struct TableCardPlan {
    MovementId id;
    int boards_per_round = 0;
    int scram_nach = 0;
    int hamm_nach = 0;
    bool barometer = false;
    bool ohnemovement = false; ///< The seats are told nothing.
    int firstboard = 1;        ///< The number of board set 1's first board.
};

/// In order of tables. The rows may come in any order.
std::vector<TableCard> table_cards(Movement movement, const TableCardPlan& plan);

QString table_card_layout(Form form);

/// All that the layouts get, apart from the pictures.
print::Values table_card_values(const TableCard& card, const MovementId& id);

} // namespace kovelmar::movements
