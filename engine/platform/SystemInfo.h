#pragma once

#include <cstddef>
#include <string_view>

/// What the operating system knows about this process and this machine.
namespace Engine::SystemInfo {

/// In bytes.
struct Memory {
    /// The address space, and the part of it that is in memory.
    size_t reserved = 0;
    size_t resident = 0;
    size_t heapInUse = 0;
    size_t heapSize = 0;
};

Memory MemoryUse();
/// Hands the unused parts of the heap back to the system.
void ReleaseFreeMemory();

/// Whether a network other than the loopback is up.
bool IsOnline();
/// Whether the desktop has an entry for an application id such as "org.example.App".
bool IsInstalled(std::string_view id);
/// This program's version as a number that only grows: 1.2.3 is 10203.
int VersionCode();

}  // namespace Engine::SystemInfo
