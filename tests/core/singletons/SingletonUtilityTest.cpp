/*
 * Tests the helpers behind the singletons: the container object with its named children, and a
 * store holding one shared object per type. Both make a thing when it is first asked for and hand
 * back the same one afterwards.
 */
#include "core/singletons/SingletonUtility.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace RampartTests {
namespace {

using namespace Engine;
using Rampart::Core::Singletons::SingletonUtility;

class SingletonContainer : public EngineFixture {};

TEST_F(SingletonContainer, ChildObjectsAreFoundByNameOrMadeOnce) {
    Transform& audio = SingletonUtility::GetOrCreateSingletonChildObject("Audio");
    Transform& again = SingletonUtility::GetOrCreateSingletonChildObject("Audio");
    Transform& other = SingletonUtility::GetOrCreateSingletonChildObject("Review");
    EXPECT_EQ(&audio, &again);
    EXPECT_NE(&audio, &other);
    Transform& container = SingletonUtility::GetSingletonContainer();
    EXPECT_EQ(audio.Parent(), &container);
    // Three requests used two names, so there are two children.
    EXPECT_EQ(container.ChildCount(), 2);
    EXPECT_EQ(&container.GetSceneObject().GetScene(), &runtime.Scenes().PersistentScene());
}

TEST_F(SingletonContainer, IsMadeAgainWhenTheOldOneDied) {
    // A weak reference, so it can be asked after the destruction whether the old container is
    // really gone. The next request then has to notice that and build a new one.
    Ref<SceneObject> first(SingletonUtility::GetSingletonContainer().GetSceneObject());
    Object::Destroy(*first);
    Frames(1);
    SceneObject& second = SingletonUtility::GetSingletonContainer().GetSceneObject();
    EXPECT_FALSE(first);
    EXPECT_EQ(second.Name(), "Singletons");
}

// The store is keyed by type, so the two halves of the test below need a type each.
struct Counter {
    int Value = 0;
};
struct Nothing {};

TEST(SingletonStore, KeepsTheFirstMadeObjectPerTypeAndNeverKeepsANullOne) {
    int calls = 0;
    auto make = [&calls] {
        ++calls;
        return std::make_unique<Counter>();
    };
    std::shared_ptr<Counter> first = SingletonUtility::GetInstance<Counter>(make);
    first->Value = 7;
    // The 7 written through the first pointer is read through a second request, so both lead to
    // one object and the maker ran once.
    EXPECT_EQ(SingletonUtility::GetInstance<Counter>(make)->Value, 7);
    EXPECT_EQ(calls, 1);

    int nullCalls = 0;
    auto makeNothing = [&nullCalls] {
        ++nullCalls;
        return std::unique_ptr<Nothing>();
    };
    EXPECT_EQ(SingletonUtility::GetInstance<Nothing>(makeNothing), nullptr);
    EXPECT_EQ(SingletonUtility::GetInstance<Nothing>(makeNothing), nullptr);
    EXPECT_EQ(nullCalls, 2) << "a null result is not stored, so the next call asks again";
}

} // namespace
} // namespace RampartTests
