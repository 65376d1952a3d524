#pragma once

/// This program replaces the C library's calls that change a file: writing, cutting, syncing and renaming. Each of
/// them counts as one write, the Bridgemate database's too.
namespace kovelmar::crashloop {

enum class Mishap { killed, write_fails };

/// Lets this many writes pass; the next one meets the mishap. For a child process only.
void arm(Mishap mishap, int harmless_writes);

int writes_so_far();

} // namespace kovelmar::crashloop
