/*
 * Tests the transform helpers in a running scene: the search for the nearest item with its limit
 * and filter, single-axis position setters, directions, removal of children, and a rotation that
 * lines up one local axis with another. The search tests place their targets on a line, so
 * distances can be read straight from the numbers. The other tests share a parent and child pair
 * whose world and local positions differ. Object destruction completes when a frame ends, which is
 * why several tests run a frame before they look at the outcome.
 */
#include "core/extensions/TransformExtensions.h"

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathExpectations.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Rampart::Core::Extensions {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using RampartTests::Near;

class Target : public Engine::Behaviour {
public:
    bool Alive = true;
};

// Targets on the x axis at the given distances from the origin, in this order.
class FindClosedTest : public RampartTests::EngineFixture {
protected:
    // Names the targets T0, T1 and so on from the number made so far, and returns them in the
    // order given, so an index into the result matches an index into the distances. A negative
    // distance puts the target on the other side of the origin.
    std::vector<Target*> Line(std::initializer_list<float> distances) {
        std::vector<Target*> targets;
        for (float distance : distances) {
            Target& target = SceneObject::Create("T" + std::to_string(targets.size())).AddComponent<Target>();
            target.GetTransform().SetPosition({distance, 0, 0});
            targets.push_back(&target);
        }
        return targets;
    }
};

TEST_F(FindClosedTest, EquallyNearItemsGoToTheEarliest) {
    // The targets at -2 and 2 are equally far from the origin, so index 1 must win over index 2.
    // The same answer is expected from a vector, an array and a list, so the search cannot depend
    // on the kind of container.
    std::vector<Target*> targets = Line({3, -2, 2, 5});
    EXPECT_EQ(TransformExtensions::FindClosed(targets, Vector3::Zero()), targets[1]);
    std::array<Target*, 4> asArray{targets[0], targets[1], targets[2], targets[3]};
    EXPECT_EQ(TransformExtensions::FindClosed(asArray, Vector3::Zero()), targets[1]);
    std::list<Target*> asSequence(targets.begin(), targets.end());
    EXPECT_EQ(TransformExtensions::FindClosed(asSequence, Vector3::Zero()), targets[1]);
}

TEST_F(FindClosedTest, MaxDistanceIsInclusive) {
    // The first target is just over the limit and the second exactly on it, so this fails both if
    // the limit is ignored in favour of order and if equality is shut out.
    std::vector<Target*> atLimit = Line({5.0001f, 5});
    EXPECT_EQ(TransformExtensions::FindClosed(atLimit, Vector3::Zero(), 5.0f), atLimit[1]);
    std::vector<Target*> beyond = Line({5.0001f, 7});
    EXPECT_EQ(TransformExtensions::FindClosed(beyond, Vector3::Zero(), 5.0f), nullptr);
    // A filter with nothing set accepts any target, so the limit alone causes the null result
    // here.
    IterationFilter<Target> filter;
    EXPECT_EQ(TransformExtensions::FindClosed(beyond, Vector3::Zero(), filter, 5.0f), nullptr);
}

TEST_F(FindClosedTest, FilterSkipsIgnoredItemsAndFailedConditions) {
    std::vector<Target*> targets = Line({1, 2, 3, 4});
    auto ignored = std::make_shared<IterationFilter<Target>::ItemSet>();
    ignored->insert(Engine::Ref<Target>(targets[0]));
    targets[1]->Alive = false;
    IterationFilter<Target> filter;
    filter.Ignore(ignored).Where([](Target& t) { return t.Alive; });
    // T0 is on the ignore list and T1 fails the condition, so T2 at distance 3 is the nearest one
    // left. A limit of 2.5 then rules out T2 as well, and the rejected nearer targets must not
    // come back as a fallback.
    EXPECT_EQ(TransformExtensions::FindClosed(targets, Vector3::Zero(), filter), targets[2]);
    EXPECT_EQ(TransformExtensions::FindClosed(targets, Vector3::Zero(), filter, 2.5f), nullptr);
}

TEST_F(FindClosedTest, FirstResultTakesTheFirstAcceptableItemInOrder) {
    std::vector<Target*> targets = Line({9, 4, 1});
    IterationFilter<Target> filter;
    // First replaces "nearest" with "earliest in the collection": the target at 9 wins without a
    // limit. With a limit of 5 it drops out and the one at 4 is taken, although the one at 1 is
    // nearer.
    filter.First();
    EXPECT_EQ(TransformExtensions::FindClosed(targets, Vector3::Zero(), filter), targets[0]);
    // With a limit, the first item within it.
    EXPECT_EQ(TransformExtensions::FindClosed(targets, Vector3::Zero(), filter, 5.0f), targets[1]);
}

TEST_F(FindClosedTest, EmptyCollectionsAndDeadItemsGiveNothing) {
    std::vector<Target*> none;
    EXPECT_EQ(TransformExtensions::FindClosed(none, Vector3::Zero()), nullptr);

    std::vector<Target*> targets = Line({1, 2});
    // The references cover an empty one, one whose target is about to be destroyed, and a live
    // one.
    std::vector<Engine::Ref<Target>> refs{nullptr, Engine::Ref<Target>(targets[0]),
                                          Engine::Ref<Target>(targets[1])};
    Engine::Object::Destroy(targets[0]->GetSceneObject());
    // Destruction takes effect at the end of the frame, so without this step the first target
    // would still be alive and nearest. From here on targets[0] dangles and must not be used.
    Frames(1);
    EXPECT_EQ(TransformExtensions::FindClosed(refs, Vector3::Zero()), targets[1]);
    std::vector<Target*> withNull{nullptr, targets[1]};
    EXPECT_EQ(TransformExtensions::FindClosed(withNull, Vector3::Zero(), 10.0f), targets[1]);
}

class TransformExtensionsTest : public RampartTests::EngineFixture {
protected:
    TransformExtensionsTest() {
        // The in-class initialisers have already created both objects when this body runs. The
        // child ends up at world position (11, 22, 33), the parent's position plus its own offset.
        parent.GetTransform().SetPosition({10, 20, 30});
        child.GetTransform().SetLocalPosition({1, 2, 3});
    }

    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
};

TEST_F(TransformExtensionsTest, AxisSettersKeepTheOtherAxes) {
    Engine::Transform& t = child.GetTransform();
    TransformExtensions::SetXPos(t, 0);
    EXPECT_TRUE(Near(t.Position(), {0, 22, 33}));
    TransformExtensions::SetYPos(t, 0);
    EXPECT_TRUE(Near(t.Position(), {0, 0, 33}));
    // The world position (0, 0, 33) is (-10, -20, 3) relative to the parent at (10, 20, 30);
    // setting the local z then changes just the 3 to 7.
    TransformExtensions::SetZPosLocal(t, 7);
    EXPECT_TRUE(Near(t.LocalPosition(), {-10, -20, 7}));
    TransformExtensions::SetXZPosLocal(t, 4, 5);
    EXPECT_TRUE(Near(t.LocalPosition(), {4, -20, 5}));

    SceneObject& other = SceneObject::Create("Other");
    other.GetTransform().SetPosition({-1, -2, -3});
    // The child is now at local (4, -20, 5), which is world (14, 0, 35). The world setter takes x
    // and z from the other transform and keeps the world y of 0; the local setter below writes the
    // same -1 and -3 as local values and keeps the local y of -20.
    TransformExtensions::SetXZpos(t, other.GetTransform());
    EXPECT_TRUE(Near(t.Position(), {-1, 0, -3}));
    TransformExtensions::SetXZPosLocal(t, other.GetTransform());
    EXPECT_TRUE(Near(t.LocalPosition(), {-1, -20, -3}));
}

TEST_F(TransformExtensionsTest, DirectionToItsOwnPositionIsZero) {
    Engine::Transform& t = child.GetTransform();
    // The difference is a zero vector, which has no direction; the result must be exactly zero and
    // not NaN from a division by its length.
    EXPECT_EQ(TransformExtensions::DirectionTo(t, t.Position()), Vector3::Zero());
    // An offset of 5 must come back with length 1.
    EXPECT_TRUE(
        Near(TransformExtensions::DirectionTo(t, t.Position() + Vector3{0, 0, 5}), Vector3::Forward()));
    EXPECT_TRUE(Near(TransformExtensions::Backward(t), Vector3::Back()));
    EXPECT_TRUE(Near(TransformExtensions::Left(t), Vector3::Left()));
    EXPECT_TRUE(Near(TransformExtensions::Down(t), Vector3::Down()));
}

TEST_F(TransformExtensionsTest, DestroyChildrenImmediatelyEmptiesTheTransformAtOnce) {
    SceneObject::Create("Second", &parent);
    // The reference turns false once its object is destroyed, so it can be tested after the frame,
    // when using child itself would no longer be valid.
    Engine::Ref<SceneObject> first(child);
    TransformExtensions::DestroyChildren(parent.GetTransform(), true);
    EXPECT_EQ(parent.ChildCount(), 0);
    // Created after the call but before the frame ends, this object must not be swept away with
    // the old children.
    SceneObject::Create("Replacement", &parent);
    Frames(1);
    EXPECT_FALSE(first) << "the old children are destroyed at the frame's end";
    ASSERT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(parent.Child(0).Name(), "Replacement");
}

TEST_F(TransformExtensionsTest, DestroyChildrenImmediatelyNeverWakesTheChildrenOfAnInactiveParent) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    // The parent is switched off before the probe is made, so the probe starts out under an
    // inactive parent and never wakes.
    hidden.SetActive(false);
    MakeProbe("Sleeper", &hidden);
    // Taking the journal also empties it, so the next check sees just the events that follow.
    TakeJournal();
    TransformExtensions::DestroyChildren(hidden.GetTransform(), true);
    Frames(1);
    EXPECT_TRUE(TakeJournal().empty()) << "a child that never woke is not woken to be destroyed";

    MakeProbe("Awake", &parent);
    TakeJournal();
    TransformExtensions::DestroyChildren(parent.GetTransform(), true);
    // The probe is disabled during the call itself, and its destruction follows when the frame
    // ends. The fixture's own child goes the same way but has no probe, so it leaves no entry.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Awake.OnDisable"}));
    Frames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Awake.OnDestroy"}));
}

