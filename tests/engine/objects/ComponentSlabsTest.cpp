/*
 * Checks how memory for components is handed out: neighbours lie together, blocks suit their
 * type's alignment, freed blocks are reused and empty slabs are given back. Components are made
 * through scene objects, and their blocks come free only after Destroy is followed by a frame or
 * the runtime ends. The slab count is read without naming a runtime, so the tests compare it with
 * a value taken at their start and not with a fixed number.
 */
#include "engine/objects/ComponentSlabs.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

class ComponentSlabsTest : public EngineFixture {};

// Sizes no other component in the tests has, so each type gets slabs of its own.
struct Filler : Behaviour {
    std::byte Payload[232];
};
struct alignas(32) Aligned32 : Behaviour {
    std::byte Payload[40];
};
// The size of a type is rounded up to a multiple of its alignment, so a small payload is enough
// here.
struct alignas(64) Aligned64 : Behaviour {
    std::byte Payload[8];
};
// Past the slabs: from the global heap.
struct alignas(128) Aligned128 : Behaviour {
    std::byte Payload[8];
};
struct Large : Behaviour {
    // The payload alone fills the largest slab block, so together with the base class the object
    // is over the limit whatever the base's size.
    std::byte Payload[ComponentSlabs::MaxBlockSize];
};

// Each component gets a scene object of its own. The returned pointers own nothing and dangle once
// their objects are destroyed and a frame has run.
template <class T>
std::vector<T*> AddMany(int count) {
    std::vector<T*> made;
    for (int i = 0; i < count; ++i) {
        made.push_back(&SceneObject::Create("S").AddComponent<T>());
    }
    return made;
}

// Destroys the owning objects, not just the components. This only requests it, so the caller has
// to run a frame before the blocks are free.
template <class T>
void DestroyAll(const std::vector<T*>& components) {
    for (T* component : components) {
        Object::Destroy(component->GetSceneObject());
    }
}

TEST_F(ComponentSlabsTest, ComponentsOfOneTypeAddedInARowLieNextToEachOther) {
    std::vector<Filler*> made = AddMany<Filler>(100);
    // Only where one slab is full and the next begins may a step be longer.
    const int slabs = static_cast<int>(100 * sizeof(Filler) / ComponentSlabs::SlabBytes) + 1;
    int apart = 0;
    for (size_t i = 1; i < made.size(); ++i) {
        // The subtraction is unsigned, so a slab at a lower address gives a huge step, which
        // counts as apart like any other gap.
        const auto step =
            reinterpret_cast<std::uintptr_t>(made[i]) - reinterpret_cast<std::uintptr_t>(made[i - 1]);
        apart += step == sizeof(Filler) ? 0 : 1;
    }
    EXPECT_LE(apart, slabs);
}

template <class T>
void ExpectAlignedAndWhole(int count) {
    std::vector<T*> made = AddMany<T>(count);
    for (T* component : made) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(component) % alignof(T), 0u) << sizeof(T);
        // The whole block is the component's: the sanitizer build reports a short one.
        std::memset(component->Payload, 0xAB, sizeof(component->Payload));
    }
    DestroyAll(made);
}

TEST_F(ComponentSlabsTest, EveryBlockIsAlignedForItsTypeAndWhole) {
    ExpectAlignedAndWhole<Filler>(40);
    ExpectAlignedAndWhole<Aligned32>(40);
    ExpectAlignedAndWhole<Aligned64>(40);
    ExpectAlignedAndWhole<Aligned128>(4);
    ExpectAlignedAndWhole<Large>(20);
    // The calls above only asked for destruction; this frame carries it out, which also takes each
    // kind of block through its release.
    Frames(1);
}

TEST_F(ComponentSlabsTest, FreedBlocksAreUsedAgainAndEmptySlabsGoBack) {
    const int before = ComponentSlabs::SlabCount();
    std::vector<Filler*> made = AddMany<Filler>(400);
    const int grown = ComponentSlabs::SlabCount();
    // If the count had not grown, the comparisons below would prove nothing about reuse or return.
    ASSERT_GT(grown, before);

    // Freeing every second component scatters the 200 holes among live neighbours. The slabs have
    // to stay, and the 200 new components fit only if single holes are filled again.
    std::vector<Filler*> everyOther;
    for (size_t i = 0; i < made.size(); i += 2) {
        everyOther.push_back(made[i]);
    }
    DestroyAll(everyOther);
    Frames(1);
    AddMany<Filler>(200);
    EXPECT_EQ(ComponentSlabs::SlabCount(), grown) << "the freed half took the new ones";

    // The roots include the 200 survivors and the 200 newcomers. Counting down keeps the index
    // valid even if a root were to leave the list.
    for (int i = scene->RootCount() - 1; i >= 0; --i) {
        Object::Destroy(scene->Root(i));
    }
    Frames(1);
    EXPECT_EQ(ComponentSlabs::SlabCount(), before);
}

TEST_F(ComponentSlabsTest, RuntimesMadeAndDroppedInTurnLeaveNoSlabs) {
    const int before = ComponentSlabs::SlabCount();
    for (int round = 0; round < 3; ++round) {
        // The inner runtime ends with each round, and its teardown must release the components
        // that nobody destroyed. Slabs left behind would still be counted after the loop.
        Runtime inner;
        inner.Scenes().RegisterScene("Many", 0, [](Scene&) { AddMany<Filler>(300); });
        ASSERT_NE(inner.Scenes().LoadSceneNow("Many"), nullptr);
        inner.Step(0.02f);
        EXPECT_GT(ComponentSlabs::SlabCount(), before);
    }
    EXPECT_EQ(ComponentSlabs::SlabCount(), before);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer through a macro, Clang through __has_feature. That query sits in a
// nested #if because a preprocessor that lacks __has_feature could not parse it on the same line
// as the check.
#define RAMPART_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAMPART_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(RAMPART_ADDRESS_SANITIZER)
TEST_F(ComponentSlabsTest, UsingADestroyedComponentIsReportedBySanitizer) {
    // The first one keeps the slab alive, so the block stays in the slab, poisoned.
    std::vector<Filler*> made = AddMany<Filler>(2);
    Filler* destroyed = made[1];
    Object::Destroy(destroyed->GetSceneObject());
    Frames(1);
    // The write runs in a child process, so its crash does not end the test run; the text must
    // appear in what that process prints to the error stream. A raw pointer is needed, as a Ref
    // would read empty.
    EXPECT_DEATH(destroyed->Payload[0] = std::byte{1}, "use-after-poison");
}
#endif

} // namespace
} // namespace RampartTests
