#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every replaceable form of the global allocation functions is defined here: a
// form left out would still reach the standard library's version, and its
// allocations would go uncounted. Aligned memory comes from `aligned_alloc` and
// plain memory from `malloc`, so `free` releases both.

namespace {

// Relaxed: the count is only compared on the thread that made the allocations.
std::atomic<std::uint64_t> s_allocations{0};

void* TryAllocate(std::size_t size) noexcept {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory) {
        s_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    return memory;
}

void* TryAllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a whole number of alignments.
    const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
    void* memory = std::aligned_alloc(align, rounded);
    if (memory) {
        s_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    return memory;
}

// The throwing forms follow the standard: call the new-handler until it gives up.
template <class Attempt>
void* AllocateOrThrow(Attempt attempt) {
    while (true) {
        if (void* memory = attempt()) {
            return memory;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler) {
            throw std::bad_alloc();
        }
        handler();
    }
}

} // namespace

namespace Rampart::Bench {

std::uint64_t AllocationCounter::Allocations() {
    return s_allocations.load(std::memory_order_relaxed);
}

} // namespace Rampart::Bench

void* operator new(std::size_t size) {
    return AllocateOrThrow([size] { return TryAllocate(size); });
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow([size] { return TryAllocate(size); });
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow([size, alignment] { return TryAllocateAligned(size, alignment); });
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow([size, alignment] { return TryAllocateAligned(size, alignment); });
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return TryAllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return TryAllocateAligned(size, alignment);
}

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
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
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
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
