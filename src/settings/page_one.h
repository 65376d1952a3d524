#pragma once

#include "settings/group_chooser.h"
#include "settings/player_group_keeper.h"
#include "settings/settings_page.h"
#include "settings/update_button.h"

namespace kovelmar::settings {

/// The window `basics`: the club, its player groups, the devices, the upload account and the language.
class PageOne : public SettingsPage {
    Q_OBJECT

public:
    PageOne(Desk& desk, GroupInUse group_in_use, Action show_page_two);

signals:
    /// New files wait for the updater, which needs the program to end.
    void update_ready();
    /// `key` is the option's name in the news for the score server.
    void phone_option_changed(const QString& key, bool on);

private:
    QWidget* club_frame();
    QWidget* player_group_frame();
    QWidget* upload_frame();
    QWidget* bridgemate_frame();
    QWidget* phone_frame();
    QWidget* program_frame();

    /// A button that works on the player groups.
    schaltflaeche* group_button(const QString& name, const Caption& caption, const QString& tip, Action action);
    void show_player_groups();
    void store_domain();
    void switch_bridgemates();
    void choose_bmpro_folder();
    void list_languages();
    void choose_language();
    void open_data_folder();
    void finish();

    PlayerGroupKeeper groups_;

    schrift heading_{*this, "lblclub", {}, schrift::Look::heading};
    GroupChooser spielertab_;
    textfeld domain_{*this, "domain", Input::text(width_of("domain")), [this] { store_domain(); }};
    meinecombobox clang_{*this, "clang", {}, [this] { choose_language(); }};
    UpdateButton cmbupdate_{*this, [this] { emit update_ready(); }};
    schaltflaeche cmbhilfe_;
    schaltflaeche cmbseite2_;
    schaltflaeche cmbfertig_{*this, "cmbfertig", "Fertig", [this] { finish(); }};
};

} // namespace kovelmar::settings
