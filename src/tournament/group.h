#pragma once

#include "core/tables/results.h"
#include "core/tables/teilnehm.h"
#include "core/tables/turnier.h"
#include "engine/movements/movement.h"
#include "tournament/sections.h"
#include "tournament/teams/halves.h"

#include <QObject>

#include <functional>
#include <set>

namespace kovelmar {

class Club;
class Session;
class Tournament;

enum class RunState { not_running, running, finished };

/// The sections that the group of this row is scored with: its own, or every group's when they share their boards.
Sections field_of(const TurnierRow& row);

/// One group of one session: its `turnier` row, its share of the session's tables, and the news about them.
///
/// Whoever changes a group's entrants or results through the session's tables emits the matching signal afterwards.
/// Signals about results go out from the `leader`, whose play window shows them.
class Group : public QObject {
    Q_OBJECT

public:
    Group(Session& session, const TurnierRow& row);

    Session& session() const { return session_; }
    Tournament& tournament() const;
    Club& club() const;

    int turnierid() const { return turnierid_; }
    int section() const { return section_; }
    QString gruppe() const { return letter_of(section_); }

    /// The group's row as it is now. Each call reads it anew, so take a copy before a loop.
    TurnierRow row() const;
    /// Stores what `edit` changes, and then emits `row_changed`.
    void change(const std::function<void(TurnierRow&)>& edit);

    Form form() const { return row().t_form; }
    RunState state() const;
    int g_runden() const { return row().runden; }
    int boardsprorunde() const { return row().bpr; }
    /// 0 when nobody sits out, or while it is not known who does.
    int aussetzpaar() const { return row().aussetzp; }

    /// This group, or every group of the session when they share their boards.
    Sections field() const;
    /// The `turnier` ids of the field's groups.
    std::set<int> field_turnierids() const;
    /// The group whose play window serves this one: itself, or group A on shared boards.
    Group& leader();

    /// The group's lines of the entrant list, blank ones too, by running number.
    std::vector<TeilnehmRow> entrants() const;
    /// The group's own result rows; none before its start.
    std::vector<ResultRow> results() const;
    /// The result rows of the whole `field`.
    std::vector<ResultRow> field_results() const;

    /// The name of the table in "turniere" that holds the group's ranking.
    QString dbres() const;
    /// The name of the table in "turniere" that holds the overall result made in the group's result window.
    QString dbges() const { return QString("ges_%1").arg(turnierid()); }

    /// Sets the end time, unless there is one, and then emits `play_ended`.
    void end_play();

    /// The working movement of a pairs or individual group; empty until it is generated or rebuilt.
    Movement db_move;
    /// Whether tables of `db_move` hand boards to and fro.
    bool mitaustausch = false;
    /// Whether the group waits for its players' numbers from the tables.
    bool wait_for_paare = false;

signals:
    void row_changed();
    void entrants_changed();
    void deals_changed();

    /// Result rows were made, freed, rearranged or scored: show them anew.
    void results_changed();
    /// A device's results of that round are on the disk.
    void results_arrived(int round);
    /// A device has changed rows that a ranking may have counted without announcing their round: it opened a row
    /// again, or stored a result that it could not mark as taken. A pairs ranking that is showing no longer holds.
    void device_results_changed();
    /// The director has changed this row, which the devices should learn.
    void result_keyed(const kovelmar::ResultRow& row);
    /// The director has changed what this half of a team board holds, which the devices should learn.
    void half_keyed(const kovelmar::TeamScoreRow& board, kovelmar::Half half);

    /// A table has logged on or sent its first word. The pairs play window then starts its timer and its clock.
    void table_reported();
    /// All numbers have come in from the tables.
    void pair_numbers_known();
    /// The round clock has been given this many seconds, which the hub should learn.
    void round_time_set(int restzeit);
    /// A round of pairs or individuals has all its results.
    void round_completed(int round);
    /// After that, the round that is played next.
    void round_begun(int round);
    /// The director has ended play: what was open from this round on will not be played.
    void rounds_dropped(int from_round);

    void play_started();
    void sit_out_known(int aussetzpaar);
    /// A latecomer or a rover pair has joined.
    void movement_changed(bool latecomer);
    void play_ended();
    /// The group's results have been thrown away, and it can be started again.
    void restarted();

private:
    Session& session_;
    int turnierid_;
    int section_;
    mutable int recno_;
};

} // namespace kovelmar
