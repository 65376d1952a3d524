#pragma once

#include "core/data_folder.h"
#include "tournament/group.h"

#include <utility>

namespace kovelmar {

struct TeamScoreRow;
struct TeamStandingRow;

/// The names of a session's tables in "turniere".
QString entrants_table_name(int db_id);
QString score_table_name(int db_id);
QString ranking_table_name(int db_id, const QString& gruppe);

/// The empty lines with which a group's entrant list begins. Two lines make a team.
std::vector<TeilnehmRow> blank_entrants(const QString& gruppe, Form form);

/// One session of a tournament: its groups, and the tables that they share. A table is opened, and brought to the
/// current layout, when it is first asked for.
class Session {
public:
    Session(Tournament& tournament, int durchgang, int db_id);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Tournament& tournament() const { return tournament_; }
    int durchgang() const { return durchgang_; }
    /// The id of group A's row, by which the session's files are named.
    int db_id() const { return db_id_; }

    /// In the order of their letters.
    std::vector<Group*> groups() const;
    /// Null when there is no such group.
    Group* group(int section) const;
    Group& first_group() const { return *groups_.front(); }

    /// The entrant lines of all groups.
    xbase::Table<TeilnehmRow>& teilnehm();

    /// Whether the score table exists, as it does from the first start of any group.
    bool has_score_table() const;
    /// The score table of a pairs or individual event, created if need be.
    xbase::Table<ResultRow>& results();
    /// Rows in the table's order. Creates nothing, and has none in a team event.
    std::vector<ResultRow> results_of(Sections sections);
    /// The score table of a team event, created if need be.
    xbase::Table<TeamScoreRow>& team_all();
    /// The standings of a team event, created if need be. Each group's start adds the fields of its rounds.
    xbase::Table<TeamStandingRow>& teammove();
    /// Closes and deletes the score table, and with it a team event's standings.
    void discard_score_table();

    /// Whether the director is yet to hear that a note of given points cannot be written. A note is a hint, so he
    /// hears of it once at most, and from then on not again.
    bool hear_of_unwritten_note() { return !std::exchange(unwritten_note_told_, true); }

private:
    friend class Tournament;

    DataFolder& data() const;
    void adopt(const std::vector<TurnierRow>& rows);

    Tournament& tournament_;
    int durchgang_;
    int db_id_;
    std::vector<std::unique_ptr<Group>> groups_;
    TablePtr<TeilnehmRow> teilnehm_;
    TablePtr<ResultRow> results_;
    TablePtr<TeamScoreRow> team_all_;
    TablePtr<TeamStandingRow> teammove_;
    bool unwritten_note_told_ = false;
};

} // namespace kovelmar
