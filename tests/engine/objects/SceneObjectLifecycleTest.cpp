/*
 * Checks when components receive their callbacks and how scene objects are switched, moved,
 * searched and destroyed. Probes write their callbacks to a journal as object name and event, and
 * TakeJournal hands over the entries and empties it, so a test sees only what happened since it
 * last asked. Frames advances the runtime, by 0.25 s a frame unless a delta is given. Creation and
 * switching act at once, while Start waits for a frame and destruction for a frame's end.
 */
#include "engine/log/Contract.h"
#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Engine;

class Lifecycle : public EngineFixture {};

TEST_F(Lifecycle, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdateNextFrame) {
    MakeProbe("A");
    // Nothing has run a frame yet, so waking must have happened inside the call that added the
    // component.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable"));

    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesOnFirstActivation) {
    SceneObject& object = SceneObject::Create("A");
    // The object has to be switched off before the probe is added, since a component added to an
    // active object wakes at once.
    object.SetActive(false);
    Probe& probe = object.AddComponent<Probe>();
    Frames(2);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(probe.Updates, 0);

    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable"));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "A.OnEnable")) << "Awake runs once only";
}

TEST_F(Lifecycle, InactiveParentKeepsChildrenAsleepAndSwitchesThemWithIt) {
    SceneObject& parent = SceneObject::Create("P");
    parent.SetActive(false);
    parent.AddComponent<Probe>();
    // The child is active itself but sits under an inactive parent, so adding its probe must not
    // wake it.
    Probe& child = MakeProbe("C", &parent);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_TRUE(child.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(child.GetSceneObject().ActiveInHierarchy());

    parent.SetActive(true);
    // The walk goes from the top down, so a child may rely on its parent being awake. Switching
    // off below uses the same order.
    EXPECT_THAT(TakeJournal(), ElementsAre("P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"));

    parent.SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("P.OnDisable", "C.OnDisable"));
    EXPECT_TRUE(child.GetSceneObject().ActiveSelf()) << "only the hierarchy state follows the parent";

    Frames(1);
    EXPECT_EQ(child.Updates, 0);
}

TEST_F(Lifecycle, ObjectsCreatedDuringAFrameStartOnTheNextFrame) {
    Probe& spawner = MakeProbe("Spawner");
    Frames(1);
    TakeJournal();
    Probe* spawned = nullptr;
    spawner.OnUpdateDo = [&](Probe&) {
        // The callback runs in both frames; the guard keeps it from making a second probe.
        if (!spawned) {
            spawned = &MakeProbe("New");
        }
    };

    Frames(1);
    // The new object wakes in the middle of the spawner's Update, but gets neither Start nor
    // LateUpdate in this frame.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Spawner.Update", "New.Awake", "New.OnEnable", "Spawner.LateUpdate"));
    Frames(1);
    // Start runs ahead of the whole Update pass, so the new probe has started even before the
    // older spawner updates.
    EXPECT_THAT(TakeJournal(), ElementsAre("New.Start", "Spawner.Update", "New.Update", "Spawner.LateUpdate",
                                           "New.LateUpdate"));
}

TEST_F(Lifecycle, DisablingALaterBehaviourMidFrameSkipsItAtOnce) {
    Probe& first = MakeProbe("First");
    Probe& second = MakeProbe("Second");
    Frames(1);
    TakeJournal();
    first.OnUpdateDo = [&](Probe&) {
        second.SetEnabled(false);
    };

    Frames(1);
    // OnDisable runs inside First's Update, and Second then misses both the rest of this Update
    // pass and the LateUpdate pass.
    EXPECT_THAT(TakeJournal(), ElementsAre("First.Update", "Second.OnDisable", "First.LateUpdate"));

    // The callback would switch Second off again in the next frame if it stayed in place.
    first.OnUpdateDo = nullptr;
    second.SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("Second.OnEnable"));
    Frames(1);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("First.Update", "Second.Update", "First.LateUpdate", "Second.LateUpdate"))
        << "Start is not run again";
}

