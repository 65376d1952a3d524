/*
 * Packs the first session of a tournament into one transfer file in the data folder and offers the
 * director a copy. `Packer` picks the group rows when it is made, and `sections` turns them and
 * the tables that belong to them into bytes, which are joined and written in one go. `sections`
 * may be called only after `is_tournament` has said yes, since it reads the first group. A step
 * that fails ends the export by an exception, which `turnierexport` turns into the failure text of
 * its result.
 */
#include "core/club.h"
#include "core/tables/deals.h"
#include "core/tables/strafscore.h"
#include "core/tables/turnier.h"
#include "platform/file.h"
#include "tournament/pairs/points_given.h"
#include "tournament/transfer/sections.h"
#include "tournament/transfer/transfer.h"
#include "xbase/error.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace kovelmar {
namespace {

using transfer::Section;
using xbase::TableFile;

constexpr char cannot_create[] = "Kann Exportdatei nicht erstellen";

/// A failure that the director gets as a short notice.
struct Mishap {
    QString notice;
};

// Runs `step` and hands on its result, if it has one. Only table and file errors become a
// `Mishap`; others, such as `transfer::Refusal`, pass through with their own message.
template <typename Step>
auto or_notice(const char* notice, Step step)
{
    try {
        return step();
    } catch (const xbase::Error&) {
        throw Mishap{notice};
    } catch (const platform::FileError&) {
        throw Mishap{notice};
    }
}

/// Works whether or not the table is open, here or in another program.
std::shared_ptr<TableFile> snapshot(const QString& path)
{
    // The table is built from bytes already read, so changes to it do not reach the file on disk.
    return TableFile::from_bytes(platform::read_file(path));
}

class Packer {
public:
    Packer(DataFolder& data, int key)
        : data_(data), key_(key), groups_(data.turnier().select([key](const TurnierRow& row) {
              // Leaves out later sessions, which the transfer file does not carry.
              return row.zumturnier == key && row.durchgang <= 1;
          }))
    {
        // The order matters to the import: it takes the id of the first row as the key, or, when
        // ids are already in use, numbers the rows in this order. Groups 40 and 41 become 101 and
        // 102 where 100 is the highest id.
        std::ranges::sort(groups_, {}, &TurnierRow::id);
    }

    // Rows not yet given a `zumturnier` hold 0 there and would match a key of 0, so finding rows
    // is not proof enough.
    bool is_tournament() const { return key_ > 0 && !groups_.empty(); }

    transfer::Sections sections(bool with_bws) const
    {
        transfer::Sections sections;
        sections[Section::turnier] = or_notice("Kann Turnierdaten nicht öffnen", [&] { return turnier(); });
        sections[Section::entrants] =
            or_notice("Kann Teilnehmerdatei nicht öffnen", [&] { return snapshot(table("tn_%1"))->to_bytes(); });
        // An imported ranking gets its group letter only when the tournament is first opened.
        if (const QString path = table(QFile::exists(table("res_%1a")) ? "res_%1a" : "res_%1"); QFile::exists(path))
            sections[Section::ranking] =
                or_notice("Kann Ergebnisdatei nicht öffnen", [&] { return snapshot(path)->to_bytes(); });
        // A tournament without a score table is exported without this section, whereas the
        // entrants and the deals are required.
        if (QFile::exists(table("play_%1")))
            sections[Section::scores] = or_notice("Kann Scoredatei nicht erstellen", [&] { return scores(); });
        sections[Section::deals] = or_notice("Kann Teilungsdatei nicht öffnen", [&] { return deals(); });
        if (const QString path = file(data_.dbs(), "bm_%1.bws"); with_bws && QFile::exists(path))
            sections[Section::bridgemate] =
                or_notice("Kann access Datei nicht öffnen", [&] { return platform::read_file(path); });
        if (const auto given = or_notice("Kann Strafpunktedatei nicht öffnen", [&] { return penalties(); }))
            sections[Section::penalties] = *given;
        return sections;
    }

private:
    QString file(const QString& folder, const QString& pattern) const
    {
        // For key 57 the pattern `res_%1a`, with the extension added by `table`, gives
        // res_57a.dbf.
        return platform::path_ignoring_case(QDir(folder).filePath(pattern.arg(key_)));
    }

    QString table(const QString& pattern) const { return file(data_.turniere(), pattern + ".dbf"); }

    QByteArray turnier() const
    {
        TableFile& all = data_.turnier().file();
        // Filtering the open table would keep the rows in its own order, so they are copied one by
        // one in the order of `groups_`.
        const auto ordered = TableFile::in_memory(all.schema());
        for (const TurnierRow& group : groups_)
            ordered->append({all.record(group.recno)});
        return ordered->to_bytes();
    }

