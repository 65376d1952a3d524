#include "core/club.h"
#include "core/encoders.h"
#include "core/tables/deals.h"
#include "core/tables/strafscore.h"
#include "core/tables/turnier.h"
#include "platform/file.h"
#include "tournament/pairs/points_given.h"
#include "tournament/tournament_list.h"
#include "tournament/transfer/parcel.h"
#include "tournament/transfer/sections.h"
#include "tournament/transfer/transfer.h"
#include "xbase/error.h"
#include "xbase/files.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>

namespace kovelmar {
namespace {

using transfer::Parcel;
using transfer::Refusal;
using xbase::TableFile;

Refusal invalid(const QString& what)
{
    return {QString(transfer::not_a_transfer_file) + "\nUngültig: " + what};
}

/// An error report may have a transfer file below its line "Turnier:".
QByteArray below_report(const QByteArray& report)
{
    const qsizetype line = ('\n' + report).indexOf("\nTurnier:");
    const qsizetype end = line < 0 ? -1 : report.indexOf('\n', line);
    return end < 0 ? QByteArray() : report.sliced(end + 1);
}

/// The rows of `source` in the fields of `target`, so that storing them cannot fail for their values.
std::shared_ptr<TableFile> fitted(TableFile& source, const TableFile& target)
{
    auto rows = TableFile::in_memory(target.schema());
    rows->append_from(source);
    return rows;
}

/// The id and the group letter become parts of file names. The player group does too, but a name that no file can
/// carry is no group, here as at home, wherever it is read.
void check_names(const TurnierRow& group)
{
    static const QRegularExpression letter("^[A-Za-z]?$");
    if (group.id <= 0)
        throw invalid("Turnierid");
    if (!group.gruppe.contains(letter))
        throw invalid("Gruppe");
}

/// A parcel made ready for this data folder: all is checked and numbered before `store` writes the first byte.
class Delivery {
public:
    Delivery(DataFolder& data, Parcel parcel) : data_(data), parcel_(std::move(parcel))
    {
        try {
            parcel_.turnier = fitted(*parcel_.turnier, data_.turnier().file());
            number_groups();
            if (parcel_.deals)
                number_deals();
            if (parcel_.penalties)
                number_penalties();
        } catch (const xbase::Error& error) {
            throw invalid(error.what());
        }
    }

    int key() const { return key_; }
    bool renumbered() const { return renumbered_; }

    /// The tournament's own rows come last: until then the list does not show it. What cannot be stored whole is
    /// taken back, so that no table is left for a later tournament of the key to find.
    void store() const
    {
        try {
            store_session_files();
            if (parcel_.deals)
                store_deals();
            if (parcel_.penalties)
                store_penalties();
        } catch (...) {
            take_back();
            throw;
        }
        data_.turnier().file().append_from(*parcel_.turnier);
        data_.turnier().sync();
    }

private:
    void number_groups()
    {
        xbase::Table<TurnierRow> groups(parcel_.turnier);
        const auto arriving = groups.rows();
        if (arriving.empty())
            throw invalid("Turnierid");
        int highest = 0;
        for (const TurnierRow& own : data_.turnier().rows()) {
            highest = std::max(highest, own.id);
            renumbered_ = renumbered_ || std::ranges::count(arriving, own.id, &TurnierRow::id) > 0;
        }
        key_ = renumbered_ ? highest + 1 : arriving.front().id;
        std::set<int> sessions;
        for (const TurnierRow& group : arriving)
            sessions.insert(group.durchgang);
        for (const TurnierRow& group : arriving) {
            check_names(group);
            const int id = renumbered_ ? ++highest : group.id;
            if (!new_ids_.emplace(group.id, id).second)
                throw invalid("Turnierid");
            groups.change(group, [&](TurnierRow& row) {
                row.id = id;
                row.zumturnier = key_;
                row.overall_by.clear(); // the club points stay at home
                row.lostnotice = false; // and the phones' queue that lost notices
                row.dgaenge = static_cast<int>(sessions.size());
            });
        }
    }

    void number_deals()
    {
        parcel_.deals = fitted(*parcel_.deals, data_.deals().file());
        xbase::Table<DealRow> deals(parcel_.deals);
        deals.change_where([](const DealRow&) { return true; },
                           [&](DealRow& deal) {
                               deal.turnierid = new_ids_.at(deal.turnierid);
                               deal.dda_ready = false;
                           });
    }

