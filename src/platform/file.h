#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace kovelmar::platform {

/// What every call of this header throws when the system refuses.
class FileError : public std::runtime_error {
public:
    enum class Reason { not_found, in_use, access_denied, disk_full, other };

    FileError(Reason reason, const QString& path, const QString& system_message);

    Reason reason() const { return reason_; }
    const QString& path() const { return path_; }

private:
    Reason reason_;
    QString path_;
};

/// Who else may have a file open. This holds between processes and between two opens in one process.
enum class Access {
    shared,
    exclusive,
    read_only, ///< Shared, and needs no right to write.
};

/// An open file without a buffer and without a position: what is written is at once visible to every other open.
class File {
public:
    /// Opens a file that exists.
    File(const QString& path, Access access);
    ~File();

    const QString& path() const { return path_; }
    Access access() const { return access_; }
    std::int64_t size() const;

    /// Fills `buffer` and returns the number of bytes read, which is less only at the end of the file.
    std::int64_t read(std::int64_t offset, std::span<char> buffer) const;
    void write(std::int64_t offset, QByteArrayView bytes);
    void truncate(std::int64_t size);

    /// Returns when all that was written is on the disk.
    void sync();

    /// Locks one byte, which may lie beyond the end, against every other open. False when another holds it.
    bool try_lock(std::int64_t offset);
    void unlock(std::int64_t offset) noexcept;

    /// Changes between shared and exclusive. When another has the file open it throws and stays as it was.
    void change_access(Access access);

    /// `write_file_atomically` for a file that is open exclusively, and stays so.
    void replace(QByteArrayView content);

private:
    class Handle;

    File(const QString& path, std::unique_ptr<Handle> handle);

    /// A file beside `path` that holds `content` on the disk and is open exclusively.
    static std::unique_ptr<File> write_successor(const QString& path, QByteArrayView content);

    friend void write_file_atomically(const QString& path, QByteArrayView content);

    QString path_;
    Access access_;
    std::unique_ptr<Handle> handle_;
};

/// Writes a temporary file beside `path`, syncs and renames it: whatever happens, `path` is the old or the new file.
void write_file_atomically(const QString& path, QByteArrayView content);

/// The whole content of a file, whoever has it open.
QByteArray read_file(const QString& path);

/// `path` as it is spelled on the disk, where case does not matter. What does not exist keeps the given spelling.
QString path_ignoring_case(const QString& path);

} // namespace kovelmar::platform
