#pragma once

#include "core/tables/turnier.h"
#include "ssconv/member_numbers.h"

namespace kovelmar {
class Club;
}

namespace kovelmar::ssconv {

struct Conversion {
    /// What the head of the result file says: movement, rounds, boards per round, sit-out pair and scramble round. It
    /// also names the player group. Without a date, that of the file counts.
    TurnierRow head;
    int tables = 0;
    MemberNumbers members;
    bool upload = false;
};

/// Adds the tournament of a result file, unless its day has a pairs tournament already, scores it and writes its upload
/// file. Throws a `Failure` for whatever goes wrong; a malformed file has then added nothing.
void convert_results(Club& club, const QString& path, const Conversion& conversion);

} // namespace kovelmar::ssconv
