#include <cstdlib>
#include <new>

#include "framework/driver/ManagerGame.h"
#include "tests/framework/FrameworkTest.h"

namespace {

thread_local int allocations = 0;

}  // namespace

// These replace the allocator of the whole test program, only to count.

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(std::max<size_t>(size, 1));
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

using Allocation = FrameworkTest;

TEST_F(Allocation, AFrameWithTickingTimersAndRaisesButNothingQueuedAllocatesNothing) {
    int raises = 0;
    ManagerEvent::RegEvent(EventCMD::DEAD, {Engine::kUnowned, [&] { ++raises; }});
    ManagerTimer().Set("t", 100, {},
                       {Engine::kUnowned, [] { ManagerEvent::RaiseEvent(EventCMD::DEAD, 1); }});
    Step(2);
    ASSERT_GT(std::exchange(allocations, 0), 0);
    Step(100);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(raises, 102);
}

}  // namespace
