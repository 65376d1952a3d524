#pragma once

#include "engine/bridge.h"

#include <QString>

#include <array>

// A deal travels as its deal string: the hands of North, East, South and West joined by ";", in each the spades,
// hearts, diamonds and clubs joined by ".", one letter a card. The ten is "T"; queen and jack are "D" and "B" or "Q"
// and "J", depending on where the deal came from.

namespace kovelmar {

/// 52 cards and 15 separators; also the width of the field that stores a deal string.
inline constexpr int complete_deal_length = 67;

/// The card letters from the two up to the ace.
inline constexpr QStringView english_ranks = u"23456789TJQKA";
inline constexpr QStringView german_ranks = u"23456789TBDKA";

/// One text for each hand and suit.
class Holdings {
public:
    QString& at(Seat seat, Strain suit) { return texts_.at(std::size_t(seat)).at(std::size_t(suit)); }
    const QString& at(Seat seat, Strain suit) const { return texts_.at(std::size_t(seat)).at(std::size_t(suit)); }

    /// A hand as the deal string writes it: "AKQ.T9..65432".
    QString hand(Seat seat) const;
    /// Takes a hand written that way. Suits that are left out become voids.
    void set_hand(Seat seat, const QString& hand);

    bool operator==(const Holdings&) const = default;

private:
    std::array<std::array<QString, all_suits.size()>, all_seats.size()> texts_;
};

/// A deal string with the board it is played on.
struct BoardDeal {
    int board = 0;
    QString deal;

    bool operator==(const BoardDeal&) const = default;
};

/// A deal as the director is shown it.
struct ShownDeal {
    /// Each holding from the ace down, with "D", "B" and "10".
    Holdings a_deal;
    /// The hands that do not hold 13 cards: 2 North, 4 East, 8 South, 16 West.
    unsigned incomplete = 0;

    static constexpr unsigned bit_of(Seat seat) { return 2U << unsigned(seat); }
    bool is_incomplete(Seat seat) const { return (incomplete & bit_of(seat)) != 0; }
};

/// Reads any text as a deal, putting `separator` before each card. A card belongs to the first hand that names it, an
/// empty hand gets the 13 cards that the others leave, and whatever is no card of a hand and suit is passed over.
ShownDeal deal2array(const QString& deal, const QString& separator = {});

/// The sixteen suit texts just as the deal string has them; those it lacks are empty.
Holdings split_deal(const QString& deal);
QString join_deal(const Holdings& holdings);

/// Whether the text has the length of a whole deal. This decides what is analysed and what the terminals get.
bool is_complete_deal(QStringView deal);

/// Whether the text names 52 different cards, 13 in each hand, and nothing else.
bool is_valid_deal(const QString& deal);

/// Whether the text is four suits of card letters, in either case and language.
bool is_hand_text(QStringView hand);

/// Cards in capitals with "Q" and "J", as every other program wants them.
QString with_english_cards(const QString& cards);

} // namespace kovelmar
