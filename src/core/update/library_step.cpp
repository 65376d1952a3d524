/*
 * Merges downloaded movement tables into the club's own libraries of pairs and individual
 * movements. `kovelmarextra` first opens and checks the downloads, then takes them over one by
 * one, asking the director about each. Two movements count as the same when their size, number of
 * rounds and type agree.
 */
#include "core/update/library_step.h"

#include "core/club.h"
#include "core/tables/movement_rows.h"
#include "core/update/signed_hashes.h"
#include "xbase/error.h"

#include <algorithm>
#include <set>

namespace kovelmar::update {
namespace {

using xbase::TableFile;

// Describes one library by its names and by a function that finds the club's table for it. The
// function is called only at the takeover, so the entries themselves can be constants.
struct Library {
    const char* table;
    const char* kind; ///< for the director
    const char* size_field;
    TableFile& (*file)(const DataFolder&);

    // Ends in the dot, ready for an extension: "howell" gives "daten\howell.", with the backslash
    // that listed names have.
    QString stem() const { return QString("daten\\%1.").arg(table); }
};

constexpr std::array libraries{
    Library{"howell", "Howell", "tische", [](const DataFolder& data) -> auto& {return data.howell().file();
} // namespace
} // namespace kovelmar::update
, Library{"indimove", "Individual", "spieler", [](const DataFolder& data) -> auto& {return data.indimove().file();
}
}
,
}
;

using Identity = std::tuple<int, int, QString>;

// The type is compared without outer spaces and case, so "ab " and "AB" are one type.
Identity identity_of(const Library& library, const TableFile& table, int recno)
{
    return {table.value(recno, library.size_field).toInt(), table.value(recno, "runden").toInt(),
            table.value(recno, "typ").toString().trimmed().toUpper()};
}

// The same refusal serves for a file that cannot be read as a table and for one without the fields
// that `identity_of` needs.
std::shared_ptr<TableFile> open_download(const Library& library, const SignedHashes& hashes)
{
    const QString name = library.stem() + "dbf";
    const Refusal refusal("Die Datei " + name + " ist keine Movement-Tabelle.");
    try {
        auto table = TableFile::from_bytes(hashes.read_download(name));
        for (const char* field : {library.size_field, "runden", "typ"}) {
            if (!table->schema().index_of(field))
                throw refusal;
        }
        return table;
    } catch (const xbase::Error&) {
        throw refusal;
    }
}

void take_over(Club& club, const Library& library, TableFile& downloaded)
{
    const bool replaces =
        club.dialogs().ask_ok_cancel(QString("Einige %1-Movements wurden hinzugefügt.\n"
                                             "Wählen Sie 'OK', um die Tabellen komplett zu ersetzen und 'Abbrechen',\n"
                                             "um nur die neuen Movements einzufügen.")
                                         .arg(library.kind));

    TableFile& own = library.file(club.data());
    // The copy starts empty when the library is replaced and with the club's rows otherwise, so
    // one append does for both. If the club has A and B and the download B and C, OK leads to B
    // and C, Cancel to A, B and C.
    const auto db_temp = own.copy([replaces](int) { return !replaces; });
    std::set<Identity> known;
    for (const int recno : db_temp->recnos())
        known.insert(identity_of(library, *db_temp, recno));
    db_temp->append_from(downloaded,
                         [&](int recno) { return !known.contains(identity_of(library, downloaded, recno)); });

    // Written anew even where nothing was added: by its date the next update knows that the library is current.
    std::vector<xbase::Record> records;
    for (const int recno : db_temp->recnos())
        records.push_back(db_temp->record(recno));
    own.replace_all(records);
    own.sync();
    // The table in use need not lie in the data folder; one is put there if it has none.
    if (!DataFolder::has_table(club.data().datapath(), library.table))
        own.save_as(club.data().datapath() + library.table + ".dbf");
}

} // namespace

bool belongs_to_library(const QString& name)
{
    // Names are compared exactly, case included, and with the index and memo files as well as the
    // table.
    return std::ranges::any_of(libraries, [&](const Library& library) {
        return name == library.stem() + "dbf" || name == library.stem() + "cdx" || name == library.stem() + "fpt";
    });
}

void kovelmarextra(Club& club, const QStringList& names, const SignedHashes& hashes)
{
    std::vector<std::pair<Library, std::shared_ptr<TableFile>>> downloads;
    for (const Library& library : libraries) {
        // Only the "dbf" starts a takeover; an index or memo file listed alone does nothing here.
        if (names.contains(library.stem() + "dbf"))
            downloads.emplace_back(library, open_download(library, hashes));
    }
    // A separate loop, so that a bad second file is refused before the first library has been
    // changed.
    for (const auto& [library, table] : downloads)
        take_over(club, library, *table);
}

} // namespace kovelmar::update
