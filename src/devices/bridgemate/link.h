#pragma once

#include "devices/bridgemate/bmpro.h"
#include "devices/bridgemate/players.h"
#include "devices/bridgemate/received.h"
#include "devices/bridgemate/section.h"
#include "devices/table_device.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace kovelmar {
class Club;
class Group;
class Session;
} // namespace kovelmar

namespace kovelmar::bridgemate {

/// The program's one link to the Bridgemates: the connection to a session's database, and the control program.
///
/// Each call does nothing for a group whose session is not connected, so a caller need not ask first. While it is
/// connected, the link follows the groups' signals by itself: it passes on the sit-out pair, keyed results,
/// the players of an individual's next round and an early end of play.
class Link final : public QObject, public TableDevice {
    Q_OBJECT

public:
    explicit Link(Club& club);
    ~Link() override;

    Club& club() const { return club_; }
    Database& con_hand() { return con_hand_; }

    bool is_connected() const { return con_hand_.is_open(); }
    /// Whether the connection is to this group's session.
    bool serves(const Group& group) const;
    /// The group's rows in the database, if the link serves it.
    std::optional<Section> section(const Group& group);

    // The connection

    /// For a session that is opened: connects if it was started with Bridgemates, and otherwise disconnects.
    void open_session(Session& session);
    /// For a tournament that is closed: disconnects, and ends the control program where its folder is known.
    void close_tournament();
    void close();

    // Starting and restarting a group

    bool look_for_server(Group& group) override;
    /// `init_db`, the movement or a team group's first round, and the launch.
    void load_group(Group& group) override;
    /// Connects again and sees that the control program runs.
    bool resume_group(Group& group) override;
    void seat_players(Group& group) override;

    /// From a start until the first result.
    bool offers_server_restart(const Group& group) const override;
    /// Asks whether the server is to keep its data, and launches the control program anew.
    void restart_server() override;
    /// The session's file goes with the group, unless others run or another group's tables have sent what is neither
    /// taken nor refused yet: then only the group's rows go.
    void forget_group(Group& group, bool others_run) override;

    /// Connects to the session's database, which is made if need be, and fills the group's section with all but its
    /// movement. False, after a message, when that fails.
    bool init_db(Group& group);
    /// Connects a group that has been started before. A first start that was cut short before the group's movement
    /// was in the file is completed, as long as nothing has been played. False, after a message, when that fails.
    bool complete_load(Group& group);
    /// Launches the control program. One that runs is told instead to send the group's movement again.
    void startbmpro(Group& group, Server server);

    // Changes during play

    /// For a name that was entered in the line `id` of a running group.
    void addplayer(Group& group, int id, Player player);
    /// For a line of a running group whose number was changed by hand.
    void send_entrant(Group& group, const TeilnehmRow& line);
    /// Hands the terminals the matches of a team round. The director is told when the database refuses.
    void load_team_round(Group& group, int round);
    /// The same for a group that goes on after a break, where the database has not got that round yet.
    void restore_team_round(Group& group, int round);
    /// For a deal that the director has deleted.
    void forget_deal(Group& leader, int board);

    /// Writes again the director's corrections that were to supersede rows waiting in the database, and that it
    /// refused.
    void retry_write_backs();
    /// Whether the row is one that a correction still refused is to supersede: taken, it would undo the correction.
    bool is_superseded(const ReceivedRow& row) const;

    /// Whether the hands are keyed at the tables, so that the play windows must fetch them with `savedeal`.
    bool takes_keyed_hands() const { return enterhandrecord_; }

signals:
    /// `is_connected` or `offers_server_restart` may have changed.
    void state_changed();
    void launched();

private:
    bool connect_to(Session& session);
    bool others_wait(Group& group);
    bool prepare_file(Session& session);
    void follow(Session& session);
    bool reconnect(Session& session);
    bool load_rounds(Section rows, Group& group);
    void relaunch_if_ended(Group& group);
    void set_just_started(Group* group);
    void send_round_names(Group& leader, int round);
    void end_play_before(Group& leader, int round);
    void write_back(const Group& group, std::function<bool(Waiting)> write,
                    std::function<bool(const ReceivedRow&)> covers);
    std::vector<std::pair<Group*, Section>> field_of(Group& leader);

    Club& club_;
    Database con_hand_;
    int db_id_ = 0;       ///< Of the connected session.
    QString aktaccessdb_; ///< The file that `init_db` has connected to.
    bool enterhandrecord_ = false;
    QPointer<Group> just_started_;      ///< Until the first result arrives.
    std::unique_ptr<QObject> listener_; ///< Receives the signals of the connected session's groups.
    struct RefusedWriteBack {
        std::function<bool()> write;
        std::function<bool(const ReceivedRow&)> covers;
    };
    std::vector<RefusedWriteBack> refused_write_backs_;
};

} // namespace kovelmar::bridgemate
