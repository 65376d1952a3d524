/*
 * Opens, creates, empties and syncs the club's tables. `entry_of` keeps one entry for each path,
 * with weak pointers, so callers share an open table and it goes away with its last holder.
 * `open_file` loops: a failed open goes to `Repair`, which either returns for another try or
 * throws.
 */
#include "core/data_folder.h"

#include "core/dialogs.h"
#include "core/failure.h"
#include "xbase/error.h"
#include "xbase/files.h"

#include <QDir>

#include <algorithm>
#include <exception>

namespace kovelmar {
namespace {

constexpr int tolerated_open_failures = 10;

QString with_closing_slash(const QString& folder)
{
    // `cleanPath` drops a closing slash, so "data" and "data/" both become "data/" and lead to the
    // same table entry.
    return QDir::cleanPath(folder) + '/';
}

QString table_path(const QString& folder, const QString& name)
{
    return with_closing_slash(folder) + name + ".dbf";
}

/// Deals with one failed open of a table: it returns when the open is worth repeating, and throws otherwise.
class Repair {
public:
    Repair(const QString& folder, const QString& name, Dialogs& dialogs)
        : name_(name), path_(table_path(folder, name)),
          shown_folder_(QDir::toNativeSeparators(with_closing_slash(folder))), dialogs_(dialogs)
    {
    }

    void no_datendatei(const xbase::Error& error) const
    {
        using enum xbase::ErrorCode;
        // Once the index is dropped, returning makes `open_file` try again.
        if (error.is_index_fault())
            return stopping_on_failure(xbase::drop_index);
        if (error.code() == not_a_table)
            return repair_header(error);
        // Passed on as it is, so the caller can handle a write-protected table; the cases below
        // end in a `FatalStop`.
        if (error.code() == read_only)
            throw error;
        if (error.code() == file_missing)
            dialogs_.tell("Die Datei " + name_ + " fehlt im Verzeichnis " + shown_folder_, Icon::stop);
        if (error.code() == memo_damaged)
            dialogs_.tell("Die Datei " + shown_folder_ + name_ + ".FPT ist defekt oder nicht verhanden.", Icon::stop);
        stop(error);
    }

    [[noreturn]] void give_up() const
    {
        throw FatalStop{"Nicht behebbarer Fehler. Das Programm wird abgebrochen.\nLetzte Aktion: Öffnen der Datei " +
                        shown_folder_ + name_};
    }

private:
    void repair_header(const xbase::Error& error) const
    {
        const int type_byte = xbase::read_type_byte(path_);
        // If the type byte is already right, or cannot be read (negative), rewriting it would cure
        // nothing.
        if (type_byte == xbase::table_type_byte || type_byte < 0)
            throw FatalStop{"Die Datei '" + name_ +
                            ".dbf' ist defekt und muss aus der Datensicherung zurückgespielt werden."};
        if (!dialogs_.ask("Falsches Headerbyte in '" + name_ + "'.\nJetzt korrigieren?", Answer::yes))
            throw error;
        stopping_on_failure(xbase::repair_type_byte);
    }

    void stopping_on_failure(void (*remedy)(const QString&)) const
    {
        try {
            remedy(path_);
        } catch (const xbase::Error& error) {
            // A remedy that fails itself must not lead to another try.
            stop(error);
        }
    }

    [[noreturn]] void stop(const xbase::Error& error) const
    {
        throw FatalStop{QString("Fehler Nr. %1 beim Öffnen der Datei:\n").arg(error.number()) + shown_folder_ + name_};
    }

