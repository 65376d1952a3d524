#include "crashloop/mishap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace kovelmar::crashloop {
namespace {

// The replaced functions have nowhere else to look.
int writes = 0;
int doomed_write = -1;
Mishap doom = Mishap::killed;

/// Counts a write. True when it is to fail; does not return when it is the program's last.
bool fails()
{
    if (writes++ != doomed_write)
        return false;
    if (doom == Mishap::killed)
        raise(SIGKILL);
    return true;
}

int disk_full()
{
    errno = ENOSPC;
    return -1;
}

ssize_t write_at(int descriptor, const void* bytes, size_t size, off_t offset)
{
    if (!fails())
        return syscall(SYS_pwrite64, descriptor, bytes, size, offset);
    // A full disk takes what still has room.
    if (struct stat file{}; fstat(descriptor, &file) == 0 && offset + static_cast<off_t>(size) > file.st_size)
        syscall(SYS_pwrite64, descriptor, bytes, size / 2, offset);
    return disk_full();
}

} // namespace

void arm(Mishap mishap, int harmless_writes)
{
    doom = mishap;
    doomed_write = writes + harmless_writes;
}

int writes_so_far()
{
    return writes;
}

} // namespace kovelmar::crashloop

using namespace kovelmar::crashloop;

extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset)
{
    return write_at(descriptor, bytes, size, offset);
}

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset)
{
    return write_at(descriptor, bytes, size, offset);
}

extern "C" int ftruncate(int descriptor, off_t size) noexcept
{
    return fails() ? disk_full() : static_cast<int>(syscall(SYS_ftruncate, descriptor, size));
}

extern "C" int fsync(int descriptor)
{
    return fails() ? disk_full() : static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    return fails() ? disk_full() : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
