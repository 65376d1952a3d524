/*
 * Gives one set of reads and writes to a file on disk and to a byte array in memory; a null file_
 * means memory. Platform errors pass through translated(), which turns them into the program's
 * own. HeaderLock and Exclusive hold a shared file's lock or mode for as long as they live, by a
 * plain pointer to the file, so neither may outlive the store.
 */
#include "xbase/format/store.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace kovelmar::xbase {
namespace {

using platform::Access;
using platform::FileError;

/// By the format's convention this byte, beyond any table's end, stands for the header.
constexpr std::int64_t header_lock_offset = 0x7FFF'FFFE;
constexpr std::chrono::seconds lock_patience{10};
constexpr unsigned long lock_pause_us = 200;

// The default argument is evaluated at the caller, so the error carries the place that called this
// and not a line in here.
template <class Call>
auto translated(ErrorCode otherwise, Call call, std::source_location where = std::source_location::current())
{
    try {
        return call();
    } catch (const FileError& error) {
        throw to_error(error, otherwise, where);
    }
}

} // namespace

Error to_error(const FileError& error, ErrorCode otherwise, std::source_location where)
{
    switch (error.reason()) {
    case FileError::Reason::not_found:
        return {ErrorCode::file_missing, error.path(), {}, where};
    case FileError::Reason::in_use:
        return {ErrorCode::file_in_use, error.path(), {}, where};
    case FileError::Reason::access_denied:
        return {ErrorCode::access_denied, error.path(), {}, where};
    case FileError::Reason::disk_full:
        return {ErrorCode::disk_full, error.path(), {}, where};
    // A reason without a code of its own takes the caller's, and the platform's text is added to
    // tell the cause.
    default:
        return {otherwise, error.path(), error.what(), where};
    }
}

void save_file(const QString& path, QByteArrayView content)
{
    translated(ErrorCode::write_failed, [&] { platform::write_file_atomically(path, content); });
}

Store::Store(const QString& path, Access access)
    : path_(path),
      file_(translated(ErrorCode::read_failed, [&] { return std::make_unique<platform::File>(path, access); }))
{
}

Store::Store(QByteArray content) : memory_(std::move(content)) {}

std::int64_t Store::size() const
{
    return file_ ? translated(ErrorCode::read_failed, [&] { return file_->size(); }) : memory_.size();
}

// True if the whole buffer was filled. Asking for bytes past the end is no error but gives false.
bool Store::read(std::int64_t offset, std::span<char> buffer) const
{
    if (file_)
        return translated(ErrorCode::read_failed, [&] { return file_->read(offset, buffer); }) == std::ssize(buffer);
    if (offset + std::ssize(buffer) > memory_.size())
        return false;
    std::copy_n(memory_.constData() + offset, buffer.size(), buffer.data());
    return true;
}

QByteArray Store::read(std::int64_t offset, std::int64_t size) const
{
    // With 1000 bytes in the store, 512 from offset 900 become 100, and an offset past the end
    // gives none. If the file shrinks before the read, the result is empty, not partial.
    QByteArray bytes(std::max<std::int64_t>(0, std::min(size, this->size() - offset)), Qt::Uninitialized);
    return read(offset, std::span(bytes.data(), bytes.size())) ? bytes : QByteArray();
}

void Store::write(std::int64_t offset, QByteArrayView bytes)
{
    require_writable();
    if (file_) {
        // Set before the write, so that one that fails halfway is still synced.
        unsynced_ = true;
        translated(ErrorCode::write_failed, [&] { file_->write(offset, bytes); });
        return;
    }
    // Two bytes at offset 10 of a 4-byte array first add 8 zeros, which also fill the gap.
    if (const qsizetype missing = offset + bytes.size() - memory_.size(); missing > 0)
        memory_.append(missing, '\0');
    std::ranges::copy(bytes, memory_.data() + offset);
}

void Store::truncate(std::int64_t size)
{
    if (file_)
        translated(ErrorCode::write_failed, [&] { file_->truncate(size); });
    else
        memory_.truncate(size);
}

void Store::replace(const QByteArray& content)
{
    if (file_)
        translated(ErrorCode::write_failed, [&] { file_->replace(content); });
    else
        memory_ = content;
    unsynced_ = false;
}

void Store::sync()
{
    // Only a write to a file sets the flag, so file_ is not null here. A failed sync throws before
    // the flag is cleared, and the next call tries again.
    if (unsynced_)
        translated(ErrorCode::write_failed, [&] { file_->sync(); });
    unsynced_ = false;
}

void Store::require_writable() const
{
    if (access() == Access::read_only)
        throw Error(ErrorCode::read_only, path_);
}

Store::HeaderLock::HeaderLock(const Store& store) : file_(store.is_shared() ? store.file_.get() : nullptr)
{
    const QDeadlineTimer deadline(lock_patience);
    // Tries at least once, then again after each short pause until about 10 seconds have passed.
    // On giving up the constructor throws, so the destructor does not run and unlocks nothing.
    while (file_ && !translated(ErrorCode::write_failed, [&] { return file_->try_lock(header_lock_offset); })) {
        if (deadline.hasExpired())
            throw Error(ErrorCode::locked_by_another, store.path());
        QThread::usleep(lock_pause_us);
    }
}

Store::HeaderLock::~HeaderLock()
{
    if (file_)
        file_->unlock(header_lock_offset);
}

Store::Exclusive::Exclusive(Store& store) : file_(store.is_shared() ? store.file_.get() : nullptr)
{
    // Comes before the change of mode, so that a read-only store is refused with its file
    // untouched.
    store.require_writable();
    if (file_)
        translated(ErrorCode::write_failed, [&] { file_->change_access(Access::exclusive); });
}

Store::Exclusive::~Exclusive()
{
    // An exception that left a destructor would end the program, so a failure to go back to shared
    // is only logged.
    try {
        if (file_)
            file_->change_access(Access::shared);
    } catch (const FileError& error) {
        qWarning("%s", error.what());
    }
}

} // namespace kovelmar::xbase