    QString name_;
    QString path_;
    QString shown_folder_;
    Dialogs& dialogs_;
};

} // namespace

bool is_safe_file_name_part(const QString& name)
{
    // The slash, backslash and colon would allow another folder or drive; the rest are characters
    // that some systems refuse. Below, "a..b", "Abend." and " Abend" fail as well.
    const auto is_forbidden = [](QChar c) { return !c.isPrint() || QStringView(uR"(/\:*?"<>|)").contains(c); };
    return !name.isEmpty() && std::ranges::none_of(name, is_forbidden) && !name.contains("..") && !name.endsWith('.') &&
           name == name.trimmed();
}

DataFolder::DataFolder(const QString& datapath, const QString& startpath, Dialogs& dialogs)
    : datapath_(with_closing_slash(datapath)), startpath_(with_closing_slash(startpath)), dialogs_(dialogs)
{
}

std::optional<QString> DataFolder::find_file(const QString& name) const
{
    for (const QString& folder : {datapath_, startpath_}) {
        // The data folder comes first, so a file there hides the shipped one of the same name.
        if (const QString path = platform::path_ignoring_case(folder + name); QFile::exists(path))
            return path;
    }
    return std::nullopt;
}

bool DataFolder::has_table(const QString& folder, const QString& name)
{
    return xbase::table_exists(table_path(folder, name));
}

std::shared_ptr<xbase::TableFile> DataFolder::open_file(const QString& folder, const QString& name,
                                                        xbase::Access access)
{
    // The reference stays valid while a dialog below lets other tables open, since a `std::map`
    // does not move its entries.
    OpenTable& entry = entry_of(folder, name);
    while (true) {
        // Checked on each pass, as the table may have been opened during a repair dialog. A held
        // file is returned whatever `access` asks for.
        if (auto file = entry.file.lock())
            return file;
        try {
            auto file = xbase::TableFile::open(table_path(folder, name), access);
            entry.file = file;
            return file;
        } catch (const xbase::Error& error) {
            const Repair repair(folder, name, dialogs_);
            // The count covers all tables and is never reset, so ten failures are tolerated in
            // total. It also ends the loop when a remedy succeeds but the open keeps failing.
            if (++error_counter_ > tolerated_open_failures)
                repair.give_up();
            repair.no_datendatei(error);
        }
    }
}

std::vector<std::shared_ptr<xbase::TableFile>> DataFolder::open_tables() const
{
    std::vector<std::shared_ptr<xbase::TableFile>> files(open_.size());
    // The map is sorted by path; the slots restore the order of opening. Tables no longer held
    // leave a null, erased below.
    for (const auto& [path, entry] : open_)
        files[entry.slot] = entry.file.lock();
    std::erase(files, nullptr);
    return files;
}

void DataFolder::sync()
{
    // One table that fails must not keep the others from the disk.
    std::exception_ptr failure;
    for (const auto& file : open_tables()) {
        try {
            file->sync();
        } catch (const xbase::Error&) {
            // If several tables fail, the last failure is the one rethrown.
            failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

DataFolder::OpenTable& DataFolder::entry_of(const QString& folder, const QString& name)
{
    if (!is_safe_file_name_part(name))
        throw Failure("Ungültiger Dateiname: '" + name + "'");
    // The slot is the map's size before the insertion: 0, 1, 2 and so on. Entries are never
    // removed, so slots stay unique and below the size. Lower case makes "Deals" and "deals" one
    // entry.
    return open_.try_emplace(table_path(folder, name).toLower(), OpenTable{.slot = open_.size()}).first->second;
}

void DataFolder::create_if_missing(const QString& folder, const QString& name, const xbase::Schema& schema)
{
    // `entry_of` comes first, so a bad name is refused before the disk is touched. A table in use
    // needs no look at the disk.
    if (entry_of(folder, name).file.expired() && !has_table(folder, name))
        xbase::TableFile::create(table_path(folder, name), schema);
}

void DataFolder::clear_away(const QString& folder, const QString& name)
{
    // Deleting is left to the case where nobody holds the table.
    if (const auto file = entry_of(folder, name).file.lock())
        file->replace_all({});
    else
        xbase::delete_table(table_path(folder, name));
}

} // namespace kovelmar
