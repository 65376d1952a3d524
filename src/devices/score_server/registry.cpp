#include "devices/score_server/registry.h"

#include "core/club.h"
#include "devices/score_server/shared_tables.h"
#include "tournament/tournament.h"
#include "xbase/error.h"
#include "xbase/files.h"

namespace kovelmar::score_server {
namespace {

constexpr char table_name[] = "tables";

auto of_group(const Group& group)
{
    return [id = group.turnierid()](const RegistryRow& row) { return row.turnierid == id; };
}

/// A full channel gives up its oldest whole lines, but never the one just added. What the server has left there
/// without a line feed counts as one line.
void append_news(RegistryRow& row, const QString& line)
{
    const QString added = line + '\n';
    const qsizetype room = RegistryRow::layout().width_of("news") - added.size();
    QString kept = row.news;
    while (kept.size() > room) {
        const qsizetype end = kept.indexOf('\n');
        kept.remove(0, end < 0 ? kept.size() : end + 1);
    }
    row.news = kept + added;
}

QString option_line(const QString& key, bool on)
{
    return QString("%1=%2;").arg(key).arg(on);
}

} // namespace

xbase::Table<RegistryRow>* Registry::tables()
{
    if (!club_.basics().kvsmart)
        return nullptr;
    DataFolder& data = club_.data();
    if (!tables_ && DataFolder::has_table(data.turniere(), table_name))
        tables_ = open_shared_table<RegistryRow>(data, table_name);
    return tables_.get();
}

void Registry::follow(Group& group)
{
    current_ = &group;
    disconnect(&group, nullptr, this, nullptr);
    connect(&group, &Group::sit_out_known, this, [this, &group](int aussetzpaar) { send_sit_out(group, aussetzpaar); });
    connect(&group, &Group::movement_changed, this, [this, &group](bool latecomer) {
        send_news(group, "/*reload*/");
        if (latecomer)
            send_news(group, "misspair=0;");
    });
    connect(&group, &Group::row_changed, this, [this, &group, before = group.row()]() mutable {
        const TurnierRow now = group.row();
        if (now.getdeal != before.getdeal)
            send_option_to(group, "getdeal", now.getdeal);
        if (now.leadcard != before.leadcard)
            send_option_to(group, "leadcard", now.leadcard);
        before = now;
    });
}

bool Registry::has_phone(const Group& group)
{
    const auto is_phone = [&](const RegistryRow& row) {
        return of_group(group)(row) && row.tablenum != RegistryRow::clock_row;
    };
    return tables() && tables()->find(is_phone);
}

void Registry::send_option(const QString& key, bool on)
{
    if (current_)
        send_option_to(*current_, key, on);
}

void Registry::send_option_to(const Group& group, const QString& key, bool on)
{
    const auto has_table = [&](const RegistryRow& row) { return of_group(group)(row) && row.tablenum > 0; };
    if (tables() && tables()->find(has_table))
        send_news(group, option_line(key, on));
}

void Registry::send_round_time(const Group& group, int restzeit)
{
    constexpr int seconds_between_writes = 5;
    if (restzeit % seconds_between_writes != 0 || !tables())
        return;
    tables()->change_where(
        [&](const RegistryRow& row) { return of_group(group)(row) && row.tablenum == RegistryRow::clock_row; },
        [restzeit](RegistryRow& row) { row.client = QString::number(restzeit); });
}

void Registry::send_news(const Group& group, const QString& line)
{
    if (tables())
        tables()->change_where(of_group(group), [&](RegistryRow& row) { append_news(row, line); });
}

void Registry::send_sit_out(const Group& group, int aussetzpaar)
{
    if (tables())
        tables()->change_where(of_group(group), [=](RegistryRow& row) { row.misspair = aussetzpaar; });
    send_news(group, QString("misspair=%1;").arg(aussetzpaar));
}

void Registry::seat_players(Group& group)
{
    if (!club_.basics().kvsmart)
        return;
    tables_ = open_shared_table<RegistryRow>(club_.data(), table_name);
    const int zumturnier = group.tournament().zumturnier();
    const auto is_foreign = [=](const RegistryRow& row) { return row.turnierid > 0 && row.zumturnier != zumturnier; };
    if (!tables_->find(is_foreign) && tables_->find(of_group(group))) {
        tables_->change_where(&RegistryRow::processed, [](RegistryRow& row) { row.processed = false; });
    } else {
        // The server serves the group of the one clock row. Kept rows of a group that started earlier would be served
        // by nobody, and would let that group's resume take a registry without its clock row.
        const RegistryRow clock{
            .turnierid = group.turnierid(), .zumturnier = zumturnier, .tablenum = RegistryRow::clock_row};
        tables_->replace_all({&clock, 1});
    }
    follow(group);
}

void Registry::forget_group(Group& group, bool others_run)
{
    if (!tables())
        return;
    tables_->remove_where(of_group(group));
    // The same section of another session may still have results to take.
    open_shared_table<NewScoreRow>(club_.data(), "newscores")->remove_where([&](const NewScoreRow& row) {
        return row.section == group.section() && (row.turnierid == 0 || row.turnierid == group.turnierid());
    });
    if (others_run)
        return;
    const QString path = tables_->path();
    tables_.reset();
    try {
        xbase::delete_table(path);
    } catch (const xbase::Error&) {
        // The server has it open. Without the group's rows the next start begins it anew all the same.
    }
}

} // namespace kovelmar::score_server
