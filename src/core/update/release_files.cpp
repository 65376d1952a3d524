/*
 * Turns the names of a release into local paths and decides which listed files are worth fetching.
 * A line of the list becomes a ListedFile, and its name has to pass is_safe_name before a method
 * of Places sees it, because those methods join it to a folder unchecked. The functions for
 * writing and for splitting text are shared by the later steps of the update.
 */
#include "core/update/release_files.h"

#include "core/data_folder.h"
#include "core/encoders.h"
#include "platform/file.h"
#include "platform/processes.h"

#include <QDir>

#include <algorithm>

namespace kovelmar::update {
namespace {

/// Covers the hour by which summer time can set the server's clock apart from ours.
constexpr int clock_slack_seconds = 3610;

QString path_in(const QString& folder, QString name)
{
    return platform::path_ignoring_case(folder + name.replace('\\', '/'));
}

QString bare_name(const QString& name)
{
    // Without a backslash indexOf gives -1, so mid(0) keeps the whole name. Only the first folder
    // goes: "daten\a\b.dbf" becomes "a\b.dbf".
    return name.mid(name.indexOf('\\') + 1);
}

bool is_program(const QString& name)
{
    return name.endsWith(".exe");
}

} // namespace

std::optional<ListedFile> parse_listed_file(const QString& line)
{
    const QStringList fields = line.split('\t');
    if (fields.size() < 2)
        return std::nullopt;
    const QString minute_format = "yyyy-MM-dd HH:mm";
    // A time such as "2024-05-01 12:30:59" is cut to its 16 characters up to the minute, or it
    // would not match the format. A missing third field gives size 0.
    ListedFile file{.name = fields[0].trimmed().toLower(),
                    .time = QDateTime::fromString(fields[1].trimmed().left(minute_format.size()), minute_format),
                    .size = fields.value(2).toLongLong()};
    return file.time.isValid() ? std::optional(file) : std::nullopt;
}

bool is_safe_name(const QString& name)
{
    return std::ranges::all_of(name.split('\\'), is_safe_file_name_part);
}

QString Places::local_copy(const QString& name) const
{
    if (name.startsWith("daten\\"))
        return path_in(datapath, bare_name(name));
    // The updater's local copy is its download, so is_newer compares the list with what was
    // fetched last.
    if (name == updater_name)
        return download_path(name);
    const auto program = is_program(name) ? platform::find_program(startpath, name) : std::nullopt;
    // The fallback gives a program that is not there yet a path to be written to.
    return program.value_or(path_in(startpath, name));
}

QString Places::download_path(const QString& name) const
{
    return path_in(downloads(), bare_name(name));
}

bool Places::is_protected(const QString& name) const
{
    const QFileInfo local(local_copy(name));
    return local.exists() && !local.permissions().testFlag(QFile::WriteOwner);
}

bool Places::is_newer(const ListedFile& file) const
{
    const QFileInfo local(local_copy(file.name));
    // A missing file counts as newer whatever its time. With a local time of 12:00, a listed 13:00
    // is still within the slack, while 13:01 is newer.
    return !local.exists() ||
           (local.lastModified().addSecs(clock_slack_seconds) < file.time && !is_protected(file.name));
}

void write_release_file(const QString& path, const QString& name, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    platform::write_file_atomically(path, content);
    // The name decides and not the path, which may carry an extra ending while a file waits for
    // its exchange. The file must exist before its permissions can be extended.
    if (is_program(name))
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

QStringList filled_lines(const QByteArray& text)
{
    QStringList lines = decode_text(text).replace('\r', '\n').split('\n');
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines;
}

} // namespace kovelmar::update