    QByteArray scores() const
    {
        const auto play = snapshot(table("play_%1"));
        // Works on the snapshot before it is turned into bytes, so the tournament's own score
        // table stays as it is.
        withhold_points_not_given(data_, key_, groups_, play);
        // Records without a positive section number are left out.
        return play->to_bytes([&](int recno) { return play->value(recno, "section").toInt() > 0; });
    }

    QByteArray deals() const
    {
        // The import looks up the `turnierid` of each deal among the ids of the groups, so no
        // foreign id may get in. If `dbl_boards` is set in the first group, only deals under the
        // key are taken, otherwise those of every group.
        std::set<int> ids{key_};
        if (!groups_.front().dbl_boards) {
            for (const TurnierRow& group : groups_)
                ids.insert(group.id);
        }
        std::set<std::pair<int, int>> boards;
        std::set<int> chosen;
        for (const auto& deal : data_.deals().rows()) {
            // `emplace` reports whether the pair is new, so of several deals for the same id and
            // board only the first goes along. Board 3 may still appear once under 40 and once
            // under 41.
            if (ids.contains(deal.turnierid) && boards.emplace(deal.turnierid, deal.board).second)
                chosen.insert(deal.recno);
        }
        return data_.deals().file().to_bytes([&](int recno) { return chosen.contains(recno); });
    }

    /// The penalties of the session's groups, which the data folder keeps for all tournaments in one table.
    std::optional<QByteArray> penalties() const
    {
        if (!DataFolder::has_table(data_.datapath(), "strafscore"))
            return std::nullopt;
        const auto strafscore = data_.open_dat<StrafscoreRow>(data_.datapath(), "strafscore");
        std::set<int> given;
        for (const StrafscoreRow& penalty : strafscore->rows())
            if (std::ranges::count(groups_, penalty.turnierid, &TurnierRow::id) > 0)
                given.insert(penalty.recno);
        // Without a penalty for these groups the section is missing altogether, and the import
        // then leaves its penalty table alone.
        if (given.empty())
            return std::nullopt;
        return strafscore->file().to_bytes([&](int recno) { return given.contains(recno); });
    }

    DataFolder& data_;
    int key_;
    std::vector<TurnierRow> groups_;
};

void warn_of_later_sessions(Club& club, int key)
{
    // The counterpart of the filter in `Packer`: it tells of the sessions left out, and the export
    // goes on.
    if (club.data().turnier().find([key](const TurnierRow& row) { return row.zumturnier == key && row.durchgang > 1; }))
        club.dialogs().tell("Leider kann mit der aktuellen Version von Kovelmar nur der erste Durchgang exportiert "
                            "und importiert werden.");
}

void offer_copy(Dialogs& dialogs, const QString& path, const QByteArray& bytes)
{
    const auto copy = dialogs.choose_file_to_save({"Dateiname:", path, "Kovelmar-Exportdateien (*.dat)"});
    // Nothing is left to do if the director cancels or picks the file just written. `QFileInfo`
    // compares the files, not the spelling of their paths.
    if (!copy || QFileInfo(*copy) == QFileInfo(path))
        return;
    try {
        platform::write_file_atomically(*copy, bytes);
    } catch (const platform::FileError&) {
        // The parentheses make a `QString` first, since two plain character strings cannot be
        // added. A failed copy is only reported; the export itself still counts as done.
        dialogs.tell(cannot_create + (":\n" + QDir::toNativeSeparators(*copy)), Icon::warning);
    }
}

} // namespace

ExportResult turnierexport(Club& club, const ExportRequest& request)
{
    Dialogs& dialogs = club.dialogs();
    const Packer packer(club.data(), request.zumturnier);
    if (!packer.is_tournament()) {
        const QString message = "Bitte wählen Sie zuerst ein Turnier";
        dialogs.tell(message);
        return {.failure = message};
    }
    if (!request.silent)
        warn_of_later_sessions(club, request.zumturnier);

    // Without a given name, key 57 leads to export57.dat.
    const QString name = request.dana.isEmpty() ? QString("export%1.dat").arg(request.zumturnier) : request.dana;
    const QString path = QDir(club.data().datapath()).filePath(name);
    // An earlier export of this name goes before packing starts, so that after a failure it cannot
    // be mistaken for the new one.
    QFile::remove(path);
    try {
        const QByteArray bytes = transfer::join_sections(packer.sections(request.with_bws));
        or_notice(cannot_create, [&] { platform::write_file_atomically(path, bytes); });
        if (!request.silent)
            offer_copy(dialogs, path, bytes);
        return {path};
    } catch (const Mishap& mishap) {
        if (!request.silent)
            dialogs.notice(mishap.notice);
        return {.failure = mishap.notice};
    } catch (const transfer::Refusal& refusal) {
        if (!request.silent)
            dialogs.tell(refusal.message, Icon::warning);
        return {.failure = refusal.message};
    }
}

} // namespace kovelmar
