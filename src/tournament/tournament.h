#pragma once

#include "tournament/row_completion.h"
#include "tournament/session.h"

namespace kovelmar {

struct PaarungRow;
struct SpielerRow;
struct StrafscoreRow;

/// The open tournament: one or more sessions, each of one or more groups. A `Session` lives as long as its tournament,
/// a `Group` until its row is removed.
class Tournament : public QObject {
    Q_OBJECT

public:
    /// Adds a tournament of today with the club's defaults and an empty entrant list. `completion` is the step of
    /// `bring_rows_whole`; without one, as with no device that writes into the score table, the rows are whole.
    static std::unique_ptr<Tournament> create(Club& club, RowCompletion completion = {});

    /// Null, after telling the director, when the tournament has lost its entrant list.
    static std::unique_ptr<Tournament> open(Club& club, int zumturnier, RowCompletion completion = {});

    Club& club() const { return club_; }
    /// The tournament's key: the id of group A of session 1.
    int zumturnier() const { return zumturnier_; }
    Form form() const { return first_group().form(); }
    /// Whether `create` made this object.
    bool is_new() const { return is_new_; }

    /// In the order of their numbers.
    std::vector<Session*> sessions() const;
    /// Null when there is no such session.
    Session* session(int durchgang) const;
    Session& first_session() const { return *sessions_.front(); }
    Group& first_group() const { return first_session().first_group(); }
    /// The groups of all sessions.
    std::vector<Group*> groups() const;

    /// `Group::change` for every group of every session.
    void change_all(const std::function<void(TurnierRow&)>& edit);

    /// Follows the `turnier` table after rows of groups or sessions were added or removed; emits `structure_changed`.
    void reload();

    const RowCompletion& row_completion() const { return row_completion_; }

    /// The name of the player group in use.
    QString spielertab() const;
    xbase::Table<SpielerRow>& spieler();
    xbase::Table<PaarungRow>& paarung();
    /// The penalties of all tournaments.
    xbase::Table<StrafscoreRow>& strafscore();

signals:
    void structure_changed();

private:
    Tournament(Club& club, int zumturnier);

    void adopt_older_ranking();
    /// A start that was cut off before its table of scores was made did not happen. The director's scramble and skip
    /// rounds stay as they are, since a start leaves them so.
    void reset_start_without_results();

    Club& club_;
    int zumturnier_;
    bool is_new_ = false;
    RowCompletion row_completion_;
    std::vector<std::unique_ptr<Session>> sessions_;
    TablePtr<SpielerRow> spieler_;
    TablePtr<PaarungRow> paarung_;
    TablePtr<StrafscoreRow> strafscore_;
};

/// One above the highest id in `turnier`. Deleted tournaments keep theirs, so no id is given twice.
int next_turnier_id(const DataFolder& data);

/// Makes spare rows of the deals and penalties that stand under an id which no row of `turnier` holds, in the tables
/// that all tournaments share, before the id is taken: an import cut short may have left them, and they are none of
/// the tournament, group or session that takes it.
void clear_rows_of_untaken_id(DataFolder& data, int id);

} // namespace kovelmar
