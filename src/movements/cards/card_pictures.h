#pragma once

#include "movements/cards/table_cards.h"

#include <optional>

namespace kovelmar {
class Club;
}

namespace kovelmar::movements {

/// The point size of a seat text: the more lines, the smaller.
int calcsize(const QString& text);

/// The converter's instruction to draw `text` as it stands, whatever it contains.
QString drawing_instruction(const QString& text);

/// Has the image converter draw a card's table number for the four corners and, except for teams, its seat texts, each
/// turned towards its reader. The files lie in the data folder. The values are named like them, and each has its width
/// on the card beside it: "gehtan_n" and "gehtan_n_width". A blank picture has no values.
///
/// Nothing, after a message, when the converter fails or is too slow.
std::optional<print::Values> draw_pictures(Club& club, const TableCard& card, Form form);

} // namespace kovelmar::movements
