/*
 * Keeps one open connection to the Bridgemate file of a single session and carries the
 * tournament's changes into it as rows of the affected sections. A first start runs through
 * `load_group`, which prepares the file, fills the section, writes the rounds and launches the
 * control program; `resume_group` repairs or reuses what an earlier start left. From then on the
 * handlers set up in `follow` react to the groups' signals. Corrections that the database refuses
 * are queued until `retry_write_backs` gets them through. `close` drops the connection, the
 * handlers and the queue together, because they all belong to the same file.
 */
#include "devices/bridgemate/link.h"

#include "core/club.h"
#include "core/tables/team_all.h"
#include "devices/bridgemate/hand_records.h"
#include "devices/bridgemate/intake.h"
#include "devices/bridgemate/options.h"
#include "devices/bridgemate/probe.h"
#include "devices/bridgemate/received.h"
#include "devices/bridgemate/schema.h"
#include "devices/bridgemate/section_setup.h"
#include "devices/bridgemate/team_rounds.h"
#include "platform/file.h"
#include "tournament/tournament.h"

#include <QDir>
#include <QSysInfo>

#include <algorithm>
#include <tuple>

namespace kovelmar::bridgemate {
namespace {

// The name depends on the session's `db_id`, the same number that `serves` compares, so one file
// belongs to one session and is shared by its groups.
QString file_of(const Session& session)
{
    return database_path(session.tournament().club().data(), session.db_id());
}

// A row counts as soon as one of its two contracts is filled in; rows without a positive section
// are passed over.
bool has_team_result(Session& session)
{
    return session.tournament().form() == Form::teams && session.has_score_table() &&
           session.team_all().find([](const TeamScoreRow& row) {
               return row.section > 0 && !(row.contract_h.isEmpty() && row.contract_v.isEmpty());
           });
}

bool has_stored_result(Session& session)
{
    return has_team_result(session) || std::ranges::any_of(session.results_of(Sections::all()), was_played);
}

// Unlike the version for a session, this looks at one group alone: a session may have results
// while this group has none, and its cut-short start can then still be completed.
bool has_stored_result(Group& group)
{
    if (group.form() != Form::teams)
        return std::ranges::any_of(group.results(), was_played);
    return group.session().has_score_table() && group.session().team_all().find([&](const TeamScoreRow& row) {
        return row.section == group.section() && !(row.contract_h.isEmpty() && row.contract_v.isEmpty());
    });
}

/// Also counts the results that wait in the database.
bool has_any_result(Session& session, Database& database)
{
    // If the table cannot be read, the answer rests on the results stored in the tournament alone.
    const auto received = database.select("SELECT COUNT(*) FROM [ReceivedData]");
    return (received && received->front()[0].toInt() > 0) || has_stored_result(session);
}

/// False also when that cannot be read.
bool lacks_movement(const Section& rows)
{
    // A failed query yields no count and so "not lacking", which keeps `complete_load` from
    // writing a movement over rows that it could not see.
    const auto count = rows.database().select("SELECT COUNT(*) FROM [RoundData] WHERE [Section] = ?", {rows.id()});
    return count && count->front()[0].toInt() == 0;
}

/// The file appears only when it is ready, so that a start cut short leaves either none or one the start can use.
void make_from_template(const QString& model, const QString& file)
{
    // `completeBaseName` cuts at the last dot only, so a file "a.b.c" gets the draft "a.b.new.c"
    // in the same folder.
    const QFileInfo info(file);
    const QString draft = info.dir().filePath(info.completeBaseName() + ".new." + info.suffix());
    platform::write_file_atomically(draft, platform::read_file(model));
    {
        // The inner scope ends the `Database` object before the draft is read back below.
        Database database;
        // Without this table the control program takes its options from the registry, where we put them.
        if (database.open(draft))
            database.execute("DROP TABLE [Settings]");
    }
    platform::write_file_atomically(file, platform::read_file(draft));
    QFile::remove(draft);
}

void tell_movement_not_loaded(const Group& group)
{
    group.club().dialogs().tell(QString("Das Movement der Gruppe %1 konnte nicht in die Bridgemate-Datei geschrieben "
                                        "werden.\nBitte starten Sie die Gruppe neu.")
                                    .arg(group.gruppe()),
                                Icon::stop);
}

} // namespace

Link::Link(Club& club) : club_(club) {}

Link::~Link() = default;

// `close` does not reset `db_id_`, so the number alone proves nothing: the open connection has to
// be tested with it.
bool Link::serves(const Group& group) const
{
    return is_connected() && group.session().db_id() == db_id_;
}

std::optional<Section> Link::section(const Group& group)
{
    return serves(group) ? std::optional(Section(con_hand_, group.section())) : std::nullopt;
}

// An earlier connection is dropped in any case. The conditions run from left to right, and
// `connect_to` comes last: it is tried only with Bridgemates switched on, a group that has a start
// time and a file that exists. The notice therefore appears only for a file that is there but does
// not open.
void Link::open_session(Session& session)
{
    close();
    const auto has_started = [](const Group* group) { return !group->row().start_zeit.isEmpty(); };
    if (club_.basics().bridgemate && std::ranges::any_of(session.groups(), has_started) &&
        QFile::exists(file_of(session)) && !connect_to(session))
        club_.dialogs().notice("Bridgemate-Datei kann nicht göffnet werden.");
}

void Link::close_tournament()
{
    // Has to be asked before `close`, after which the answer would be no.
    const bool was_connected = is_connected();
    close();
    if (was_connected)
        killbmpro(club_);
}

// Destroying `listener_` disconnects the handlers of the groups' signals. The refused corrections
// must go too, since they write through `con_hand_` and would otherwise land in the file opened
// next.
void Link::close()
{
    con_hand_.close();
    aktaccessdb_.clear();
    listener_.reset();
    refused_write_backs_.clear();
    set_just_started(nullptr);
}

// The old connection is gone even when the new one fails. `state_changed` is emitted within
// `close` and again at the end, because only then does `is_connected` answer for the new session.
bool Link::connect_to(Session& session)
{
    close();
    if (!con_hand_.open(file_of(session)))
        return false;
    db_id_ = session.db_id();
    add_missing_columns(con_hand_);
    enterhandrecord_ = enterhandrecord();
    follow(session);
    emit state_changed();
    return true;
}

void Link::follow(Session& session)
{
    // Replacing the listener removes the earlier connections, so `follow` may be called repeatedly
    // for the same session; without that, one keyed result would be written several times.
    listener_ = std::make_unique<QObject>();
    for (Group* group : session.groups()) {
        connect(group, &Group::sit_out_known, listener_.get(), [this, group] {
            send_sit_out_pair({con_hand_, group->section()}, *group);
        });
        // The row is captured by value, because a refused write is repeated long after the
        // signal's reference has ended. Section, table, round and board together tell which
        // waiting row the correction covers.
        connect(group, &Group::result_keyed, listener_.get(), [this, group](const ResultRow& row) {
            write_back(
                *group, [this, row](Waiting waiting) { return modifyscore(con_hand_, row, waiting); },
                [row](const ReceivedRow& sent) {
                    return std::tuple(sent.section, sent.table, sent.round, sent.board) ==
                           std::tuple(row.section, row.table, row.round, row.board);
                });
        });
        connect(group, &Group::half_keyed, listener_.get(), [this, group](const TeamScoreRow& board, Half half) {
            // Here too the handlers keep copies. A half is recognised by section, table, board and
            // both pair numbers, which are read through the fields that belong to that half.
            const int section = group->section();
            const HalfFields& fields = fields_of(half);
            write_back(
                *group,
                [this, section, board, half](Waiting waiting) {
                    return supersede_half(con_hand_, section, board, half, waiting);
                },
                [section, table = board.*fields.table, number = board.board, north_south = board.*fields.north_south,
                 east_west = board.*fields.east_west](const ReceivedRow& sent) {
                    return std::tuple(sent.section, sent.table, sent.board, sent.pairns, sent.pairew) ==
                           std::tuple(section, table, number, north_south, east_west);
                });
        });
        connect(group, &Group::round_begun, listener_.get(),
                [this, group](int round) { send_round_names(*group, round); });
        connect(group, &Group::rounds_dropped, listener_.get(),
                [this, group](int round) { end_play_before(*group, round); });
        connect(group, &Group::results_arrived, listener_.get(), [this] { set_just_started(nullptr); });
    }
}

// Three ways out: for a finished group the waiting rows are kept and the outcome of the write is
// not looked at; otherwise a successful write ends the matter, and a refused one is queued with
// the test for the rows it covers.
void Link::write_back(const Group& group, std::function<bool(Waiting)> write,
                      std::function<bool(const ReceivedRow&)> covers)
{
    // During play what waits is taken as soon as the intake goes on; after the end the director is asked.
    if (group.state() == RunState::finished) {
        write(Waiting::kept);
        return;
    }
    if (write(Waiting::superseded))
        return;
    // Only the first refusal is reported. While the queue holds an entry, further ones are added
    // silently; once it has been emptied, the next refusal is reported again.
    if (refused_write_backs_.empty())
        club_.dialogs().tell(database_problem);
    refused_write_backs_.push_back({[write] { return write(Waiting::superseded); }, std::move(covers)});
}

// An entry leaves the queue when its write returns true; the others stay, in their order, for the
// next call.
void Link::retry_write_backs()
{
    std::erase_if(refused_write_backs_, [](const RefusedWriteBack& refused) { return refused.write(); });
}

bool Link::is_superseded(const ReceivedRow& row) const
{
    return std::ranges::any_of(refused_write_backs_,
                               [&](const RefusedWriteBack& refused) { return refused.covers(row); });
}

// True means that the start may go on: with Bridgemates switched off, with the server found, or
// because the director wants to start regardless.
bool Link::look_for_server(Group&)
{
    if (!club_.basics().bridgemate || probe_server(platform::serial_ports()))
        return true;
    const Question question{.text = "Der Bridgemate-Server kann nicht gefunden werden. Trotzdem Starten?",
                            .icon = Icon::stop};
    return club_.dialogs().choose(question) == Answer::yes;
}

bool Link::init_db(Group& group)
{
    // `aktaccessdb_` is set by `prepare_file` alone and cleared by `close`. A connection made by
    // `open_session` or `reconnect` therefore still passes through `prepare_file` once, while a
    // second group of the same session skips it and leaves a running control program alone.
    if (aktaccessdb_ != file_of(group.session()) && !prepare_file(group.session()))
        return false;
    // The group may be newer than the connection.
    follow(group.session());
    const bool filled = fill_section({con_hand_, group.section()}, group);
    if (!filled)
        tell_movement_not_loaded(group);
    return filled;
}

bool Link::prepare_file(Session& session)
{
    // The control program is ended before the file is made and opened, so that it does not work on
    // it meanwhile.
    if (bmpro_runs())
        killbmpro(club_);

    const QString file = file_of(session);
    provide_template(club_.data());
    // An existing file is never replaced by the template, as it may hold the rows of other groups.
    if (const QString model = template_path(club_.data()); !QFile::exists(file) && QFile::exists(model))
        make_from_template(model, file);
    if (!connect_to(session)) {
        club_.dialogs().tell(
            QString("Die Datenquelle dbs\\%1 konnte nicht geöffnet werden.").arg(QFileInfo(file).fileName()));
        return false;
    }

    // Must follow `connect_to`, whose call of `close` clears this name.
    aktaccessdb_ = file;
    // Whatever clients the file listed, it is left with this computer as the single one, under ID
    // 1.
    con_hand_.execute("DELETE FROM [Clients]");
    con_hand_.insert("Clients", {{"ID", 1}, {"Computer", QSysInfo::machineHostName()}});
    return true;
}

void Link::load_group(Group& group)
{
    // When `init_db` fails it has already told the director, so there is no second message here.
    if (!club_.basics().bridgemate || !init_db(group))
        return;
    enterhandrecord_ = enterhandrecord();
    if (load_rounds({con_hand_, group.section()}, group))
        startbmpro(group, Server::reset);
    else
        tell_movement_not_loaded(group);
}

bool Link::load_rounds(Section rows, Group& group)
{
    // A team group gets round 1 only; `load_team_round` supplies the later ones. Other forms get
    // their movement in one go.
    return group.form() == Form::teams ? bminitfight(rows, group, 1) : load_movement(rows, group);
}

bool Link::resume_group(Group& group)
{
    if (!complete_load(group))
        return false;
    // With Bridgemates switched off, perhaps just now in `reconnect`, there is no section, and the
    // group resumes without them.
    if (auto rows = section(group)) {
        relaunch_if_ended(group);
        rows->resend_seats();
    }
    return true;
}

bool Link::complete_load(Group& group)
{
    if (!club_.basics().bridgemate)
        return true;
    // A start that ended before the file was made leaves nothing to keep.
    Session& session = group.session();
    // Stored results without a file also lead to `reconnect`: the connection then fails, and the
    // director decides whether to go on without Bridgemates.
    if (!serves(group) && (QFile::exists(file_of(session)) || has_stored_result(session)) && !reconnect(session))
        return false;
    // The setting is read afresh because `reconnect` also returns true after switching Bridgemates
    // off. Once the group has results, its rows are left as they are.
    if (!club_.basics().bridgemate || has_stored_result(group))
        return true;
    if (const auto rows = section(group); rows && !lacks_movement(*rows))
        return true;
    // Not being served at this point means that there was neither a file nor a stored result in
    // the session, so `init_db` makes everything from the start. Otherwise the file is in use
    // already and only this group's section is filled.
    if (!serves(group)) {
        if (!init_db(group))
            return false;
    } else if (!fill_section({con_hand_, group.section()}, group)) {
        tell_movement_not_loaded(group);
        return false;
    }
    enterhandrecord_ = enterhandrecord();
    if (!load_rounds({con_hand_, group.section()}, group)) {
        tell_movement_not_loaded(group);
        return false;
    }
    return true;
}

// True does not promise a connection, only that the caller may go on; Bridgemates may have been
// switched off instead.
bool Link::reconnect(Session& session)
{
    if (connect_to(session))
        return true;
    if (!club_.dialogs().ask_ok_cancel(
            "Es konnte keine Verbindung zur Bridgemate-Turnier-Datei hergestelllt werden.\n"
            "Bridgemates abschalten (OK). Wählen Sie 'Abbrechen' und dann 'Neustart', um die Datei neu zu erstellen."))
        return false;
    club_.change_basics([](BasicsRow& basics) { basics.bridgemate = false; });
    club_.dialogs().tell("Die Verwendung von Bridgemates wurde abgeschaltet.");
    return true;
}

void Link::relaunch_if_ended(Group& group)
{
    if (group.state() == RunState::finished || bmpro_runs())
        return;
    // With a path configured the program is launched without a question.
    if (!club_.basics().bmpropath.isEmpty() ||
        club_.dialogs().ask("BMPro ist nicht gestartet. Soll es jetzt gestartet werden?", Answer::yes))
        startbmpro(group, Server::reset);
}

void Link::seat_players(Group& group)
{
    if (const auto rows = section(group)) {
        send_sit_out_pair(*rows, group);
        seat_entrants(*rows, group);
        set_just_started(&group);
    }
}

void Link::startbmpro(Group& group, Server server)
{
    // A control program that runs is not launched again, and `server` has no effect: the section
    // is reloaded from round 1.
    if (auto rows = section(group); rows && bmpro_runs()) {
        rows->reload_from(1);
        return;
    }
    enterhandrecord_ = enterhandrecord();
    write_options(group);
    launch_bmpro(group, server, has_any_result(group.session(), con_hand_));
    emit launched();
}

bool Link::offers_server_restart(const Group& group) const
{
    // `just_started_` may be another group of the session: the server is shared, so the offer
    // holds for all groups the link serves.
    return serves(group) && just_started_ && !club_.basics().bmpropath.isEmpty();
}

void Link::set_just_started(Group* group)
{
    just_started_ = group;
    emit state_changed();
}

void Link::restart_server()
{
    // A copy, since a result that arrives while the question is open clears `just_started_`.
    // Should the group itself be deleted meanwhile, the copy turns null and nothing is restarted.
    const QPointer<Group> group = just_started_;
    const Answer answer = club_.dialogs().choose(
        {.text = "Klick auf 'Wiederholen' verbindet den Server neu mit dem Rechner und erhält die Daten im Server.\n"
                 "(Sinnvoll nach temporärer Unterbrechnung der Verbindung, BCS zeigt 'nicht verbunden')\n"
                 "'Ignorieren' verwirft alle Daten im Server und sendet das Movement erneut.\n"
                 "(Sie haben das Turnier gestartet und der Server war nicht angeschlossen)",
         .buttons = {Answer::abort, Answer::retry, Answer::ignore},
         .preselected = Answer::abort});
    if (!group || (answer != Answer::retry && answer != Answer::ignore))
        return;
    // Without this, `startbmpro` would find the program running and merely reload the section,
    // ignoring the answer.
    killbmpro(club_);
    startbmpro(*group, answer == Answer::retry ? Server::keep : Server::reset);
}

void Link::forget_group(Group& group, bool others_run)
{
    // `others_wait` may open the connection itself, and `section` then finds the group's rows.
    if (others_run || others_wait(group)) {
        if (auto rows = section(group)) {
            rows->remove();
            unlist_players(*rows, group);
        }
        return;
    }

    // Our own connection has to be closed before the file can be deleted.
    close();
    const QString file = file_of(group.session());
    if (!QFile::exists(file))
        return;
    club_.change_basics([](BasicsRow& basics) { basics.lastzt = 0; });
    // Windows would refuse to delete the file under the control program; other systems must not either.
    if (!bmpro_runs() && QFile::remove(file))
        return;
    // The file could not go, so it is opened again to take out this group's section and the player
    // names.
    if (club_.basics().bridgemate && connect_to(group.session())) {
        Section(con_hand_, group.section()).remove();
        con_hand_.execute("DELETE FROM [PlayerNames]");
    } else {
        QFile::remove(file);
    }
}

bool Link::others_wait(Group& group)
{
    // Without a connection, and with no file that opens, nothing can be waiting.
    if (!serves(group) &&
        !(club_.basics().bridgemate && QFile::exists(file_of(group.session())) && connect_to(group.session())))
        return false;
    const auto waiting = con_hand_.select(
        "SELECT COUNT(*) FROM [ReceivedData] WHERE [Section] <> ? AND " + not_processed, {group.section()});
    // A file that cannot be read may hold them all the same.
    return !waiting || waiting->front()[0].toInt() > 0;
}

void Link::addplayer(Group& group, int id, Player player)
{
    if (const auto rows = section(group))
        bridgemate::addplayer(*rows, group, id, player);
}

void Link::send_entrant(Group& group, const TeilnehmRow& line)
{
    const auto rows = section(group);
    // Lines without a number, team groups and groups that are not running are passed over.
    if (rows && line.p_nummer > 0 && group.form() != Form::teams && group.row().running)
        reseat_entrant(*rows, group, line);
}

void Link::send_round_names(Group& leader, int round)
{
    if (leader.form() != Form::individual)
        return;
    for (const auto& [group, rows] : field_of(leader))
        seat_round(rows, *group, round);
}

void Link::end_play_before(Group& leader, int round)
{
    // Round 0 or a negative one is raised to 1, the first round there is.
    for (auto& [group, rows] : field_of(leader))
        rows.end_before(std::max(round, 1));
}

void Link::load_team_round(Group& group, int round)
{
    if (const auto rows = section(group); rows && !bminitfight(*rows, group, round)) {
        club_.dialogs().tell(QString("Die Runde %1 konnte nicht in die Bridgemate-Datei geschrieben werden.\n"
                                     "Bitte schließen Sie das Fenster 'Spielverlauf' und öffnen Sie es erneut.")
                                 .arg(round),
                             Icon::stop);
    }
}

void Link::restore_team_round(Group& group, int round)
{
    // The round is written only if it is missing, so rows already there stay untouched.
    if (const auto rows = section(group); rows && lacks_round(*rows, group, round))
        load_team_round(group, round);
}

void Link::forget_deal(Group& leader, int board)
{
    for (const auto& [group, rows] : field_of(leader))
        remove_hand_record(rows, board);
}

// Pairs each group of the leader's field with its section. The list is empty while the session is
// not connected, so the loops over it then do nothing.
std::vector<std::pair<Group*, Section>> Link::field_of(Group& leader)
{
    std::vector<std::pair<Group*, Section>> field;
    for (Group* group : leader.session().groups()) {
        if (const auto rows = section(*group); rows && leader.field().contains(group->section()))
            field.emplace_back(group, *rows);
    }
    return field;
}

} // namespace kovelmar::bridgemate
