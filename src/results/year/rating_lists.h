#pragma once

#include "core/tables/clubpunkte.h"
#include "core/tables/spieler.h"
#include "print/report.h"

namespace kovelmar {
struct Desk;
}

namespace kovelmar::results {

/// Each shows its list in a window, and returns when that is closed.
void show_rating_list(Desk& desk, std::vector<SpielerRow> cu_ausw);
/// The partners' names are looked up among `players`.
void show_rating_history(Desk& desk, const QString& name, std::vector<ClubpunkteRow> cu_single,
                         const std::vector<SpielerRow>& players);

print::Report rating_list_report(const std::vector<SpielerRow>& cu_ausw, QDate today);

} // namespace kovelmar::results
