#pragma once

#include "core/tables/ergebnis.h"

namespace kovelmar {
class Group;
}

namespace kovelmar::ssconv {

/// Writes the upload file of a converted group, which has fewer columns than that of the result window and no deals.
/// Throws a `Failure` when there is no file that could be sent.
void makeexport(const Group& group, const std::vector<ErgebnisRow>& ranking);

} // namespace kovelmar::ssconv
