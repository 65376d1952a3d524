#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// The program update. docs/releases.md describes the service and how a release is signed.
namespace kovelmar::update {

// The files of a release go by their listed names: in lower case, and with backslashes.
inline constexpr char appname[] = "kovelmar.exe";
inline constexpr char updater_name[] = "copyupdate.exe";

/// A line of the service's file list.
struct ListedFile {
    QString name;
    QDateTime time;
    qint64 size = 0;
};

/// Nothing for a line without name and time. The name is not checked.
std::optional<ListedFile> parse_listed_file(const QString& line);

/// Whether a listed name stays inside the folder that it belongs to.
bool is_safe_name(const QString& name);

/// Where the files of an update lie. Both folders end with a slash, and all names must be safe.
struct Places {
    QString datapath;
    QString startpath;

    QString downloads() const { return datapath + "downloads/"; }
    QString file_list() const { return datapath + "files.txt"; }
    QString copy_list() const { return datapath + "copyfiles.txt"; }

    QString local_copy(const QString& name) const;
    QString download_path(const QString& name) const;

    /// A local copy that is read-only is never replaced.
    bool is_protected(const QString& name) const;
    bool is_newer(const ListedFile& file) const;
};

/// Writes a file of a release, with the folders that lead to it. A program can be run afterwards.
void write_release_file(const QString& path, const QString& name, const QByteArray& content);

/// The lines of a text file that are not blank, trimmed.
QStringList filled_lines(const QByteArray& text);

} // namespace kovelmar::update
