#pragma once

#include "core/data_folder.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/spieler.h"

#include <span>
#include <unordered_map>

namespace kovelmar {

/// The players of one player group, by member number, while ratings are worked out.
class RatedPlayers {
public:
    /// Gives those who have no rating the starting one.
    explicit RatedPlayers(TablePtr<SpielerRow> spieler);

    /// The mean over all players who carry one of the numbers; nothing when there is none. 0 is nobody's number.
    std::optional<double> mean_rating(std::span<const int> numbers) const;
    /// Nothing unless exactly one player carries the number.
    std::optional<double> rating_of(int dbv_nr) const;
    /// Also counts the tournament that has led to it.
    void set_rating(int dbv_nr, double dprozsp);

    void store();

private:
    TablePtr<SpielerRow> spieler_;
    std::unordered_multimap<int, SpielerRow> by_number_;
};

/// The club-point records, by member number, while ratings are worked out.
class RatedRecords {
public:
    explicit RatedRecords(xbase::Table<ClubpunkteRow>& clubpunkte);

    /// Takes the place of the member's record of that tournament, but for its points and place, which may stem from an
    /// overall result. Returns his rating after it; nothing when none of his results counts.
    std::optional<double> enter(const ClubpunkteRow& rated);

    void store();

private:
    xbase::Table<ClubpunkteRow>& clubpunkte_;
    std::unordered_map<int, std::vector<ClubpunkteRow>> by_member_;
};

} // namespace kovelmar
