#pragma once

#include "engine/scoring/contract.h"

namespace kovelmar {

inline QChar suit_symbol(Strain suit)
{
    return QStringView(u"♠♥♦♣").at(static_cast<int>(suit));
}

constexpr bool is_red(Strain suit)
{
    return suit == Strain::hearts || suit == Strain::diamonds;
}

/// A stored contract as people read it: "4 P X" becomes "4 ♠ X". No trump and "PASS" stay as they are.
inline QString with_suit_symbols(QString contract)
{
    if (contract.trimmed() == passed_out)
        return contract;
    for (const Strain suit : all_suits)
        contract.replace(strain_letters(suit), suit_symbol(suit));
    return contract;
}

} // namespace kovelmar
