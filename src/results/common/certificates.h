#pragma once

#include "print/report.h"

#include <optional>
#include <vector>

namespace kovelmar {
struct TurnierRow;
}

namespace kovelmar::results {

/// A line of any ranking. Place 0 is none.
struct Placed {
    QString paar;
    int platz = 0;
};

/// A certificate for each line of the whole `ranking` that holds one of the first three places; nothing when none does.
std::optional<print::Report> certificates(const TurnierRow& turnier, std::vector<Placed> ranking);

} // namespace kovelmar::results