TEST_F(Lifecycle, DisabledBeforeItsFirstFrameStartsOnlyOnceEnabled) {
    Probe& probe = MakeProbe("A");
    probe.SetEnabled(false);
    Frames(2);
    // Waking and enabling happened at creation, but the two frames bring no Start: it stays
    // pending and is not used up while the probe is disabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
    probe.SetEnabled(true);
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    SceneObject& parent = SceneObject::Create("P");
    parent.AddComponent<Probe>();
    Probe& child = MakeProbe("C", &parent);
    Ref<SceneObject> parentRef(parent);
    Ref<Probe> childRef(child);
    Frames(1);
    TakeJournal();

    Object::Destroy(parent);
    EXPECT_TRUE(parentRef) << "a destroyed object lives until the end of the frame";
    EXPECT_TRUE(parent.IsDestroying());
    Frames(1);
    // The objects still take part in the whole frame. Then the tree is torn down in two passes,
    // OnDisable for parent and child first and OnDestroy after, so nothing is destroyed while a
    // relative is still enabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                                           "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene->RootCount(), 0);
}

TEST_F(Lifecycle, DestroyInsideCallbacksIsSafe) {
    // A destroys B and itself from Update; B's OnDestroy destroys C; C creates D.
    Probe& a = MakeProbe("A");
    Probe& b = MakeProbe("B");
    Probe& c = MakeProbe("C");
    Frames(1);
    TakeJournal();
    a.OnUpdateDo = [&](Probe& self) {
        Object::Destroy(b.GetSceneObject());
        Object::Destroy(self.GetSceneObject());
        // The repeated request must have no effect: the journal below holds a single OnDestroy for
        // A.
        Object::Destroy(self.GetSceneObject());
    };
    b.OnDestroyDo = [&](Probe&) {
        // This request arrives while the frame's destructions are already being carried out, and
        // it must still be met in the same frame.
        Object::Destroy(c.GetSceneObject());
    };
    c.OnDestroyDo = [&](Probe&) {
        MakeProbe("D");
    };

    Frames(1);
    std::vector<std::string> journal = TakeJournal();
    // Only the last eight entries matter; those before them belong to the Update and LateUpdate
    // passes. B goes before A because it was requested first, and C follows because its request
    // came out of B's OnDestroy. D wakes at once, although it is made during teardown.
    EXPECT_THAT(std::vector<std::string>(journal.end() - 8, journal.end()),
                ElementsAre("B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy", "C.OnDisable",
                            "C.OnDestroy", "D.Awake", "D.OnEnable"));
    // D must survive the cleanup that created it.
    ASSERT_EQ(scene->RootCount(), 1);
    EXPECT_EQ(scene->Root(0).Name(), "D");
}

TEST_F(Lifecycle, ComponentDestroyedAloneLeavesItsObject) {
    Probe& probe = MakeProbe("A");
    SceneObject& object = probe.GetSceneObject();
    Ref<Probe> ref(probe);
    Object::Destroy(probe);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    // The one component left is the transform.
    EXPECT_EQ(object.ComponentCount(), 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                           "A.OnDisable", "A.OnDestroy"));
}

