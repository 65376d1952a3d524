#pragma once

#include "core/tables/clubpunkte.h"
#include "xbase/table.h"

#include <functional>
#include <span>

namespace kovelmar {

struct SpielerRow;

/// Brings a record that exists up to date with a new award.
using ClubPointUpdate = std::function<void(ClubpunkteRow& stored, const ClubpunkteRow& award)>;

/// Keeps one record per `turnier_id` and member: an award that has none yet is added as it is, any other goes through
/// `update`. Awards without a member number are left out; of several for one member the last is booked.
void book_club_points(xbase::Table<ClubpunkteRow>& clubpunkte, std::span<const ClubpunkteRow> awards,
                      const ClubPointUpdate& update);

/// Gives every player the sum of his club points in `cps` and the number of his records in `tage`.
void refresh_club_point_totals(const xbase::Table<ClubpunkteRow>& clubpunkte, xbase::Table<SpielerRow>& spieler);

} // namespace kovelmar
