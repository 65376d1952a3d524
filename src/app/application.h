#pragma once

#include "core/club.h"
#include "devices/score_server/registry.h"
#include "play/common/play_room.h"
#include "results/common/result_room.h"
#include "tournament/deals/deal_analyst.h"
#include "ui/desk.h"
#include "ui/navigator.h"
#include "ui/window_slot.h"

#include <QObject>

#include <list>
#include <memory>

class QSessionManager;

namespace kovelmar {

namespace setup {
class teilnehm;
}

namespace play {
class PlayWindow;
}

class MainWindow;
class serverlog;
class Tournament;
struct TurnierRow;

/// The running program. It owns the open tournament and all modeless windows, and leads from one room to another.
/// Each subject below has its own source file.
class Application final : public QObject, public Navigator {
    Q_OBJECT

public:
    explicit Application(Club& club);
    ~Application() override;

    // Start and end: application.cpp

    /// Runs the start-up and opens the main window. False when the program has to end; the director has been told why.
    bool start();
    void quit() override;
    Desk& desk() { return desk_; }

    // The open tournament: open_tournament.cpp

    /// Null when none is open.
    Tournament* tournament() const { return tournament_.get(); }
    /// Opens a tournament from the list, unless a play window is open.
    void get_turnier(const TurnierRow& key_row);
    void continue_newest_tournament();
    void create_tournament();
    void delete_tournament(int key);
    void t_init() override;

    // Setup: setup_windows.cpp

    void show_entrants(Group& group) override;

    // Play: play_windows.cpp

    void show_play(Group& group) override;
    bool is_play_open(const Group& group) const override;
    void close_play(const Group& group) override;
    void slowtimer() override;

    // Results: result_windows.cpp

    bool show_result(Group& group) override;
    void close_result() override;
    void export_tournament() override;
    /// Closes the open tournament, and returns when the director is done with "Auswertungen".
    void show_evaluations();

    // Movements and deals: movement_windows.cpp

    void show_movement(Group& group, const MovementId& id, std::function<void()> take) override;
    void edit_movement(const MovementId& id, bool as_copy) override;
    /// Whether any play window has its result timer on.
    bool is_polling_results() const;

    void show_extras(Group& group) override;

    // Devices

    std::vector<TableDevice*> table_devices() override;
    bridgemate::Link& bridgemate_link() override { return *bridgemate_link_; }
    hub::Link& hub_link() override { return *hub_link_; }
    score_server::Registry& phone_registry() override { return phone_registry_; }

    // Settings and help: settings_windows.cpp

    void show_settings();
    void show_help(const QString& page) override;

signals:
    /// The event loop is to be left.
    void ended(int exit_code);

private:
    // Start and end

    void install_font();
    void guard_session_end(QSessionManager& manager);
    ErrorChoice show_error(const ErrorCase& error);
    QStringList describe_state() const;
    static std::optional<CurrentObject> current_object();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Club& club_;
    Desk desk_;
    DealAnalyst analyst_{club_};
    std::unique_ptr<bridgemate::Link> bridgemate_link_; ///< Outlives the windows, which use it.
    std::unique_ptr<hub::Link> hub_link_;
    score_server::Registry phone_registry_{club_};

    // The open tournament. Windows are declared after it, so that they end before it does.

    void open_turnier(int key);

    std::unique_ptr<Tournament> tournament_;
    WindowSlot<MainWindow> ostart_;

    // Setup

    /// For the tournament that has just been opened or created.
    void open_entrants_window();

    /// The start and restart buttons depend on whether a play window is open.
    void refresh_entrants_after(const uni_form& play_window);

    WindowSlot<setup::teilnehm> oteilnehm_;
    QPoint teilnehm_place_{20, 20}; ///< its inside, as `uni_form::place` gives it
    QPoint teilnehm_frame_{20, 20};

    // Play

    bool has_play_window() const;
    void close_play_windows();

    play::PlayRoom play_room_{analyst_};
    std::map<int, WindowSlot<>> ospiel_; ///< by section

    // Results

    bool show_pairs_result(Group& group);

    results::ResultRoom result_room_{analyst_};
    WindowSlot<> oergebnis_;

    // Movements and deals

    // Devices: hub_windows.cpp

    void connect_hub();
    void share_clock_with_hub(play::PlayWindow& window);
    void log_for_hub(const QString& line);

    WindowSlot<serverlog> oserverlog_;

    // Settings and help

    void show_settings_page_two();
    void show_settings_page_three();
    void show_command_window();
    /// Has every open window read its tables anew.
    void show_changed_tables();
    void quit_for_update();

    WindowSlot<> obasics_;
    WindowSlot<> obasics2_;
    WindowSlot<> obasics3_;
    WindowSlot<> ocommand_;
    std::list<WindowSlot<>> help_windows_;
    bool copyupdate_ = false; ///< The updater is to be launched at the end.
};

} // namespace kovelmar
