#pragma once

#include "movements/cards/guide_cards.h"

namespace kovelmar {
class Club;
}

namespace kovelmar::movements {

/// The guide cards as plain lines of at most 30 characters, names apart.
QString receipt_text(const std::vector<GuideCard>& cards, Form form, const QString& gruppe);

/// Writes "myprint.txt", hands it to the receipt printer and tells the director how that went.
void print_receipts(Club& club, const QString& text);

} // namespace kovelmar::movements
