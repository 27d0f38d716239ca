/*
 * Flies boxes to a target through the receiving animation and checks when they land, how often the
 * callback runs and whether the flight records return to their pool. PlayAnimation takes a record
 * from the pool, the frames move the box along, and a landing calls back and gives the record up.
 * The harder cases change things in the middle of this: callbacks that clear or start flights,
 * objects destroyed during a flight, stopped time and a disabled receiver. The expected frame
 * counts follow from a speed of 5 units per second at 60 frames per second.
 */
#include "core/flytweens/ReceivingAnimation.h"

#include "core/flytweens/LootBoxReceivingAnimation.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Rampart::Core::FlyTweens::LootBoxReceivingAnimation;

constexpr float FrameDelta = 1.0f / 60.0f;
// Flights land within this distance of their target.
constexpr float Arrival = LootBoxReceivingAnimation::ArrivalDistance;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class ReceivingAnimationTest : public EngineFixture {
protected:
    ReceivingAnimationTest() {
        receiver = &SceneObject::Create("Receiver").AddComponent<LootBoxReceivingAnimation>();
        receiver->SetSpeed(5.0f);
    }
    // The time scale is global and one test sets it to 0. Resetting it here also covers a test
    // that ends early, which would otherwise leave time stopped for the tests after it.
    ~ReceivingAnimationTest() override { Engine::Time::SetTimeScale(1.0f); }

    Transform& MakeBox(Vector3 position) {
        Transform& box = SceneObject::Create("Box").GetTransform();
        box.SetPosition(position);
        return box;
    }

    LootBoxReceivingAnimation* receiver = nullptr;
};

TEST_F(ReceivingAnimationTest, FlightOfSpeedFiveOverTenUnitsLandsAfterTwoSecondsAndCallsBackOnce) {
    Transform& box = MakeBox({0, 0, 0});
    int landings = 0;
    receiver->PlayAnimation(box, Vector3{10, 0, 0}, false, [&](Transform& landed) {
        EXPECT_EQ(&landed, &box);
        ++landings;
    });

    // Ten units at speed 5 take 2 s, or 120 frames. At 114 frames the box is still short of the
    // target, and the eight frames below carry it past the landing time with a small margin for
    // rounding.
    Frames(114, FrameDelta); // 1.9 s
    EXPECT_EQ(landings, 0);
    EXPECT_LT(box.Position().x, 10.0f);
    Frames(8, FrameDelta); // 2.03 s
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(box.Position().x, 10.0f, Arrival);
    // Another second of frames shows that a finished flight does not call back again.
    Frames(60, FrameDelta);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(receiver->RunningCount(), 0);
}

TEST_F(ReceivingAnimationTest, FlightPacedByStartDistanceFollowsAMovingTarget) {
    Transform& box = MakeBox({0, 0, 0});
    Transform& goal = MakeBox({0, 0, 10});
    int landings = 0;
    receiver->PlayAnimation(
        box, [&goal] { return goal.Position(); }, false, [&](Transform&) { ++landings; });

    Frames(60, FrameDelta);
    // The pace was set at the start as half the path per second, so the flight still ends after 2
    // s although the goal is now more than 20 units from where the box began. At a fixed 5 units
    // per second it would take over 4 s.
    goal.SetPosition({0, 5, 20});
    Frames(62, FrameDelta);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(Vector3::Distance(box.Position(), goal.Position()), 0.0f, Arrival);
}

// During an advertisement the time scale is 0: flights wait, and those that start on
// their target land at once; nothing turns into NaN.
TEST_F(ReceivingAnimationTest, PausedTimeAndZeroDistanceNeitherBreakNorHang) {
    Transform& far = MakeBox({0, 0, 0});
    Transform& there = MakeBox({3, 3, 3});
    int farLandings = 0;
    int thereLandings = 0;
    Engine::Time::SetTimeScale(0.0f);
    receiver->PlayAnimation(far, Vector3{0, 0, 10}, false, [&](Transform&) { ++farLandings; });
    receiver->PlayAnimation(there, Vector3{3, 3, 3}, false, [&](Transform&) { ++thereLandings; });

    Frames(10, FrameDelta);
    EXPECT_EQ(thereLandings, 1);
    EXPECT_EQ(farLandings, 0);
    EXPECT_TRUE(IsFinite(far.Position()));
    EXPECT_TRUE(IsFinite(there.Position()));
    EXPECT_EQ(there.Position(), (Vector3{3, 3, 3}));

    Engine::Time::SetTimeScale(1.0f);
    // The 10 units need 2 s of running time, and 130 frames give about 2.17 s, so the paused
    // frames must not have counted against the flight nor broken it.
    Frames(130, FrameDelta);
    EXPECT_EQ(farLandings, 1);
    EXPECT_EQ(thereLandings, 1);
    EXPECT_EQ(receiver->RunningCount(), 0);
}

