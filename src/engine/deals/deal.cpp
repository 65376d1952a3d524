/*
 * Converts deal strings to and from `Holdings` and checks them. Splitting and joining work on text
 * alone and keep whatever letters they find; `Pack` is the step that understands cards, giving
 * each of the 52 at most one owner. `deal2array` and `is_valid_deal` both go from text through
 * `Holdings` to a `Pack`, the first to repair and show a deal, the second to refuse an imperfect
 * one.
 */
#include "engine/deals/deal.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <ranges>

namespace kovelmar {
namespace {

constexpr int cards_per_hand = 13;
constexpr int ranks_per_suit = 13;
constexpr QChar hand_separator = u';';
constexpr QChar suit_separator = u'.';

/// From 0 for the two to 12 for the ace; -1 for what is no card.
int rank_of(QChar letter)
{
    // A letter missing from one alphabet gives -1 there, so the larger index wins: "D" and "Q"
    // both give 10, "B" and "J" both 9.
    const QChar capital = letter.toUpper();
    return static_cast<int>(std::max(english_ranks.indexOf(capital), german_ranks.indexOf(capital)));
}

QString shown_card(int rank)
{
    return german_ranks[rank] == u'T' ? QString("10") : QString(german_ranks[rank]);
}

/// Who holds each of the 52 cards.
class Pack {
public:
    // The first hand to name a card keeps it. A repeat is passed over, which leaves the later hand
    // short of 13.
    explicit Pack(const Holdings& holdings)
    {
        for (const Seat seat : all_seats)
            for (const Strain suit : all_suits)
                for (const QChar letter : holdings.at(seat, suit))
                    if (const int rank = rank_of(letter); rank >= 0 && !owners_[index(suit, rank)])
                        owners_[index(suit, rank)] = seat;
    }

    std::optional<Seat> owner(Strain suit, int rank) const { return owners_[index(suit, rank)]; }
    bool has_full_hand(Seat seat) const { return count(seat) == cards_per_hand; }

    /// Three hands stand for the whole deal.
    void complete_last_hand()
    {
        const auto empty = std::ranges::find(all_seats, 0, [this](Seat seat) { return count(seat); });
        // Both conditions are needed: 13 free cards may also be missing from several hands that
        // each hold some, and then nothing is filled in.
        if (count(nobody) == cards_per_hand && empty != all_seats.end())
            std::ranges::replace(owners_, nobody, *empty);
    }

private:
    static constexpr std::optional<Seat> nobody{};

    // Thirteen places for each suit in turn: the ace of hearts is 1 * 13 + 12 = 25.
    static std::size_t index(Strain suit, int rank) { return std::size_t(suit) * ranks_per_suit + std::size_t(rank); }
    std::ptrdiff_t count(std::optional<Seat> owner) const { return std::ranges::count(owners_, owner); }

    std::array<std::optional<Seat>, all_suits.size() * ranks_per_suit> owners_;
};

} // namespace

QString Holdings::hand(Seat seat) const
{
    const auto& suits = texts_.at(std::size_t(seat));
    return QStringList(suits.begin(), suits.end()).join(suit_separator);
}

void Holdings::set_hand(Seat seat, const QString& hand)
{
    const QStringList suits = hand.split(suit_separator);
    // `value` gives an empty text past the end of the list, and a fifth suit is dropped.
    for (const Strain suit : all_suits)
        at(seat, suit) = suits.value(qsizetype(suit));
}

ShownDeal deal2array(const QString& deal, const QString& separator)
{
    Pack pack(split_deal(deal));
    pack.complete_last_hand();

    ShownDeal shown;
    for (const Seat seat : all_seats)
        if (!pack.has_full_hand(seat))
            shown.incomplete |= ShownDeal::bit_of(seat);
    // Ranks run from the ace down because each card is appended to its holding.
    for (const Strain suit : all_suits)
        for (const int rank : std::views::iota(0, ranks_per_suit) | std::views::reverse)
            if (const auto seat = pack.owner(suit, rank))
                shown.a_deal.at(*seat, suit) += separator + shown_card(rank);
    return shown;
}

Holdings split_deal(const QString& deal)
{
    const QStringList hands = deal.trimmed().split(hand_separator);
    Holdings holdings;
    for (const Seat seat : all_seats)
        holdings.set_hand(seat, hands.value(qsizetype(seat)));
    return holdings;
}

QString join_deal(const Holdings& holdings)
{
    QStringList hands;
    for (const Seat seat : all_seats)
        hands << holdings.hand(seat);
    return hands.join(hand_separator);
}

bool is_complete_deal(QStringView deal)
{
    return deal.trimmed().size() == complete_deal_length;
}

bool is_valid_deal(const QString& deal)
{
    const Holdings holdings = split_deal(deal);
    const Pack pack(holdings);
    // Splitting drops a fifth hand or suit, so only the comparison with the joined text notices
    // one. Four full hands use 52 letters and the separators 15, so at a length of 67 no other
    // character fits in.
    return is_complete_deal(deal) && join_deal(holdings) == deal.trimmed() &&
           std::ranges::all_of(all_seats, [&](Seat seat) { return pack.has_full_hand(seat); });
}

bool is_hand_text(QStringView hand)
{
    // Exactly three separators are required, so "..." passes as a hand without cards. Neither the
    // number of cards nor repeats are checked.
    return hand.count(suit_separator) == std::ssize(all_suits) - 1 &&
           std::ranges::all_of(hand, [](QChar letter) { return letter == suit_separator || rank_of(letter) >= 0; });
}

QString with_english_cards(const QString& cards)
{
    // Capitals come first, so that a small "d" or "b" is replaced too.
    return cards.toUpper().replace(u'D', u'Q').replace(u'B', u'J');
}

} // namespace kovelmar
