/*
 * Checks that SyncParts puts one object at another's position as frames run. The fixture makes a
 * hand, a target and the component, and links them before the first frame, so each test only moves
 * or destroys the target, runs frames and reads where the hand is.
 */
#include "battle/misc/SyncParts.h"

#include "engine/objects/Object.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::SyncParts;
using Engine::Vector3;

class SyncPartsTest : public EngineFixture {
protected:
    SyncPartsTest() {
        sync.HandObj = hand.GetTransform();
        sync.TargetObj = target.GetTransform();
        target.GetTransform().SetPosition({2.0f, 4.0f, 0.0f});
    }

    Engine::SceneObject& hand = Engine::SceneObject::Create("Hand");
    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    SyncParts& sync = Engine::SceneObject::Create("Sync").AddComponent<SyncParts>();
};

TEST_F(SyncPartsTest, TheHandFollowsTheTargetEveryFrame) {
    Frames(1);
    EXPECT_EQ(hand.GetTransform().Position(), Vector3(2.0f, 4.0f, 0.0f));

    target.GetTransform().SetPosition({-1.0f, 0.5f, 3.0f});
    Frames(1);
    EXPECT_EQ(hand.GetTransform().Position(), Vector3(-1.0f, 0.5f, 3.0f));
}

TEST_F(SyncPartsTest, TheHandStaysWhereItWasOnceTheTargetIsGone) {
    // This frame brings the hand to the target; without it there would be no followed position to
    // keep after the destroy.
    Frames(1);
    Engine::Object::Destroy(target);
    Frames(3);

    EXPECT_EQ(hand.GetTransform().Position(), Vector3(2.0f, 4.0f, 0.0f));
}

} // namespace
} // namespace RampartTests
