#pragma once

#include "core/tables/teilnehm.h"
#include "engine/movements/movement.h"
#include "print/report.h"

namespace kovelmar::movements {

/// One round of a guide card.
struct GuideLine {
    int runde = 0;
    int tischnr = 0; ///< 0 for a pause.
    QString richtung;
    int mit = 0; ///< The partner in an individual.
    QString gegen;
    QString boards;

    bool is_pause() const { return tischnr == 0; }
};

/// The way of one pair, or one player of an individual, through the session.
struct GuideCard {
    int number = 0;
    QString name1; ///< Both are empty on a card without names.
    QString name2;
    std::vector<GuideLine> lines;
};

struct GuideCardPlan {
    MovementId id;
    int boards_per_round = 0;
    int justpaar = 0;                  ///< The only card that is wanted; 0 for all.
    std::vector<TeilnehmRow> entrants; ///< Their names are used if they fill the movement.
    int firstboard = 1;                ///< The number of board set 1's first board.
};

/// In order of numbers, or of names where the cards have them.
std::vector<GuideCard> guide_cards(const Movement& movement, const GuideCardPlan& plan);

/// The line of the pair that sits on `side` in that game.
GuideLine pair_line(const MovementRow& game, Side side, int boards_per_round, int firstboard = 1);

print::Report guide_card_report(const std::vector<GuideCard>& cards, const MovementId& id, const QString& gruppe);

} // namespace kovelmar::movements
