/*
 * Implements `File` with POSIX calls on a descriptor that carries both the share claim and the
 * byte locks. Reads and writes name their offset, so no file position is involved. Replacing a
 * file renames a finished successor over it, and `Handle` therefore checks after claiming that its
 * file still bears the name. Failures reach the caller as `FileError`, built from errno by `fail`.
 */
#include "platform/file.h"
#include "platform/file_handle.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

// Share modes are flock locks and byte locks are open-file-description locks: both belong to one open, not to the
// process, and so behave as they do on Windows.

namespace kovelmar::platform {
namespace {

FileError::Reason reason_of(int error)
{
    using enum FileError::Reason;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return not_found;
    case EWOULDBLOCK:
        return in_use;
    case EACCES:
    case EPERM:
    case EROFS:
        return access_denied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return disk_full;
    default:
        return other;
    }
}

// The default reads errno at the moment of the call. A caller that makes other system calls first
// must save errno and pass it in.
[[noreturn]] void fail(const QString& path, int error = errno)
{
    throw FileError(reason_of(error), path, qt_error_string(error));
}

/// Repeats a call that a signal interrupted, and throws when it fails.
template <class Call>
auto checked(const QString& path, Call call)
{
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            fail(path);
    }
}

bool claim(int descriptor, Access access)
{
    // Without LOCK_NB the call would wait for the other holder instead of reporting `in_use`.
    // Shared and read-only opens take the same kind of claim and so tolerate each other.
    return ::flock(descriptor, (access == Access::exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

// Compares the inode that is open with the one the name leads to now. A name that has vanished
// also gives false.
bool is_still_named(int descriptor, const QByteArray& name)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(name.constData(), &named) == 0 && opened.st_ino == named.st_ino;
}

int set_lock(int descriptor, short type, std::int64_t offset)
{
    // The zeroed structure matters: open-file-description locks require `l_pid` to be 0.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    // A length of 0 would lock everything from the offset onwards.
    lock.l_len = 1;
    return ::fcntl(descriptor, F_OFD_SETLK, &lock);
}

void promote_successor(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray successor = QFile::encodeName(successor_path(path));
    // The rename brings in a new inode, so the permissions of the old file are carried over first.
    if (struct stat old{}; ::stat(name.constData(), &old) == 0)
        ::chmod(successor.constData(), old.st_mode);
    // The rename is atomic: whoever opens the name gets the old file or the new one, never a
    // mixture.
    if (::rename(successor.constData(), name.constData()) != 0) {
        // Saved because `unlink` may overwrite errno.
        const int error = errno;
        ::unlink(successor.constData());
        fail(path, error);
    }

    // The new name is in force whatever follows, and not every file system can sync a folder.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

File::Handle::Handle(const QString& path, Access access, Missing missing)
{
    const QByteArray name = QFile::encodeName(path);
    const int flags =
        (access == Access::read_only ? O_RDONLY : O_RDWR) | (missing == Missing::create ? O_CREAT : 0) | O_CLOEXEC;
    // The file may be replaced between opening and claiming it.
    for (;;) {
        const int descriptor = checked(path, [&] { return ::open(name.constData(), flags, 0666); });
        const int error = claim(descriptor, access) ? 0 : errno;
        // Suppose another process renames a successor over the path after our `open`. The claim
        // then succeeds on the old, nameless file, and writes to it would be lost. So the
        // descriptor is closed and the name opened again.
        if (error == 0 && is_still_named(descriptor, name)) {
            native_ = descriptor;
            return;
        }
        ::close(descriptor);
        // A refused claim is reported at once; the loop repeats for a replaced file alone.
        if (error != 0)
            fail(path, error);
    }
}

File::Handle::~Handle()
{
    // A child that is just being started would keep the claim alive.
    ::flock(native_, LOCK_UN);
    ::close(native_);
}

std::int64_t File::size() const
{
    struct stat status {};
    checked(path_, [&] { return ::fstat(handle_->native(), &status); });
    return status.st_size;
}

std::int64_t File::read(std::int64_t offset, std::span<char> buffer) const
{
    std::int64_t total = 0;
    while (!buffer.empty()) {
        // `pread` may return less than was asked for, so the loop goes on until the buffer is full
        // or a read gives 0. With 10 bytes in the file, 4 wanted at offset 8 arrive as 2, then 0,
        // and the result is 2.
        const auto count =
            checked(path_, [&] { return ::pread(handle_->native(), buffer.data(), buffer.size(), offset + total); });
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
        // A partial write is continued from where it stopped.
        const auto count =
            checked(path_, [&] { return ::pwrite(handle_->native(), bytes.data(), bytes.size(), offset); });
        offset += count;
        bytes = bytes.sliced(count);
    }
}

void File::truncate(std::int64_t size)
{
    // A size beyond the end extends the file with zeros.
    checked(path_, [&] { return ::ftruncate(handle_->native(), size); });
}

void File::sync()
{
    checked(path_, [&] { return ::fsync(handle_->native()); });
}

bool File::try_lock(std::int64_t offset)
{
    // A write lock needs a descriptor that is open for writing, which a read-only open does not
    // have.
    if (set_lock(handle_->native(), access_ == Access::read_only ? F_RDLCK : F_WRLCK, offset) == 0)
        return true;
    // Either code may mean that another open holds the byte. Anything else is a real failure.
    if (errno != EAGAIN && errno != EACCES)
        fail(path_);
    return false;
}

void File::unlock(std::int64_t offset) noexcept
{
    set_lock(handle_->native(), F_UNLCK, offset);
}

void File::change_access(Access access)
{
    // Claiming again on the same descriptor converts the existing claim, so the file stays open
    // and its byte locks remain.
    if (!claim(handle_->native(), access)) {
        // A conversion that fails has given up the old claim.
        const int error = errno;
        claim(handle_->native(), access_);
        fail(path_, error);
    }
    access_ = access;
}

void File::replace(QByteArrayView content)
{
    const auto successor = write_successor(path_, content);
    // If this throws, `handle_` still refers to the old file, whose content is untouched.
    promote_successor(path_);
    // The successor's handle already claims the new file exclusively, so there is no moment
    // without a claim. The old handle is closed when `successor` is destroyed.
    handle_.swap(successor->handle_);
}

void write_file_atomically(const QString& path, QByteArrayView content)
{
    // Kept in a variable so that the new file is still claimed while it takes over the name.
    const auto successor = File::write_successor(path, content);
    promote_successor(path);
}

QByteArray read_file(const QString& path)
{
    using enum FileError::Reason;
    // No claim is made here, so an exclusive open elsewhere does not stand in the way.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.exists() ? access_denied : not_found, path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        throw FileError(other, path, file.errorString());
    return content;
}

} // namespace kovelmar::platform