TEST_F(Lifecycle, TheTransformCannotBeDestroyed) {
    // With this in scope the refused call only logs an error, so the test can go on and inspect
    // the result.
    ContractAbortSuspension refuseOnly;
    LogCapture log;
    SceneObject& object = SceneObject::Create("A");
    Object::Destroy(object.GetTransform());
    Frames(1);
    EXPECT_EQ(object.ComponentCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform of 'A'"));
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    SceneObject& object = SceneObject::Create("A");
    Ref<SceneObject> ref(object);
    // The delay counts game time. Three frames of 0.25 s give 0.75, the four stopped frames add
    // nothing, and two more reach 1.25, clearly past the 1.0 asked for.
    Object::Destroy(object, 1.0f);
    Frames(3); // 0.75 s
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_TRUE(ref) << "a stopped clock holds the delay";
    // The scale has to go back to 1, or the remaining 0.25 s would never run out.
    Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyThatCallAndNamesTheObject) {
    LogCapture log;
    Probe& thrower = MakeProbe("Thrower");
    Probe& other = MakeProbe("Other");
    thrower.OnUpdateDo = [](Probe&) {
        throw std::runtime_error("boom");
    };
    Frames(3);
    EXPECT_EQ(thrower.Updates, 3);
    EXPECT_EQ(thrower.LateUpdates, 3) << "the frame goes on";
    EXPECT_EQ(other.Updates, 3);
    // One error is logged per throw, three frames making three. The entry has to carry the
    // object's name, the callback and the exception's own text.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Thrower"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(Lifecycle, AwakeThatDeactivatesItsObjectStopsTheWalk) {
    SceneObject& object = SceneObject::Create("A");
    // The object is held inactive until both probes and the callback are in place; otherwise Awake
    // would run before there was anything to test.
    object.SetActive(false);
    Probe& first = object.AddComponent<Probe>();
    object.AddComponent<Probe>();
    first.OnAwakeDo = [](Probe& self) {
        self.GetSceneObject().SetActive(false);
    };
    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake")) << "neither OnEnable nor the second Awake runs";
    object.SetActive(true);
    // The first probe has already woken and now only gets its OnEnable. The second was never
    // reached in the first walk, so it gets Awake and OnEnable.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnEnable", "A.Awake", "A.OnEnable"));
}

TEST_F(Lifecycle, AChildThatMovesItselfOutWhileWakingDoesNotKeepItsSiblingAsleep) {
    SceneObject& parent = SceneObject::Create("P");
    parent.SetActive(false);
    Probe& mover = MakeProbe("Mover", &parent);
    MakeProbe("Sibling", &parent);
    mover.OnAwakeDo = [](Probe& self) {
        // The mover leaves the parent's child list while that list is being walked. A walk by
        // plain index would find Sibling moved into the place just visited and skip it.
        self.GetSceneObject().SetParent(nullptr);
    };
    parent.SetActive(true);
    // The mover is a root by now and still active, so it is enabled as usual.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Mover.Awake", "Mover.OnEnable", "Sibling.Awake", "Sibling.OnEnable"));
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(Lifecycle, FixedUpdateRunsPerFixedStepWithACap) {
    struct Case {
        float Delta;
        int Frames;
        int Expected;
    };
    // 0.02 s steps: two per 0.04 s frame; a 1 s stall is capped at 8 steps.
    for (Case c : {Case{0.04f, 5, 10}, Case{0.01f, 6, 3}, Case{1.0f, 2, 16}}) {
        Probe& probe = MakeProbe("F");
        // A frame of zero length lets the probe start without adding any time to the fixed clock.
        Frames(1, 0.0f); // Start
        // The rows work out as 5 * 0.04 / 0.02 = 10 and 6 * 0.01 / 0.02 = 3. In the last, each 1 s
        // frame would hold 50 steps but is cut to 8, giving 16 for two.
        Frames(c.Frames, c.Delta);
        EXPECT_EQ(probe.FixedUpdates, c.Expected) << "delta " << c.Delta;
        Object::Destroy(probe.GetSceneObject());
        // Carries out the destroy before the next case makes its own probe, again without passing
        // any time.
        Frames(1, 0.0f);
    }
}

TEST_F(Lifecycle, ApplicationEventsReachEveryLiveComponent) {
    MakeProbe("A");
    Probe& inactive = MakeProbe("B");
    // B is inactive but has already woken, so it still counts as live; the probe on Asleep has not
    // woken at all.
    inactive.GetSceneObject().SetActive(false);
    SceneObject& asleep = SceneObject::Create("Asleep");
    asleep.SetActive(false);
    asleep.AddComponent<Probe>();
    TakeJournal();

    runtime.SendApplicationPause(true);
    runtime.SendApplicationFocus(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Pause1", "B.Pause1", "A.Focus0", "B.Focus0"))
        << "components that never woke are not live yet";
    // Shutdown destroys B without an OnDisable, because B was disabled earlier and the call must
    // not come twice. A is still enabled and gets both.
    runtime.Shutdown();
    // Quit reaches everyone before any teardown starts (newest roots go first).
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Quit", "B.Quit", "B.OnDestroy", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(Lifecycle, InstanceIdsAreUnique) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    EXPECT_NE(a.InstanceId(), b.InstanceId());
    // Objects and components draw from the same set of ids, so an object and its own transform
    // must differ as well.
    EXPECT_NE(a.InstanceId(), a.GetTransform().InstanceId());
}

class Queries : public EngineFixture {};

// The number tells the tests which instance a search returned.
struct Marker : Engine::Behaviour {
    int Value = 0;
};

TEST_F(Queries, GetComponentInChildrenAndParents) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& middle = SceneObject::Create("Middle", &root);
    SceneObject& leaf = SceneObject::Create("Leaf", &middle);
    Marker& leafMarker = leaf.AddComponent<Marker>();
    leafMarker.Value = 2;

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &leafMarker);
    middle.SetActive(false);
    // The leaf is active itself but lies under an inactive object, and that is enough for the
    // default search to pass it over.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &leafMarker);

    Marker& rootMarker = root.AddComponent<Marker>();
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true), &leafMarker) << "self first";
    // The leaf is inactive through its parent and Middle has no marker, so the search climbs on to
    // the root.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &rootMarker) << "inactive objects are skipped";

    std::vector<Marker*> all;
    root.GetComponentsInChildren(all, true);
    // The list starts with the object itself and then goes down the tree.
    EXPECT_THAT(all, ElementsAre(&rootMarker, &leafMarker));
}

