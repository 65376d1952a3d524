#pragma once

#include "engine/bridge.h"
#include "xbase/layout.h"

namespace kovelmar {

/// One group of one session of a tournament.
struct TurnierRow : xbase::Row {
    int id = 0;
    int zumturnier = 0; ///< The `id` of group A of session 1: the key of the whole tournament.
    int durchgang = 0;
    QString gruppe;
    int dgaenge = 1; ///< Number of sessions.
    int gruppen = 1; ///< Number of groups.

    Form t_form = Form::pairs; ///< Holds 0 in a blanked row.
    QString t_name;
    QDate datum;
    QString ort;
    QString leiter;
    QString spielertab;
    int teilnehmer = 0; ///< Counts players.
    double tischgeld = 0;
    bool gastmodus = false;

    QString movement;
    int runden = 0;
    int bpr = 0;
    int firstboard = 1;
    int mifirsttab = 0;     ///< The table at which the first board set of a Mitchell starts.
    bool minsmoves = false; ///< North-South move instead of East-West.
    bool barometer = false;
    int aussetzp = 0;
    int scram_nach = 0; ///< 0 for no scramble, -1 while not yet set.
    int hamm_nach = 0;
    bool dbl_boards = false; ///< All groups play the same boards and are scored together.
    bool dbl_deal1 = false;  ///< The shared boards are only dealt in round 1.

    int wertung = 0; ///< May be 0: read it through `method`.
    int maxmps = 0;
    double cp_faktor = 0;
    bool cpsforall = false; ///< Club points only for the overall result.
    /// The group whose result window made the overall result that the players of this row hold as their club points
    /// in its session; empty while they hold the session's own.
    QString overall_by;
    /// A digest of the results that the group's last ranking was made from; empty before the first.
    QString ranked_on;
    /// The score server's notices for the group may have been lost with a damaged queue, so that its rows are judged
    /// by their own sign the next time they are counted.
    bool lostnotice = false;
    /// The note of given points that the group's last run wrote could not be written, so that the note on the disk, if
    /// any, is of an earlier run and vouches for nothing.
    bool notestale = false;

    QString init_zeit; ///< These three are "19:05:30" or empty.
    QString start_zeit;
    QString end_zeit;
    bool running = false;
    int turruntime = 0; ///< Playing time so far, in seconds.

    bool bridgemate = false;
    bool getdeal = false;
    bool leadcard = false;
    bool showrank = false;
    QDateTime visi_from;
    QDateTime visi_until;
    int deleted = 0; ///< Not used.

    Method method() const { return wertung == 2 || wertung == 3 ? Method{wertung} : Method::matchpoints; }

    bool operator==(const TurnierRow&) const = default;
    static const xbase::Layout<TurnierRow>& layout();
};

} // namespace kovelmar
