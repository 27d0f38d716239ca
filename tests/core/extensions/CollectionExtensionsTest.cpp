/*
 * Checks the helpers for random choice, shuffling, nearest item, neighbours and whole-sequence
 * tests on several container kinds. Random results become exact because the fixture installs a
 * scripted source and queues the indexes to be drawn, and the count left over shows how many draws
 * were made. Position tests place Marker components in the test scene and measure from a transform
 * or a point.
 */
#include "core/extensions/CollectionExtensions.h"

#include "engine/objects/Ref.h"
#include "engine/time/ScriptedRandom.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <forward_list>
#include <string>
#include <vector>

namespace Rampart::Core::Extensions {
namespace {

using Engine::Vector3;

class Marker : public Engine::Behaviour {};

// Markers placed at given positions in the test scene, and the random source scripted.
class CollectionExtensionsTest : public RampartTests::EngineFixture {
protected:
    // The installed source is a member of this fixture, so the global pointer is cleared before
    // that member is destroyed.
    ~CollectionExtensionsTest() override { Engine::Random::SetSource(nullptr); }

    Marker& Place(const std::string& name, Vector3 position) {
        Marker& marker = Engine::SceneObject::Create(name).AddComponent<Marker>();
        marker.GetTransform().SetPosition(position);
        return marker;
    }

    // Queues the integers in the order they will be drawn, then makes this source the global one.
    void Script(std::initializer_list<int> ints) {
        random.QueueInts(ints);
        Engine::Random::SetSource(&random);
    }

    Engine::ScriptedRandom random;
};

TEST_F(CollectionExtensionsTest, RandomElementTakesTheDrawnIndexOfAnySequence) {
    Script({2, 0});
    std::vector<int> list{10, 20, 30};
    EXPECT_EQ(CollectionExtensions::RandomElement(list), 30);
    // A forward_list has neither size() nor indexing, so this shows that the helper needs only
    // iteration.
    std::forward_list<std::string> sequence{"a", "b"};
    EXPECT_EQ(CollectionExtensions::RandomElement(sequence), "a");
    EXPECT_EQ(random.RemainingInts(), 0);
}

TEST_F(CollectionExtensionsTest, RandomElementOfNothingIsNullWithoutADraw) {
    // Nothing is queued, so the result for an empty sequence must come without a draw.
    Script({});
    std::vector<Marker*> none;
    EXPECT_EQ(CollectionExtensions::RandomElement(none), nullptr);
    std::vector<Engine::Ref<Marker>> noRefs;
    EXPECT_FALSE(CollectionExtensions::RandomElement(noRefs));
}

TEST_F(CollectionExtensionsTest, ShuffleSwapsFromTheBackWithTheDrawnIndexes) {
    // n = 4 swaps [3] with [0], n = 3 swaps [2] with [2], n = 2 swaps [1] with [0].
    Script({0, 2, 0});
    std::array<char, 4> items{'a', 'b', 'c', 'd'};
    // The swaps take a b c d to d b c a, leave it unchanged at n = 3, and end with b d c a.
    CollectionExtensions::Shuffle(items);
    EXPECT_EQ(items, (std::array<char, 4>{'b', 'd', 'c', 'a'}));
    EXPECT_EQ(random.RemainingInts(), 0);

    std::vector<int> single{7};
    CollectionExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{7});
    std::vector<int> empty;
    CollectionExtensions::Shuffle(empty);
    EXPECT_EQ(random.RemainingInts(), 0) << "one element or none draws nothing";
}

TEST_F(CollectionExtensionsTest, FindClosestPointPrefersTheEarlierOfEquallyNearItems) {
    Marker& far = Place("Far", {10, 0, 0});
    Marker& left = Place("Left", {-2, 0, 0});
    Marker& right = Place("Right", {2, 0, 0});
    Engine::Transform& origin = Engine::SceneObject::Create("Origin").GetTransform();

    std::vector<Marker*> items{&far, &left, &right};
    // Left and Right are both 2 away from the origin, and Left wins by coming first in the list.
    // Given a transform the helper returns the item; given a point, as below, it returns the
    // item's transform.
    EXPECT_EQ(CollectionExtensions::FindClosestPoint(items, origin), &left);
    EXPECT_EQ(CollectionExtensions::FindClosestPoint(items, Vector3{0, 0, 0}), &left.GetTransform());
    // From x = 3, Right is 1 away, Left 5 and Far 7.
    EXPECT_EQ(CollectionExtensions::FindClosestPoint(items, Vector3{3, 0, 0}), &right.GetTransform());

    std::vector<Marker*> none;
    EXPECT_EQ(CollectionExtensions::FindClosestPoint(none, origin), nullptr);
}

TEST_F(CollectionExtensionsTest, FindClosestPointSkipsDestroyedItems) {
    Marker& near = Place("Near", {1, 0, 0});
    Marker& farther = Place("Farther", {5, 0, 0});
    // The list mixes a Ref that is about to die, a live one and an empty one; only the live one
    // may be measured.
    std::vector<Engine::Ref<Marker>> items{Engine::Ref<Marker>(near), Engine::Ref<Marker>(farther), nullptr};
    Engine::Object::Destroy(near.GetSceneObject());
    // After this frame the nearer marker, at distance 1, is gone, so the one at distance 5 must
    // win.
    Frames(1);
    EXPECT_EQ(CollectionExtensions::FindClosestPoint(items, Vector3::Zero()), &farther.GetTransform());
}

TEST_F(CollectionExtensionsTest, NextAndPreviousWrapAround) {
    std::vector<int> list{1, 2, 3};
    struct Case {
        int Current;
        int Next;
        int Previous;
    };
    // The value 9 is not in the list: Next then gives the first element and Previous the last. The
    // other rows include the wrap at both ends, from 3 to 1 and from 1 to 3.
    const Case cases[] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {9, 1, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(CollectionExtensions::Next(list, c.Current), c.Next) << c.Current;
        EXPECT_EQ(CollectionExtensions::Previous(list, c.Current), c.Previous) << c.Current;
    }
    std::vector<Marker*> empty;
    EXPECT_EQ(CollectionExtensions::Next(empty, nullptr), nullptr) << "an empty list has no element to give";
    EXPECT_EQ(CollectionExtensions::Previous(empty, nullptr), nullptr);
}

TEST_F(CollectionExtensionsTest, AllSameAndForEach) {
    // An empty sequence counts as all the same, because it holds no two elements that differ.
    EXPECT_TRUE(CollectionExtensions::AllSame(std::vector<int>{}));
    EXPECT_TRUE(CollectionExtensions::AllSame(std::array<int, 3>{3, 3, 3}));
    EXPECT_FALSE(CollectionExtensions::AllSame(std::array<int, 3>{3, 3, 4}));

    std::vector<int> seen;
    CollectionExtensions::ForEach(std::vector<int>{4, 5, 6}, [&seen](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6}));
}

} // namespace
} // namespace Rampart::Core::Extensions