TEST_F(Queries, FindFirstActiveObjectAcrossScenes) {
    runtime.Scenes().RegisterScene(
        "Other", 1, [](Scene&) { SceneObject::Create("InOther").AddComponent<Marker>().Value = 7; });
    // Loading additively keeps the fixture's scene open, so the search has two scenes to go
    // through.
    runtime.Scenes().LoadSceneNow("Other", LoadSceneMode::Additive);
    EXPECT_EQ(SceneObject::FindFirstObjectByType<Marker>()->Value, 7);

    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Marker>().Value = 1;
    EXPECT_EQ(SceneObject::FindFirstObjectByType<Marker>()->Value, 7) << "inactive objects are skipped";
    // Hidden was made in the fixture's scene, which comes before Other. Once inactive objects
    // count, it is found ahead of the active marker.
    EXPECT_EQ(SceneObject::FindFirstObjectByType<Marker>(true)->Value, 1)
        << "the first scene is searched first";
    EXPECT_EQ(SceneObject::FindFirstObjectByType<Probe>(), nullptr);
}

TEST_F(Queries, RootObjectsKeepTheirOrderAndReparentingMovesThem) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    SceneObject& c = SceneObject::Create("C");
    std::vector<SceneObject*> roots;
    scene->GetRootObjects(roots);
    EXPECT_THAT(roots, ElementsAre(&a, &b, &c));

    b.SetParent(&a);
    // With B under A the roots are A and C, so C moves up from index 2 to 1.
    EXPECT_EQ(c.SiblingIndex(), 1);
    EXPECT_EQ(&a.Child(0), &b);
    b.SetParent(nullptr);
    roots.clear();
    scene->GetRootObjects(roots);
    // An object that returns to the roots is added at the end; its old place between A and C is
    // not kept.
    EXPECT_THAT(roots, ElementsAre(&a, &c, &b));
}

TEST_F(Queries, ReparentingUnderADescendantIsRefused) {
    ContractAbortSuspension refuseOnly;
    LogCapture log;
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B", &a);
    // B is already below A, so this would close a loop with no root, and a walk up the parents
    // would not end. Making A its own parent is the shortest such loop and is refused in the same
    // way.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    a.SetParent(&a);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(Queries, ReparentingKeepsWorldOrLocalPlacement) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    SceneObject& kept = SceneObject::Create("Kept");
    kept.GetTransform().SetPosition({12.0f, 4.0f, 0.0f});
    kept.SetParent(&parent, true);
    EXPECT_EQ(kept.GetTransform().Position(), (Vector3{12.0f, 4.0f, 0.0f}));
    // Keeping the world placement means undoing the parent's offset and scale: (12 - 10) / 2 = 1
    // and 4 / 2 = 2. The local scale has to become 0.5 for the world scale to stay at one.
    EXPECT_EQ(kept.GetTransform().LocalPosition(), (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(kept.GetTransform().LossyScale(), Vector3::One());

    SceneObject& local = SceneObject::Create("Local");
    local.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    local.SetParent(&parent, false);
    // Here the local values are kept instead, so the object moves in the world: 10 + 1 * 2 = 12.
    EXPECT_EQ(local.GetTransform().Position(), (Vector3{12.0f, 0.0f, 0.0f}));
}

} // namespace
} // namespace RampartTests