    /// Like the deals, the penalties belong to the rows of the groups, and follow them to their new ids. One of the
    /// version before penalty groups gets the letter of its group.
    void number_penalties()
    {
        parcel_.penalties = fitted(*parcel_.penalties, *TableFile::in_memory(StrafscoreRow::layout().schema()));
        const auto groups = xbase::Table<TurnierRow>(parcel_.turnier).rows();
        xbase::Table<StrafscoreRow> penalties(parcel_.penalties);
        penalties.change_where([](const StrafscoreRow&) { return true; },
                               [&](StrafscoreRow& penalty) {
                                   penalty.turnierid = new_ids_.at(penalty.turnierid);
                                   if (penalty.gruppe.isEmpty())
                                       penalty.gruppe =
                                           std::ranges::find(groups, penalty.turnierid, &TurnierRow::id)->gruppe;
                               });
    }

    /// Files that bear the key belong to no tournament of the list, and none of them to this one.
    void store_session_files() const
    {
        delete_session_files(data_, key_);
        store_table(parcel_.entrants, "tn_%1");
        store_table(parcel_.ranking, "res_%1");
        store_table(parcel_.scores, "play_%1");
        if (parcel_.bridgemate) {
            const QString path = QDir(data_.dbs()).filePath(QString("bm_%1.bws").arg(key_));
            platform::write_file_atomically(platform::path_ignoring_case(path), *parcel_.bridgemate);
        }
        const auto every = [](const TurnierRow&) { return true; };
        note_points_arrived(data_, key_, xbase::Table<TurnierRow>(parcel_.turnier).select(every), parcel_.scores);
    }

    /// After a failure, which is on its way to the director: whatever stands in the way here is left as it is.
    void take_back() const
    {
        const auto attempt = [](const std::function<void()>& undo) {
            try {
                undo();
            } catch (const std::exception&) {
            }
        };
        attempt([&] { delete_session_files(data_, key_); });
        attempt([&] {
            data_.deals().blank_where([&](const DealRow& deal) { return is_arriving(deal.turnierid); });
            data_.deals().sync();
        });
        if (DataFolder::has_table(data_.datapath(), "strafscore"))
            attempt([&] {
                const auto strafscore = data_.open_dat<StrafscoreRow>(data_.datapath(), "strafscore");
                strafscore->blank_where([&](const StrafscoreRow& penalty) { return is_arriving(penalty.turnierid); });
                strafscore->sync();
            });
    }

    QString table_path(const QString& pattern) const
    {
        return QDir(data_.turniere()).filePath(pattern.arg(key_) + ".dbf");
    }

    void store_table(const std::shared_ptr<TableFile>& table, const QString& pattern) const
    {
        if (table)
            table->save_as(table_path(pattern));
    }

    void store_deals() const
    {
        auto& deals = data_.deals();
        deals.blank_where([&](const DealRow& deal) { return is_arriving(deal.turnierid); });
        deals.remove_where([](const DealRow& deal) { return deal.turnierid == 0; });
        deals.file().append_from(*parcel_.deals);
        deals.sync();
    }

    /// Rows that an earlier tournament of these ids left behind become spare rows.
    void store_penalties() const
    {
        const auto strafscore = data_.open_or_create<StrafscoreRow>(data_.datapath(), "strafscore");
        strafscore->blank_where([&](const StrafscoreRow& penalty) { return is_arriving(penalty.turnierid); });
        strafscore->file().append_from(*parcel_.penalties);
        strafscore->sync();
    }

    bool is_arriving(int turnierid) const
    {
        return std::ranges::any_of(new_ids_, [&](const auto& ids) { return ids.second == turnierid; });
    }

    DataFolder& data_;
    Parcel parcel_;
    int key_ = 0;
    bool renumbered_ = false;
    std::map<int, int> new_ids_; ///< by the ids in the file
};

std::optional<int> import_bytes(Club& club, const QString& name, const QByteArray& bytes)
{
    const bool statements = name.endsWith(".sql", Qt::CaseInsensitive);
    const bool report = name.endsWith(".err", Qt::CaseInsensitive);
    try {
        const Delivery delivery(club.data(), statements
                                                 ? transfer::read_statement_file(decode_text(bytes))
                                                 : transfer::read_transfer_file(report ? below_report(bytes) : bytes));
        delivery.store();
        if (delivery.renumbered() && !statements)
            club.dialogs().tell(QString("Neue Turnierid: %1").arg(delivery.key()));
        return delivery.key();
    } catch (const Refusal& refusal) {
        club.dialogs().tell(refusal.message, Icon::warning);
        return std::nullopt;
    }
}

} // namespace

std::optional<int> turnierimport(Club& club)
{
    const auto path = club.dialogs().choose_file_to_open(
        {"Turnier importieren", club.data().datapath(), "Kovelmar-Exportdateien (*.dat *.sql);;Alle Dateien (*)"});
    if (!path)
        return std::nullopt;
    QByteArray bytes;
    try {
        bytes = platform::read_file(*path);
    } catch (const platform::FileError&) {
        club.dialogs().notice("Kann die Datei nicht öffnen");
        return std::nullopt;
    }
    return import_bytes(club, *path, bytes);
}

} // namespace kovelmar
