#pragma once

#include "engine/deals/deal.h"

namespace kovelmar {

/// The high-card points in a hand's text: ace 4, king 3, queen 2, jack 1, in German or English letters.
inline int calchand(const QString& hand)
{
    int points = 0;
    for (const QChar card : with_english_cards(hand))
        points += static_cast<int>(QStringView(u"JQKA").indexOf(card)) + 1;
    return points;
}

/// The high-card points of one hand of a deal string.
inline int calchcp(const QString& deal, Seat seat)
{
    return calchand(split_deal(deal).hand(seat));
}

} // namespace kovelmar