TEST_F(ReceivingAnimationTest, ClearAllTweensFromACallbackReturnsEveryRecordOnce) {
    std::vector<Transform*> boxes;
    int landings = 0;
    // The targets are 1, 6, 11 and 16 units away, so the flights would take 0.2, 1.2, 2.2 and 3.2
    // s. The 300 frames last 5 s, long enough for any flight that was not cleared to land and
    // raise the count.
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(&MakeBox({0, 0, 0}));
        // The first lands first; its callback clears the rest.
        receiver->PlayAnimation(*boxes.back(), Vector3{0, 0, 1.0f + 5.0f * static_cast<float>(i)}, false,
                                [&](Transform&) {
                                    ++landings;
                                    receiver->ClearAllTweens();
                                });
    }
    Frames(300, FrameDelta);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(receiver->RunningCount(), 0);
    // The pool is back at its starting size: a lost record would make it smaller and one returned
    // twice would make it larger.
    EXPECT_EQ(receiver->PooledCount(), LootBoxReceivingAnimation::InitialRecords);

    // Every record handed out is a distinct one: none went back to the pool twice.
    std::set<const void*> records;
    // Takes out as many records as the pool started with. The target is 50 units away and no frame
    // runs, so none comes back in between, and a record stored twice would turn up as a repeated
    // pointer and leave the set too small.
    for (int i = 0; i < LootBoxReceivingAnimation::InitialRecords; ++i) {
        records.insert(receiver->PlayAnimation(
            MakeBox({0, 0, 0}),
            [] {
                return Vector3{0, 0, 50};
            },
            false, nullptr));
    }
    EXPECT_EQ(static_cast<int>(records.size()), LootBoxReceivingAnimation::InitialRecords);
    EXPECT_EQ(receiver->PooledCount(), 0);
}

TEST_F(ReceivingAnimationTest, CallbackMayStartFlightsWhileTheStepWalksThem) {
    // Enough landings in one frame to make the list grow while it is walked.
    int landings = 0;
    int relaunched = 0;
    for (int i = 0; i < 40; ++i) {
        // A path of 0.05 units takes 0.01 s, less than one frame of about 0.017 s, so the forty
        // boxes land in the same step. Each callback then starts a second flight while that step
        // is still going through the list.
        receiver->PlayAnimation(MakeBox({0, 0, 0}), Vector3{0, 0, 0.05f}, false, [&](Transform& box) {
            ++landings;
            receiver->PlayAnimation(box, Vector3{0, 0, 1}, false, [&](Transform&) { ++relaunched; });
        });
    }
    Frames(1, FrameDelta);
    EXPECT_EQ(landings, 40);
    // The finished flights are gone and the forty new ones remain. They need about 0.2 s, or 12
    // frames, so the 30 frames below are ample.
    EXPECT_EQ(receiver->RunningCount(), 40);
    Frames(30, FrameDelta);
    EXPECT_EQ(relaunched, 40);
    EXPECT_EQ(receiver->RunningCount(), 0);
}

TEST_F(ReceivingAnimationTest, DestroyedObjectStopsWithoutCallbackAndDeadTargetKeepsItsLastPlace) {
    Transform& doomed = MakeBox({0, 0, 0});
    Transform& chaser = MakeBox({0, 0, 0});
    Transform& goal = MakeBox({0, 0, 0});
    goal.SetPosition({0, 4, 0});
    int doomedLandings = 0;
    int chaserLandings = 0;
    receiver->PlayAnimation(doomed, Vector3{0, 0, 10}, false, [&](Transform&) { ++doomedLandings; });
    // Called mainly to get hold of a record. StartTween below gives that record a new target and
    // callback before any frame has run, so the chaser lands once and not twice.
    auto* record = receiver->PlayAnimation(
        chaser, [] { return Vector3{}; }, false, [&](Transform&) { ++chaserLandings; });
    ASSERT_NE(record, nullptr);
    record->StartTween(chaser, goal, 5.0f, [&](Transform&) { ++chaserLandings; });

    Frames(10, FrameDelta);
    goal.SetPosition({0, 6, 0});
    // The flight needs one frame to see the goal at its new place; after that the goal can go, and
    // y = 6 is the last position known.
    Frames(1, FrameDelta);
    Engine::Object::Destroy(doomed.GetSceneObject());
    Engine::Object::Destroy(goal.GetSceneObject());
    // The chaser needs 0.8 s in all, from 4 units at speed 5, and the doomed box would have landed
    // after 2 s. By the end both times have passed, so a late callback for the destroyed box would
    // be counted.
    Frames(120, FrameDelta);

    EXPECT_EQ(doomedLandings, 0);
    EXPECT_EQ(chaserLandings, 1);
    EXPECT_NEAR(Vector3::Distance(chaser.Position(), {0, 6, 0}), 0.0f, Arrival);
    EXPECT_EQ(receiver->RunningCount(), 0);
}

TEST_F(ReceivingAnimationTest, DisabledReceiverLandsAtOnceUnderItself) {
    receiver->GetTransform().SetPosition({1, 2, 3});
    // A disabled receiver runs no flight: there is no record to return, and the callback is made
    // within the call.
    receiver->SetEnabled(false);
    Transform& box = MakeBox({5, 5, 5});
    int landings = 0;
    auto* record = receiver->PlayAnimation(
        box, [] { return Vector3{}; }, true, [&](Transform&) { ++landings; });

    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(box.Parent(), &receiver->GetTransform());
    // The box becomes a child of the receiver but keeps its world position; it is moved neither to
    // the target nor to the receiver.
    EXPECT_NEAR(Vector3::Distance(box.Position(), {5, 5, 5}), 0.0f, 1e-4f);
}

TEST_F(ReceivingAnimationTest, LookingForwardFacesTheReceiversWay) {
    // The receiver is turned to face along x while the box flies along z, so a box that looked
    // along its path instead would fail the check.
    receiver->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Transform& box = MakeBox({0, 0, 0});
    // A null callback is accepted, and the third argument asks for the box to be turned.
    receiver->PlayAnimation(box, Vector3{0, 0, 10}, true, nullptr);
    Frames(1, FrameDelta);
    EXPECT_NEAR(Vector3::Distance(box.Forward(), receiver->GetTransform().Forward()), 0.0f, 1e-4f);
}

} // namespace
} // namespace RampartTests
