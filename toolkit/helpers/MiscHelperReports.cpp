/*
 * Reports on memory and the screen through the log. CollectGC takes one memory report before it
 * frees anything and one after, so the two can be compared. The figures are read afresh on each
 * call, and nothing is kept between calls.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "toolkit/helpers/MiscHelper.h"

namespace Utilities::MiscHelper {

using namespace Engine;

void CollectGC() {
    Log::Info("BEFORE\n{}", LogMemoryUsages(false));
    // Assets go first, so that memory they give up can be among what is then released.
    Service<Assets>().DropUnused();
    SystemInfo::ReleaseFreeMemory();
    Log::Info("AFTER\n{}", LogMemoryUsages(false));
}

std::string LogMemoryUsages(bool print) {
    constexpr size_t kMegabyte = 1048576;
    const SystemInfo::Memory memory = SystemInfo::MemoryUse();
    // Each figure is rounded down by itself, so they need not add up: 10.5 reserved and 4.6
    // resident print as 10, 4 and 5.
    std::string report = fmt::format(
        "Total reserved: {} MB\nAllocated: {} MB\nReserved but not allocated: {} MB\n"
        "Heap in use: {} MB\nHeap size: {} MB",
        memory.reserved / kMegabyte, memory.resident / kMegabyte,
        (memory.reserved - memory.resident) / kMegabyte, memory.heapInUse / kMegabyte,
        memory.heapSize / kMegabyte);
    if (print) Log::Info("{}", report);
    return report;
}

void LogScreenSafeArea() {
    const Screen& screen = Service<Screen>();
    const Rect safe = screen.SafeArea();
    // Both offsets are half the margins: a safe area that begins at y = 60 gives a bottom offset
    // of -30.
    const Vec2 top = screen.unsafeTopRight * 0.5f;
    // Subtracted rather than negated, which would print a margin of "-0".
    const Vec2 bottom = Vec2() - safe.min * 0.5f;
    Log::Info(
        "Screen size: (width:{}, height:{})\nSafe area: (x:{}, y:{}, width:{}, height:{})"
        "\nOffset Top: (width:{}, height:{})\nOffset Bottom: (width:{}, height:{})",
        screen.width, screen.height, safe.min.x, safe.min.y, safe.Size().x, safe.Size().y, top.x,
        top.y, bottom.x, bottom.y);
}

}  // namespace Utilities::MiscHelper
