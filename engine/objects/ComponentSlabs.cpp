#include "engine/objects/ComponentSlabs.h"

// Defines the poisoning macros as no-ops when AddressSanitizer is off.
#include <sanitizer/asan_interface.h>

#include <cassert>
#include <cstdint>
#include <new>

namespace Engine {
namespace {

// Every component holds a vtable pointer, so sizes come in steps of a pointer.
constexpr std::size_t Granule = alignof(void*);
// The slab's header fills its first bytes; blocks start after it, at an offset that
// keeps them aligned for every slabbed type.
constexpr std::size_t HeaderBytes = ComponentSlabs::MaxAlignment;
constexpr std::size_t BlockBytes = ComponentSlabs::SlabBytes - HeaderBytes;

struct FreeBlock {
    FreeBlock* Next;
};

// The header at the start of each slab. Block k lies at Blocks() + k * BlockSize:
// with the start aligned to MaxAlignment and a type's size a multiple of its
// alignment, every block is aligned for any type of that size.
struct Slab {
    explicit Slab(std::size_t blockSize)
        : BlockSize(blockSize), Capacity(static_cast<std::uint32_t>(BlockBytes / blockSize)) {}

    // Neighbours in its size's list of slabs with room (null while full).
    Slab* Prev = nullptr;
    Slab* Next = nullptr;
    // Blocks given back, newest first.
    FreeBlock* Free = nullptr;
    std::size_t BlockSize;
    std::uint32_t Capacity;
    // Blocks at the front handed out at least once; those past it were never used.
    std::uint32_t Fresh = 0;
    // Blocks handed out and not given back.
    std::uint32_t Used = 0;

    bool HasRoom() const { return Fresh < Capacity || Free != nullptr; }
    std::byte* Blocks() { return reinterpret_cast<std::byte*>(this) + HeaderBytes; }
};
static_assert(sizeof(Slab) <= HeaderBytes);
static_assert((ComponentSlabs::SlabBytes & (ComponentSlabs::SlabBytes - 1)) == 0,
              "a block finds its slab by masking its address");
static_assert(BlockBytes / ComponentSlabs::MaxBlockSize >= 8, "a slab holds several of its biggest blocks");

// The slabs of one block size that have room; blocks are taken from the head.
struct SizeClass {
    Slab* Head = nullptr;
    Slab* Tail = nullptr;
};

struct SlabTable {
    SizeClass Classes[ComponentSlabs::MaxBlockSize / Granule + 1];
    int SlabCount = 0;
};

// Constant-initialised and trivially destructible: it is there before the first
// component and still there for the last one, also one destroyed by a static's
// destructor at exit.
constinit SlabTable s_table;

std::size_t BlockSizeFor(std::size_t size) {
    return (size + Granule - 1) / Granule * Granule;
}

bool FromSlabs(std::size_t blockSize, std::size_t alignment) {
    return blockSize <= ComponentSlabs::MaxBlockSize && alignment <= ComponentSlabs::MaxAlignment;
}

void* HeapAllocate(std::size_t size, std::size_t alignment) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        return ::operator new(size, std::align_val_t(alignment));
    }
    return ::operator new(size);
}

// The unsized forms: clang leaves the sized global ones undeclared by default.
void HeapRelease(void* block, std::size_t alignment) noexcept {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        ::operator delete(block, std::align_val_t(alignment));
    } else {
        ::operator delete(block);
    }
}

void Unlink(SizeClass& sizeClass, Slab& slab) {
    (slab.Prev ? slab.Prev->Next : sizeClass.Head) = slab.Next;
    (slab.Next ? slab.Next->Prev : sizeClass.Tail) = slab.Prev;
    slab.Prev = nullptr;
    slab.Next = nullptr;
}

void Append(SizeClass& sizeClass, Slab& slab) {
    slab.Prev = sizeClass.Tail;
    slab.Next = nullptr;
    (sizeClass.Tail ? sizeClass.Tail->Next : sizeClass.Head) = &slab;
    sizeClass.Tail = &slab;
}

Slab& NewSlab(SizeClass& sizeClass, std::size_t blockSize) {
    void* memory = ::operator new(ComponentSlabs::SlabBytes, std::align_val_t(ComponentSlabs::SlabBytes));
    Slab& slab = *new (memory) Slab(blockSize);
    ASAN_POISON_MEMORY_REGION(slab.Blocks(), BlockBytes);
    ++s_table.SlabCount;
    Append(sizeClass, slab);
    return slab;
}

void ReleaseSlab(Slab& slab) {
    ASAN_UNPOISON_MEMORY_REGION(slab.Blocks(), BlockBytes);
    --s_table.SlabCount;
    HeapRelease(&slab, ComponentSlabs::SlabBytes);
}

Slab& SlabOf(void* block) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return *reinterpret_cast<Slab*>(address & ~(std::uintptr_t{ComponentSlabs::SlabBytes} - 1));
}

// Never-used blocks go first, so a block given back is handed out again as late as
// the slab allows: under AddressSanitizer a pointer left dangling into it then keeps
// hitting poisoned memory for longer.
void* Take(Slab& slab) {
    void* block;
    if (slab.Fresh < slab.Capacity) {
        block = slab.Blocks() + std::size_t{slab.Fresh++} * slab.BlockSize;
        ASAN_UNPOISON_MEMORY_REGION(block, slab.BlockSize);
    } else {
        block = slab.Free;
        ASAN_UNPOISON_MEMORY_REGION(block, slab.BlockSize);
        slab.Free = slab.Free->Next;
    }
    ++slab.Used;
    return block;
}

void GiveBack(Slab& slab, void* block) {
    slab.Free = new (block) FreeBlock{slab.Free};
    --slab.Used;
    ASAN_POISON_MEMORY_REGION(block, slab.BlockSize);
}

} // namespace

void* ComponentSlabs::Allocate(std::size_t size, std::size_t alignment) {
    const std::size_t blockSize = BlockSizeFor(size);
    if (!FromSlabs(blockSize, alignment)) {
        return HeapAllocate(size, alignment);
    }
    SizeClass& sizeClass = s_table.Classes[blockSize / Granule];
    Slab& slab = sizeClass.Head ? *sizeClass.Head : NewSlab(sizeClass, blockSize);
    void* block = Take(slab);
    if (!slab.HasRoom()) {
        Unlink(sizeClass, slab);
    }
    return block;
}

void ComponentSlabs::Release(void* block, std::size_t size, std::size_t alignment) noexcept {
    if (!block) {
        return;
    }
    const std::size_t blockSize = BlockSizeFor(size);
    if (!FromSlabs(blockSize, alignment)) {
        HeapRelease(block, alignment);
        return;
    }
    Slab& slab = SlabOf(block);
    assert(slab.BlockSize == blockSize && "a component's memory was given back with another size");
    assert(static_cast<std::size_t>(static_cast<std::byte*>(block) - slab.Blocks()) % blockSize == 0 &&
           "a component's memory was given back at an address it was not handed out at");
    SizeClass& sizeClass = s_table.Classes[blockSize / Granule];
    const bool hadRoom = slab.HasRoom();
    GiveBack(slab, block);
    if (slab.Used == 0) {
        if (hadRoom) {
            Unlink(sizeClass, slab);
        }
        ReleaseSlab(slab);
    } else if (!hadRoom) {
        // Behind the slabs that still have never-used blocks, for the reason given at Take.
        Append(sizeClass, slab);
    }
}

int ComponentSlabs::SlabCount() {
    return s_table.SlabCount;
}

} // namespace Engine
