#pragma once

#include "xbase/table.h"

#include <QString>

#include <any>
#include <map>
#include <memory>
#include <vector>

namespace kovelmar {

class Dialogs;
struct BasicsRow;
struct ClubpunkteRow;
struct DealRow;
struct HowellRow;
struct IndimoveRow;
struct PosconRow;
struct TeamMoveRow;
struct TurnierRow;

template <class R>
using TablePtr = std::shared_ptr<xbase::Table<R>>;

/// The tables that stay open for the whole run. Start-up opens them.
struct GlobalTables {
    TablePtr<BasicsRow> basics;
    TablePtr<TurnierRow> turnier;
    TablePtr<DealRow> deals;
    TablePtr<PosconRow> poscon;
    TablePtr<ClubpunkteRow> clubpunkte;
    TablePtr<HowellRow> howell;
    TablePtr<IndimoveRow> indimove;
    TablePtr<TeamMoveRow> t_moves;
};

/// Whether a name from outside can be part of a file name on any system without leading elsewhere.
bool is_safe_file_name_part(const QString& name);

/// The folder "Kovelmar" and the tables that are open in it. All folders end with a slash.
class DataFolder {
public:
    DataFolder(const QString& datapath, const QString& startpath, Dialogs& dialogs);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const QString& datapath() const { return datapath_; }
    /// The program folder, with the shipped files.
    const QString& startpath() const { return startpath_; }
    QString turniere() const { return datapath_ + "turniere/"; }
    QString dbs() const { return datapath_ + "dbs/"; }

    /// The path of a file in the data folder or else in the program folder, whatever its case.
    std::optional<QString> find_file(const QString& name) const;

    xbase::Table<TurnierRow>& turnier() const { return *global.turnier; }
    xbase::Table<DealRow>& deals() const { return *global.deals; }
    xbase::Table<PosconRow>& poscon() const { return *global.poscon; }
    xbase::Table<ClubpunkteRow>& clubpunkte() const { return *global.clubpunkte; }
    xbase::Table<HowellRow>& howell() const { return *global.howell; }
    xbase::Table<IndimoveRow>& indimove() const { return *global.indimove; }
    xbase::Table<TeamMoveRow>& t_moves() const { return *global.t_moves; }

    /// Whether `folder` has the table `name`, which here and below is given without ".dbf".
    static bool has_table(const QString& folder, const QString& name);

    /// Opens a table, or hands out the same object as before while anybody still holds that. A damaged index is
    /// repaired, a wrong type byte if the director agrees; if not, the `xbase::Error` is passed on. Any other failure,
    /// and the eleventh of a run, is a `FatalStop`.
    template <class R>
    TablePtr<R> open_dat(const QString& folder, const QString& name, xbase::Access access = xbase::Access::shared)
    {
        OpenTable& entry = entry_of(folder, name);
        if (const auto* held = std::any_cast<std::weak_ptr<xbase::Table<R>>>(&entry.table); held && !held->expired())
            return held->lock();
        auto table = std::make_shared<xbase::Table<R>>(open_file(folder, name, access));
        entry.table = std::weak_ptr(table);
        return table;
    }

    /// `open_dat` of a table that is created when it is missing and upgraded when it is older than its layout.
    template <class R>
    TablePtr<R> open_or_create(const QString& folder, const QString& name, xbase::Access access = xbase::Access::shared)
    {
        create_if_missing(folder, name, R::layout().schema());
        auto table = open_dat<R>(folder, name, access);
        table->upgrade();
        return table;
    }

    /// An empty table in the place of any of that name. If that one is open, it is emptied and stays the same object.
    template <class R>
    TablePtr<R> create(const QString& folder, const QString& name, xbase::Access access = xbase::Access::shared)
    {
        clear_away(folder, name);
        return open_or_create<R>(folder, name, access);
    }

    /// `open_dat` for a table without a row struct.
    std::shared_ptr<xbase::TableFile> open_file(const QString& folder, const QString& name,
                                                xbase::Access access = xbase::Access::shared);

    /// In the order in which they were first opened.
    std::vector<std::shared_ptr<xbase::TableFile>> open_tables() const;

    /// Returns when all changes to all open tables are on the disk.
    void sync();

    GlobalTables global;

private:
    struct OpenTable {
        std::size_t slot = 0;
        std::weak_ptr<xbase::TableFile> file;
        std::any table;
    };

    OpenTable& entry_of(const QString& folder, const QString& name);
    void create_if_missing(const QString& folder, const QString& name, const xbase::Schema& schema);
    void clear_away(const QString& folder, const QString& name);

    QString datapath_;
    QString startpath_;
    Dialogs& dialogs_;
    std::map<QString, OpenTable> open_;
    int error_counter_ = 0;
};

} // namespace kovelmar
