#pragma once

#include "core/tables/clubpunkte.h"
#include "core/tables/turnier.h"
#include "tournament/year/player_list.h"

#include <map>
#include <optional>

namespace kovelmar {

class Club;

/// Both days belong to it.
struct Period {
    QDate mindatum;
    QDate maxdatum;
};

/// What one member has earned in a period.
struct ClubPointLine {
    QString name;
    int dbv_nr = 0;
    int summe = 0;
    int zahl = 0;                ///< Tournaments played, with or without points.
    std::map<int, int> cps_in{}; ///< By the id of each of those tournaments.

    double avgcps() const { return static_cast<double>(summe) / zahl; }
    /// Three characters: the points in that tournament, or a dash where he did not play.
    QString column_text(int turnier_id) const;
};

struct ClubPointList {
    Period period;
    std::vector<TurnierRow> cu_ids;     ///< By date. Each group of each session counts as a tournament.
    std::vector<ClubPointLine> db_cps;  ///< By name.
    std::vector<ClubpunkteRow> records; ///< Of these tournaments, whoever they belong to.
};

/// The pair, player or team that a member played in, and the list of its `turnier` row that placed it. Entrants of
/// the same list who hold one place share it.
struct PlaceHolder {
    int list = 0; ///< The line, 1 or 2, where the two lines of a Mitchell are ranked apart; 0 for a field ranked whole.
    int section = 0;
    int p_nummer = 0;

    auto operator<=>(const PlaceHolder&) const = default;
};

/// The list of an overall result is told by the section of the window that made it, after these.
inline constexpr int first_overall_list = 100;

/// Who may hold the places of the club-point records of a `turnier` row.
struct PlaceHolders {
    /// By member number, the entrants of the field booked under the row: the row's group, or on shared boards every
    /// group of its session, as all are booked under group A.
    std::map<int, PlaceHolder> entrants;
    /// By member number, the list of each of those others whom an overall result has placed under the row: a pair
    /// that missed the session, or played it in another group. Such a pair holds its place within that list only.
    std::map<int, int> overall_lists;
};

/// Nobody, where the session is gone.
PlaceHolders place_holders(DataFolder& data, const TurnierRow& group);

/// The club points of the tournaments that were finished in `period`. Nothing, after telling the director, when there
/// are no such tournaments or too many.
std::optional<ClubPointList> makeliste(Club& club, const Period& period, const PlayerChoice& players);

} // namespace kovelmar
