#pragma once
// `ComponentSlabs`: where components live. It owns the memory of every component
// (not the components themselves: their scene object owns those) and hands it out
// by size, from slabs of one block size each, so that the behaviours of one type
// lie next to each other instead of between their objects, transforms, vectors and
// strings. The frame loop walks them in creation order, which is then the order
// they lie in memory.
//
// `Component`'s class-level `operator new` / `operator delete` route here, so
// `AddComponent` and `std::unique_ptr<Component>` need nothing special. A block is
// aligned to its type (up to `MaxAlignment`); sizes past `MaxBlockSize` and larger
// alignments go to the global heap. A slab goes back to the global heap as soon as
// its last block is released, so runtimes made and dropped one after another (tests)
// leave nothing behind. Process-wide and main thread only, like the object slot
// table: components are made and destroyed on the main thread.
//
// Under AddressSanitizer every block that is not handed out is poisoned, so a
// component used after its destruction is reported as it is on the global heap.

#include <cstddef>

namespace Engine {

class ComponentSlabs {
public:
    // Blocks of at most this many bytes come from slabs.
    static constexpr std::size_t MaxBlockSize = 1024;
    static constexpr std::size_t MaxAlignment = 64;
    // Bytes per slab; a slab is aligned to its size, so a block finds its slab by masking.
    static constexpr std::size_t SlabBytes = 16 * 1024;

    // Memory for one object of `size` bytes; throws std::bad_alloc like `operator new`.
    // `alignment` is the type's, or a bound on it: only past `MaxAlignment` does it send
    // the block to the global heap, since a slab block is aligned to every power of two
    // up to `MaxAlignment` that divides its size, and a type's size is a multiple of its
    // alignment.
    static void* Allocate(std::size_t size, std::size_t alignment);
    // Gives back a block from `Allocate` with the same size and alignment; null is ignored.
    static void Release(void* block, std::size_t size, std::size_t alignment) noexcept;

    // Slabs held right now over all sizes: for memory checks in tests and diagnostics.
    static int SlabCount();
};

} // namespace Engine
