#pragma once

#include "core/tables/ergebnis.h"
#include "engine/bridge.h"

#include <optional>
#include <vector>

namespace kovelmar::results {

using Ranking = std::vector<ErgebnisRow>;

/// What the result window of a pairs or individual group shows, and so what leaves it.
struct ShownResult {
    Ranking ergebnis_p;
    /// The line of `ergebnis_p`, where the lines are ranked apart.
    std::optional<Side> line;
    /// The ranking of North-South while East-West is shown.
    Ranking cu_erg_ns;
    /// The result over all sessions, once the director has asked for it.
    std::optional<Ranking> ges_ergeb;

    const Ranking& foremost() const { return ges_ergeb ? *ges_ergeb : ergebnis_p; }

    /// How the web site names the line.
    QString linie() const { return !line ? "" : *line == Side::north_south ? "N" : "O"; }
};

} // namespace kovelmar::results
