/*
 * Asks Linux and the C library about memory, networks and installed applications, afresh at each
 * call.
 */
#include "engine/platform/SystemInfo.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/DataFolder.h"

namespace Engine::SystemInfo {
namespace {

std::string Environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

}  // namespace

Memory MemoryUse() {
    size_t reservedPages = 0;
    size_t residentPages = 0;
    // The first two numbers in statm count pages. Both stay 0 if it cannot be read.
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const auto heap = mallinfo2();
    // Blocks mapped on their own lie outside the arena and are all in use, so they count in both
    // sums: an arena of 10 MB with 6 in use, and 4 MB mapped, gives 10 of 14.
    return {reservedPages * page, residentPages * page, heap.uordblks + heap.hblkhd,
            heap.arena + heap.hblkhd};
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

bool IsOnline() {
    ifaddrs* networks = nullptr;
    if (getifaddrs(&networks) != 0) return false;
    bool online = false;
    for (const ifaddrs* network = networks; network; network = network->ifa_next) {
        // An interface may come without an address.
        const int family = network->ifa_addr ? network->ifa_addr->sa_family : AF_UNSPEC;
        const bool running = (network->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        online |= running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(networks);
    return online;
}

bool IsInstalled(std::string_view id) {
    // A slash would lead to another folder, and a NUL would end the path early. The length of 2
    // keeps that NUL in the set.
    if (id.find_first_of(std::string_view("/\0", 2)) != id.npos) return false;
    std::istringstream folders(DataFolder::OfUser("").string() + ":" +
                               Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code ignored;
        const std::string entry = folder + "/applications/" + std::string(id) + ".desktop";
        // With an error code, a folder that cannot be read is passed over instead of throwing.
        if (std::filesystem::exists(entry, ignored)) return true;
    }
    return false;
}

int VersionCode() {
    return VELT_VERSION_CODE;
}

}  // namespace Engine::SystemInfo
