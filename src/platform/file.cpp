/*
 * Holds the part of file access that does not depend on the system: opening through a `Handle`,
 * preparing replacement content and finding a path whatever its case. `write_successor` completes
 * and syncs the new content under a second name, and its callers then rename it into place.
 */
#include "platform/file.h"

#include "platform/file_handle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kovelmar::platform {

FileError::FileError(Reason reason, const QString& path, const QString& system_message)
    : std::runtime_error((QDir::toNativeSeparators(path) + ": " + system_message).toStdString()), reason_(reason),
      path_(path)
{
}

File::File(const QString& path, Access access)
    : path_(path), access_(access), handle_(std::make_unique<Handle>(path, access))
{
}

// `path` is the final name, even while the handle is open on the successor.
File::File(const QString& path, std::unique_ptr<Handle> handle)
    : path_(path), access_(Access::exclusive), handle_(std::move(handle))
{
}

// Defined here because the header does not know the complete `Handle` that must be destroyed.
File::~File() = default;

std::unique_ptr<File> File::write_successor(const QString& path, QByteArrayView content)
{
    const QString name = successor_path(path);
    std::unique_ptr<File> file(
        new File(path, std::make_unique<Handle>(name, Access::exclusive, Handle::Missing::create)));
    try {
        // A leftover successor may be longer than the new content.
        file->truncate(0);
        file->write(0, content);
        file->sync();
    } catch (const FileError&) {
        // Windows does not delete the file while this handle is open.
        file.reset();
        QFile::remove(name);
        throw;
    }
    return file;
}

QString path_ignoring_case(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // Corrects the folders first, from the root down. For "/data" the part before the slash is
    // empty, which ends the recursion.
    const QString folder = slash < 0 ? QString() : path_ignoring_case(path.left(slash)) + '/';
    const QString name = path.mid(slash + 1);
    if (QFileInfo::exists(folder + name))
        return folder + name;
    for (QDirIterator entries(folder.isEmpty() ? "." : folder); entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return folder + entries.fileName();
    }
    return folder + name;
}

} // namespace kovelmar::platform
