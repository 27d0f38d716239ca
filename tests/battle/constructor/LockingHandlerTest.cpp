/*
 * Exercises a lock that holds as long as at least one registered locker remains. Lockers are told
 * apart by identity, so adding one twice still needs a single removal. Plain objects cover the
 * counting rules, and a component locker on a scene object covers the case where the locker is
 * destroyed while registered.
 */
#include "battle/constructor/LockingHandler.h"

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::ILocker;
using Corvane::Rampart::Core::Constructor::LockingHandler;

// A tutorial state locks as a plain object, the tap placer as a component.
class PlainLocker final : public ILocker {};
class PlacerLocker final : public Engine::Behaviour, public ILocker {};

TEST(LockingHandlerTest, LockedWhileAnyLockerIsRegisteredEachCountingOnce) {
    LockingHandler handler;
    PlainLocker tutorial;
    PlainLocker other;
    EXPECT_FALSE(handler.Locked());

    handler.AddLocker(tutorial);
    handler.AddLocker(tutorial);
    handler.AddLocker(other);
    EXPECT_TRUE(handler.Locked());

    // One removal has to undo both additions of this locker; a leftover entry would keep the
    // handler locked at the last check.
    handler.RemoveLocker(tutorial);
    EXPECT_TRUE(handler.Locked()) << "the other one still locks";
    handler.RemoveLocker(other);
    EXPECT_FALSE(handler.Locked());
}

TEST(LockingHandlerTest, AddedTwiceAndRemovedOnceUnlocks) {
    LockingHandler handler;
    PlainLocker tutorial;

    handler.AddLocker(tutorial);
    handler.AddLocker(tutorial);
    handler.RemoveLocker(tutorial);

    EXPECT_FALSE(handler.Locked());
}

TEST(LockingHandlerTest, RemovingALockerThatIsNotRegisteredChangesNothing) {
    LockingHandler handler;
    PlainLocker registered;
    PlainLocker stranger;
    handler.RemoveLocker(stranger);
    EXPECT_FALSE(handler.Locked());

    handler.AddLocker(registered);
    // Removing an unregistered locker must leave the other registration alone, not just cope with
    // an empty handler as above.
    handler.RemoveLocker(stranger);
    EXPECT_TRUE(handler.Locked());
}

using LockingHandlerObjectTest = EngineFixture;

// A placer destroyed mid-placement never removed itself: the menu must not stay locked.
TEST_F(LockingHandlerObjectTest, ALockerThatIsDestroyedNoLongerLocks) {
    LockingHandler handler;
    auto& placer = Engine::SceneObject::Create("TapPlacer").AddComponent<PlacerLocker>();
    handler.AddLocker(placer);
    EXPECT_TRUE(handler.Locked());

    // RemoveLocker is not called for this placer, so the unlock has to follow from its destruction
    // alone. A frame runs before the handler is asked.
    Engine::Object::Destroy(placer.GetSceneObject());
    Frames(1);

    EXPECT_FALSE(handler.Locked());
    auto& next = Engine::SceneObject::Create("TapPlacer").AddComponent<PlacerLocker>();
    handler.AddLocker(next);
    EXPECT_TRUE(handler.Locked()) << "a new locker registers, wherever it was made";
    handler.RemoveLocker(next);
    EXPECT_FALSE(handler.Locked());
}

} // namespace
} // namespace RampartTests
