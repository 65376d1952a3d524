/*
 * Implements `File` with Win32 calls, where the share mode given at opening serves as the claim.
 * That mode cannot be altered on an open handle, and an open file of ours cannot be renamed over.
 * `change_access` and `replace` therefore close the handle and open the path again, and between
 * the two `handle_` is empty. Failures reach the caller as `FileError`, built from the system's
 * last error by `fail`.
 */
#include "platform/file.h"
#include "platform/file_handle.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <windows.h>

#include <algorithm>
#include <array>

namespace kovelmar::platform {
namespace {

// Transfer lengths are 32-bit DWORDs, so longer ones are split: 3 GiB goes in three calls.
constexpr std::int64_t largest_transfer = 1 << 30;

FileError::Reason reason_of(DWORD error)
{
    using enum FileError::Reason;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return not_found;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return in_use;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return access_denied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return disk_full;
    default:
        return other;
    }
}

// The default reads the last error at the moment of the call, so it must be saved if other system
// calls come between.
[[noreturn]] void fail(const QString& path, DWORD error = GetLastError())
{
    throw FileError(reason_of(error), path, qt_error_string(static_cast<int>(error)));
}

std::wstring native_name(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

/// A file that could not be opened again has no handle, and every call on it fails.
HANDLE native(const auto& handle)
{
    return handle ? reinterpret_cast<HANDLE>(handle->native()) : INVALID_HANDLE_VALUE;
}

// Splits the offset into two 32-bit halves: 5 GiB becomes `OffsetHigh` 1 and `Offset` 0x40000000.
// Passing it with each transfer makes the call independent of the file pointer.
OVERLAPPED position(std::int64_t offset)
{
    OVERLAPPED result{};
    result.Offset = static_cast<DWORD>(offset);
    result.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return result;
}

DWORD portion(std::int64_t size)
{
    return static_cast<DWORD>(std::min(size, largest_transfer));
}

/// Both files must be closed. Virus scanners look into a new file for a moment, so a refusal is tried again.
void promote_successor(const QString& path)
{
    constexpr int attempts = 20;
    constexpr DWORD pause_ms = 25;
    const std::wstring successor = native_name(successor_path(path));
    for (int attempt = 1;; ++attempt) {
        // Write-through delays the return until the move has reached the disk.
        if (MoveFileExW(successor.c_str(), native_name(path).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return;
        const DWORD error = GetLastError();
        // Just the two errors that a passing visitor causes are retried, with 19 pauses of 25 ms,
        // or about half a second in all. Then the successor is removed and the first saved error
        // of this attempt is thrown.
        if (attempt == attempts || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) {
            DeleteFileW(successor.c_str());
            fail(path, error);
        }
        Sleep(pause_ms);
    }
}

} // namespace

File::Handle::Handle(const QString& path, Access access, Missing missing)
{
    // Sharing nothing would shut out `read_file` too. So an exclusive open claims the right to delete, which
    // `read_file` tolerates and an ordinary open, ours or a peer's, does not.
    const bool exclusive = access == Access::exclusive;
    const DWORD rights = GENERIC_READ | (access == Access::read_only ? 0 : GENERIC_WRITE) | (exclusive ? DELETE : 0);
    // No mode shares deletion. An exclusive open, which asks for that right, thus collides with
    // every other `Handle` on the file, whichever came first.
    const DWORD sharing = FILE_SHARE_READ | (exclusive ? 0 : FILE_SHARE_WRITE);
    const std::wstring name = native_name(path);
    const HANDLE handle =
        CreateFileW(name.c_str(), rights, sharing, nullptr, missing == Missing::create ? OPEN_ALWAYS : OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail(path);
    native_ = reinterpret_cast<std::intptr_t>(handle);
}

File::Handle::~Handle()
{
    CloseHandle(reinterpret_cast<HANDLE>(native_));
}

std::int64_t File::size() const
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(native(handle_), &size))
        fail(path_);
    return size.QuadPart;
}

std::int64_t File::read(std::int64_t offset, std::span<char> buffer) const
{
    std::int64_t total = 0;
    while (!buffer.empty()) {
        OVERLAPPED at = position(offset + total);
        DWORD count = 0;
        // With an explicit offset, reading at or past the end fails with ERROR_HANDLE_EOF. That is
        // no error here: `count` is 0 and the loop ends.
        if (!ReadFile(native(handle_), buffer.data(), portion(std::ssize(buffer)), &count, &at) &&
            GetLastError() != ERROR_HANDLE_EOF)
            fail(path_);
        if (count == 0)
            break;
        total += count;
        buffer = buffer.subspan(count);
    }
    return total;
}

void File::write(std::int64_t offset, QByteArrayView bytes)
{
    while (!bytes.empty()) {
        OVERLAPPED at = position(offset);
        DWORD count = 0;
        if (!WriteFile(native(handle_), bytes.data(), portion(bytes.size()), &count, &at))
            fail(path_);
        offset += count;
        bytes = bytes.sliced(count);
    }
}

void File::truncate(std::int64_t size)
{
    LARGE_INTEGER end{};
    end.QuadPart = size;
    // `SetEndOfFile` cuts or extends at the file pointer, so the pointer is moved first. Reads and
    // writes bring their own offsets and do not notice.
    if (!SetFilePointerEx(native(handle_), end, nullptr, FILE_BEGIN) || !SetEndOfFile(native(handle_)))
        fail(path_);
}

void File::sync()
{
    if (!FlushFileBuffers(native(handle_)))
        fail(path_);
}

bool File::try_lock(std::int64_t offset)
{
    OVERLAPPED at = position(offset);
    // Without the second flag the call would wait until the byte is free.
    if (LockFileEx(native(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return true;
    if (GetLastError() != ERROR_LOCK_VIOLATION)
        fail(path_);
    return false;
}

void File::unlock(std::int64_t offset) noexcept
{
    OVERLAPPED at = position(offset);
    // The range must be exactly the one that `try_lock` locked.
    UnlockFileEx(native(handle_), 0, 1, 0, &at);
}

void File::change_access(Access access)
{
    // The old handle must go first, or its share mode could refuse the new one. Byte locks held
    // through it end here.
    handle_.reset();
    try {
        handle_ = std::make_unique<Handle>(path_, access);
    } catch (const FileError&) {
        // Goes back to the former mode. If that fails too, its error is the one thrown and
        // `handle_` stays empty, so that later calls fail.
        handle_ = std::make_unique<Handle>(path_, access_);
        throw;
    }
    access_ = access;
}

void File::replace(QByteArrayView content)
{
    // The returned `File` is dropped at once, which closes the successor so that it can be
    // renamed.
    write_successor(path_, content);
    handle_.reset();
    try {
        promote_successor(path_);
    } catch (const FileError&) {
        // Used with the unchanged mode, this simply opens the path again: the old file here, the
        // new one after a successful rename.
        change_access(access_);
        throw;
    }
    change_access(access_);
}

void write_file_atomically(const QString& path, QByteArrayView content)
{
    File::write_successor(path, content);
    promote_successor(path);
}

QByteArray read_file(const QString& path)
{
    const HANDLE handle =
        CreateFileW(native_name(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail(path);
    const auto close = qScopeGuard([handle] { CloseHandle(handle); });

    QByteArray content;
    std::array<char, 1 << 16> buffer;
    // The starting 1 merely lets the loop begin. Each pass reads a block, then the loop step
    // appends it; at the end of the file a read of 0 bytes appends nothing and stops the loop.
    for (DWORD count = 1; count > 0; content.append(buffer.data(), count)) {
        if (!ReadFile(handle, buffer.data(), buffer.size(), &count, nullptr))
            fail(path);
    }
    return content;
}

} // namespace kovelmar::platform
