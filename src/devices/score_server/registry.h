#pragma once

#include "core/data_folder.h"
#include "devices/table_device.h"

#include <QObject>
#include <QPointer>

namespace kovelmar {
class Club;
}

namespace kovelmar::score_server {

struct RegistryRow;

/// The table through which the score server learns which group plays, its time, and what changes. With the phones
/// switched off in the settings it is neither made nor written.
class Registry final : public QObject, public TableDevice {
public:
    explicit Registry(Club& club) : club_(club) {}

    /// From now on the group's sit-out pair, newcomers and phone options go into the news. The group followed last
    /// is the current one, which hears of the options of the settings.
    void follow(Group& group);

    /// Whether the server has entered a table of this group.
    bool has_phone(const Group& group);

    /// To the current group, while the registry holds a row of it.
    void send_option(const QString& key, bool on);
    /// Writes every fifth second.
    void send_round_time(const Group& group, int restzeit);

    /// Keeps the registry when it holds rows of this group (a resume), and otherwise begins it anew with this group's
    /// clock row alone, since the server serves one group.
    void seat_players(Group& group) override;
    void forget_group(Group& group, bool others_run) override;

private:
    /// Null while there is none.
    xbase::Table<RegistryRow>* tables();
    void send_option_to(const Group& group, const QString& key, bool on);
    void send_news(const Group& group, const QString& line);
    void send_sit_out(const Group& group, int aussetzpaar);

    Club& club_;
    TablePtr<RegistryRow> tables_;
    QPointer<Group> current_;
};

} // namespace kovelmar::score_server
