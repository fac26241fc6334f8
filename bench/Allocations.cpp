/*
 * Replaces the global `new` and `delete` of the whole program, so that requests for heap memory
 * add to one shared counter on their way to the C heap. The plain and array forms share one
 * helper, and the aligned forms another. The library's nothrow forms call these in turn, so they
 * are counted too.
 */
#include "bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Initialized at compile time, so it is ready even for static objects that allocate before `main`.
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    // Relaxed is enough, as no other memory depends on the count. A request that then fails is
    // counted as well.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which would pass for a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // With an alignment of 16, a size of 20 becomes 35 / 16 * 16 = 32, and a size of 0 becomes 0 +
    // 16.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* memory =
            std::aligned_alloc(align, (size + align - 1) / align * align + (size == 0) * align)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

std::uint64_t Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// `free` takes memory from `malloc` and `aligned_alloc` alike, so no form of `delete` needs the
// size or the alignment.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
