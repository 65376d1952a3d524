/*
 * Completes a data folder from the program's own folder: makes the subfolders, copies what is
 * missing, and finally moves three tables from the root into "turniere". Each step first looks for
 * what is already there, so it can run at every start. The default tables are copied before the
 * moves, because a default `basics` lands in the root and reaches "turniere" only through the move
 * that follows.
 */
#include "core/shipped_files.h"

#include "core/data_folder.h"
#include "xbase/error.h"
#include "xbase/files.h"

#include <QDir>

namespace kovelmar {
namespace {

bool exists(const QString& path)
{
    return QFile::exists(platform::path_ignoring_case(path));
}

QFileInfoList files_of(const QString& folder, const QStringList& patterns)
{
    return QDir(platform::path_ignoring_case(folder)).entryInfoList(patterns, QDir::Files);
}

void make_folder(const QString& folder)
{
    // The folder names end in a separator, which is cut off here.
    if (!QDir().mkpath(platform::path_ignoring_case(folder.chopped(1))))
        throw xbase::Error(xbase::ErrorCode::access_denied, folder.chopped(1));
}

void copy_if_missing(const QFileInfo& file, const QString& to)
{
    // A shipped index does not fit the club's own table.
    if (file.suffix().toLower() == "cdx" && DataFolder::has_table(to, file.completeBaseName()))
        return;
    if (const QString target = platform::path_ignoring_case(to + file.fileName()); !QFile::exists(target))
        platform::write_file_atomically(target, platform::read_file(file.filePath()));
}

/// Tables come last, so that an interruption leaves none without its memos and index.
void copy_missing(const QString& from, const QString& to, const QStringList& patterns = {"*"})
{
    QFileInfoList files = files_of(from, patterns);
    // `copy_if_missing` depends on this order too: if the table came first, it would count as the
    // club's own and its index would be left out.
    std::ranges::stable_partition(files, [](const QFileInfo& file) { return file.suffix().toLower() != "dbf"; });
    for (const QFileInfo& file : files)
        copy_if_missing(file, to);
}

bool move_into_turniere(const DataFolder& data, const QString& name)
{
    // A table already in "turniere" wins; the one in the root then stays where it is.
    if (DataFolder::has_table(data.turniere(), name) || !DataFolder::has_table(data.datapath(), name))
        return false;
    xbase::rename_table(data.datapath() + name + ".dbf", data.turniere() + name + ".dbf");
    return true;
}

void copy_default_tables(const DataFolder& data)
{
    const QString defaults = data.startpath() + "dbf_0";
    for (const QFileInfo& table : files_of(defaults, {"*.dbf"})) {
        const QString name = table.completeBaseName();
        if (!DataFolder::has_table(data.datapath(), name) && !DataFolder::has_table(data.turniere(), name))
            copy_missing(defaults, data.datapath(), {name + ".dbf", name + ".cdx", name + ".fpt"});
    }
}

} // namespace

void fill_data_folder(const DataFolder& data)
{
    const QString& program = data.startpath();
    const QString& root = data.datapath();
    for (const QString& folder : {root, data.turniere(), data.dbs()})
        make_folder(folder);

    copy_missing(program + "dbs", data.dbs());
    // Left out where the program lies in the data folder. If both are the same folder, source and
    // target would coincide.
    if (!program.startsWith(root, Qt::CaseInsensitive))
        copy_missing(program + "turniere", data.turniere());
    copy_missing(program, root, {"howell.dbf", "hints.dbf", "hints.fpt", "clubpunkte.*", "strafscore.*", "spgr_*.*"});
    copy_missing(program + "reports", root, {"*.frt", "*.frx"});
    // This one file stands for the whole set of reports: if it has not come from "reports", the
    // program folder itself is searched.
    if (!exists(root + "deals.frt"))
        copy_missing(program, root, {"*.fr*"});
    copy_default_tables(data);

    move_into_turniere(data, "basics");
    move_into_turniere(data, "turnier");
    // The upgrade of `deals` builds its order anew.
    if (move_into_turniere(data, "deals"))
        xbase::drop_index(data.turniere() + "deals.dbf");
}

} // namespace kovelmar
