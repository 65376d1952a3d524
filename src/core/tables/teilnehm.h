#pragma once

#include "engine/bridge.h"
#include "xbase/layout.h"

namespace kovelmar {

/// A pair, half a team or the player of an individual, in the session's table "tn_<id>".
struct TeilnehmRow : xbase::Row {
    int id = 0;    ///< Counts from 1 within the group.
    QString name1; ///< "Surname, given names"
    QString name2;
    double geld1 = 0; ///< Table money.
    double geld2 = 0;
    int t_nummer = 0; ///< The table in round 1.
    bool ns = false;
    int p_nummer = 0; ///< The number of the pair, team or player; 0 for none.
    int dbv_nr_s1 = 0;
    int dbv_nr_s2 = 0;
    QString turnier;         ///< Not used.
    bool sitztisch1 = false; ///< Marked for moving to another group.
    bool table_err = false;
    bool paar_err = false;
    bool rover = false;
    QString gruppe;
    double avgcp = 0; ///< Club points per playing day, for seeding.
    int playtime = 0; ///< Seconds.
    int playrounds = 0;
    int idsort = 0; ///< The position in the list sent to the hub.

    /// Whether all the names are there that an entrant of this form has.
    bool is_complete(Form form) const { return !name1.isEmpty() && (form == Form::individual || !name2.isEmpty()); }
    bool is_rover() const { return p_nummer == rover_pair; }

    bool operator==(const TeilnehmRow&) const = default;
    static const xbase::Layout<TeilnehmRow>& layout();
};

} // namespace kovelmar
