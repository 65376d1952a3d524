#pragma once

#include "platform/file.h"
#include "xbase/error.h"

namespace kovelmar::xbase {

/// The `Error` for a refusal of the system; `otherwise` when its reason has no code of its own.
Error to_error(const platform::FileError& error, ErrorCode otherwise,
               std::source_location where = std::source_location::current());

/// Writes a whole file atomically. Throws `Error`.
void save_file(const QString& path, QByteArrayView content);

/// The bytes of a table or memo file, on the disk or only in memory. Failures throw `Error`.
class Store {
public:
    Store(const QString& path, platform::Access access);
    explicit Store(QByteArray content);

    /// Empty in memory.
    const QString& path() const { return path_; }
    bool is_file() const { return file_ != nullptr; }
    platform::Access access() const { return file_ ? file_->access() : platform::Access::exclusive; }
    /// Whether others may write to it.
    bool is_shared() const { return access() != platform::Access::exclusive; }

    std::int64_t size() const;
    /// False when the store ends before `buffer` is full.
    bool read(std::int64_t offset, std::span<char> buffer) const;
    /// Shorter than `size` when the store ends before.
    QByteArray read(std::int64_t offset, std::int64_t size) const;
    QByteArray content() const { return read(0, size()); }

    void write(std::int64_t offset, QByteArrayView bytes);
    void truncate(std::int64_t size);
    /// Needs exclusive access.
    void replace(const QByteArray& content);
    /// Does nothing when nothing was written.
    void sync();

    /// Holds the lock that every writer of a shared file takes before it changes the file's length.
    class HeaderLock {
    public:
        explicit HeaderLock(const Store& store);
        ~HeaderLock();
        HeaderLock(const HeaderLock&) = delete;
        HeaderLock& operator=(const HeaderLock&) = delete;

    private:
        platform::File* file_;
    };

    /// Holds a shared file exclusively for a while.
    class Exclusive {
    public:
        explicit Exclusive(Store& store);
        ~Exclusive();
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;

    private:
        platform::File* file_;
    };

private:
    void require_writable() const;

    QString path_;
    std::unique_ptr<platform::File> file_;
    QByteArray memory_;
    bool unsynced_ = false;
};

} // namespace kovelmar::xbase
