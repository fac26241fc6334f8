// ThreadSanitizer brings an allocator that cannot be replaced.
#if !__has_feature(thread_sanitizer)

#include <cstdlib>
#include <new>

#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/RigBrain.h"
#include "engine/render/Camera.h"
#include "framework/driver/ManagerGame.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/Boxes.h"

namespace {

// Being per thread, the count needs no lock and leaves out what other threads allocate during a
// measurement.
thread_local int allocations = 0;

}  // namespace

// These replace the allocator of the whole test program, only to count.

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc may answer a request for zero bytes with null, which would look like a failure;
    // operator new must return a real pointer for it.
    return std::malloc(std::max<size_t>(size, 1));
}

void* operator new(size_t size) {
    // Going through the form above counts each request once. The default array forms end up here
    // as well, so they are counted too.
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    // The memory came from malloc, so the matching release is free; replacing just one side would
    // mix two allocators.
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

using Allocation = FrameworkTest;

// The last argument of Set runs once a frame and raises an event each time, so 2 frames of warming
// up and 100 measured ones give 102 raises.
TEST_F(Allocation, AFrameWithTickingTimersAndRaisesButNothingQueuedAllocatesNothing) {
    int raises = 0;
    ManagerEvent::RegEvent(EventCMD::DEAD, {Engine::kUnowned, [&] { ++raises; }});
    ManagerTimer().Set("t", 100, {},
                       {Engine::kUnowned, [] { ManagerEvent::RaiseEvent(EventCMD::DEAD, 1); }});
    Step(2);
    // This resets the count and also proves that the counter works: with a replacement that was
    // not in use, the zero below would mean nothing.
    ASSERT_GT(std::exchange(allocations, 0), 0);
    Step(100);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(raises, 102);
}

TEST_F(Allocation, FlightAlongAWallThroughATriggerWithACameraBehindAllocatesNothing) {
    AddRoom();
    // The trigger surrounds the start of the flight, so the body overlaps it from the beginning.
    AddBox({0, 3, 9}, {20, 2, 2}).isTrigger = true;
    Engine::RigidBody& body = AddFlyer({-9, 3, 9.88f});
    Make<Engine::FreeLookRig>().follow = body.Object();
    Make<Engine::Camera>().Object().Add<Engine::RigBrain>().updateInPhysicsStep = true;
    for (int frame = 0; frame < 100; ++frame) {
        // Frames 0 to 4 may allocate while buffers reach their size; the 95 frames from here on
        // may not.
        if (frame == 5) allocations = 0;
        // The velocity is set afresh each frame because contact with the wall would otherwise use
        // up the part that presses against it.
        body.velocity = {3, 0, 1};
        Step();
    }
    EXPECT_EQ(allocations, 0);
}

}  // namespace

#endif