TEST_F(TransformExtensionsTest, DestroyChildrenDeferredKeepsThemUntilTheFrameEnds) {
    Engine::Ref<SceneObject> first(child);
    TransformExtensions::DestroyChildren(parent.GetTransform(), false);
    EXPECT_EQ(parent.ChildCount(), 1);
    Frames(1);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_FALSE(first);
}

TEST_F(TransformExtensionsTest, RotationAlignTurnsInTheTransformsOwnFrame) {
    Engine::Transform& t = parent.GetTransform();
    Quaternion start = Quaternion::Euler(0, 0, 90);
    t.SetRotation(start);
    // Turning forward onto right about up is a yaw of +90 degrees. It is multiplied on the right
    // of the start rotation, so it happens about the transform's own axes; with a start roll of 90
    // degrees the other order would give a different result.
    TransformExtensions::RotationAlign(t, Vector3::Forward(), Vector3::Right(), Vector3::Up());
    EXPECT_TRUE(RampartTests::SameRotation(t.Rotation(), start * Quaternion::Euler(0, 90, 0)));

    // The call above turned the transform, so the start rotation is set again before the opposite
    // turn, which gives -90.
    t.SetRotation(start);
    TransformExtensions::RotationAlign(t, Vector3::Right(), Vector3::Forward(), Vector3::Up());
    EXPECT_TRUE(RampartTests::SameRotation(t.Rotation(), start * Quaternion::Euler(0, -90, 0)));
}

} // namespace
} // namespace Rampart::Core::Extensions
