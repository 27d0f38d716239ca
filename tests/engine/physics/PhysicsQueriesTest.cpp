/*
 * Places colliders at known coordinates and checks what rays, swept shapes and overlap tests
 * report about them. The cast tests run once for each entry of a table of function pointers, so
 * one body covers ray, sphere and box, and the expected distances differ just by how far the shape
 * reaches ahead of its centre. The remaining tests cover what is particular to one kind of query:
 * starting inside a collider, delayed transform sync, orientation, scale, overlaps and bad
 * arguments. Most of them need no simulation step, since queries pick up scene changes themselves
 * unless automatic sync is turned off.
 */
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::BoxCollider;
using Engine::Collider;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Quaternion;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using Engine::Rigidbody;
using Engine::Vector3;
using RampartTests::PhysicsFixture;

using Strings = std::vector<std::string>;

// The three casts that report hits along a path, run the same way.
struct CastKind {
    const char* Name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; the
    // sphere's radius and the box's half extents are written into them.
    int (*Cast)(Vector3 origin, Vector3 direction, RaycastHit* hits, int capacity, float distance,
                int layerMask, QueryTriggerInteraction triggers);
    // How far in front of a surface the cast's front reaches it.
    float Reach;
};

// The shape sizes inside the lambdas and the Reach values belong together: a radius or half extent
// of 0.25 makes the front touch a surface 0.25 before the centre gets there. Change one and the
// other must follow.
const CastKind CastKinds[] = {
    {"Ray",
     [](Vector3 origin, Vector3 direction, RaycastHit* hits, int capacity, float distance, int mask,
        QueryTriggerInteraction triggers) {
         return Physics::RaycastNonAlloc(origin, direction, hits, capacity, distance, mask, triggers);
     },
     0.0f},
    {"SphereCast",
     [](Vector3 origin, Vector3 direction, RaycastHit* hits, int capacity, float distance, int mask,
        QueryTriggerInteraction triggers) {
         return Physics::SphereCastNonAlloc(origin, 0.25f, direction, hits, capacity, distance, mask,
                                            triggers);
     },
     0.25f},
    {"BoxCast",
     [](Vector3 origin, Vector3 direction, RaycastHit* hits, int capacity, float distance, int mask,
        QueryTriggerInteraction triggers) {
         return Physics::BoxCastNonAlloc(origin, {0.25f, 0.25f, 0.25f}, direction, hits, capacity,
                                         Quaternion::Identity(), distance, mask, triggers);
     },
     0.25f},
};

// Three unit boxes on the z axis, made farthest first so that creation order is not
// distance order: Near at z = 3, Middle at 6, Far at 9.
class CastTest : public PhysicsFixture, public ::testing::WithParamInterface<CastKind> {
protected:
    CastTest() {
        far = &MakeBox("Far", {0.0f, 0.0f, 9.0f});
        near = &MakeBox("Near", {0.0f, 0.0f, 3.0f});
        middle = &MakeBox("Middle", {0.0f, 0.0f, 6.0f});
    }

    // Casts from the origin along z into the shared hits array, so a new call overwrites the
    // earlier results. The capacity must not exceed the array's 8 entries.
    int Cast(int capacity, float distance = Physics::Infinity, int mask = Physics::AllLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return GetParam().Cast(Vector3::Zero(), Vector3::Forward(), hits, capacity, distance, mask, triggers);
    }

    BoxCollider* far;
    BoxCollider* near;
    BoxCollider* middle;
    RaycastHit hits[8];
};

TEST_P(CastTest, ReportsEveryColliderNearestFirstWithWhereItWasHit) {
    ASSERT_EQ(Cast(8), 3);
    EXPECT_EQ(Names(hits, 3), (Strings{"Near", "Middle", "Far"}));
    const float reach = GetParam().Reach;
    // Front faces of the unit boxes, half a unit before their centres at 3, 6 and 9. The ray
    // travels 2.5 to the first, the sphere and the box 2.25, but the point of the hit lies on the
    // face for all three.
    const float surfaces[] = {2.5f, 5.5f, 8.5f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(hits[i].Distance, surfaces[i] - reach, 1e-3f);
        EXPECT_NEAR(hits[i].Point.z, surfaces[i], 1e-3f);
        EXPECT_NEAR(hits[i].Normal.z, -1.0f, 1e-3f);
        // No box here has a body, so the hit's transform is the collider's own. With a body it is
        // the body's, as the child collider test shows.
        EXPECT_EQ(hits[i].Rigidbody, nullptr);
        EXPECT_EQ(hits[i].Transform, &hits[i].Collider->GetTransform());
    }
}

TEST_P(CastTest, KeepsTheNearestWhenTheBufferIsShortAndStopsAtTheDistance) {
    // Far was made first, so a cast that filled the buffer in creation order and stopped when full
    // would fail here.
    ASSERT_EQ(Cast(2), 2);
    EXPECT_EQ(Names(hits, 2), (Strings{"Near", "Middle"}));
    // A distance of 6 passes Middle's face at 5.5 and ends before Far's at 8.5, even with 0.25 of
    // reach added.
    ASSERT_EQ(Cast(8, 6.0f), 2);
    EXPECT_EQ(Names(hits, 2), (Strings{"Near", "Middle"}));
    // Two units fall short of Near for all casts: the ray needs 2.5, the shapes 2.25.
    EXPECT_EQ(Cast(8, 2.0f), 0);
}

TEST_P(CastTest, FiltersByLayerMask) {
    far->GetSceneObject().SetLayer(LayerMask::NameToLayer("Enemy"));
    ASSERT_EQ(Cast(8, Physics::Infinity, LayerMask::GetMask("Enemy")), 1);
    EXPECT_EQ(hits[0].Collider, far);
    // The inverted mask drops Far and keeps the two boxes on the default layer. An empty mask
    // finds nothing.
    ASSERT_EQ(Cast(8, Physics::Infinity, ~LayerMask::GetMask("Enemy")), 2);
    EXPECT_EQ(Names(hits, 2), (Strings{"Near", "Middle"}));
    EXPECT_EQ(Cast(8, Physics::Infinity, 0), 0);
}

TEST_P(CastTest, ReportsTriggersAsAsked) {
    middle->SetIsTrigger(true);
    struct Case {
        QueryTriggerInteraction Triggers;
        bool GlobalHitsTriggers;
        Strings Expected;
    };
    // An explicit Collide or Ignore wins over the global switch, so those rows set the switch the
    // opposite way. The UseGlobal rows try both of its positions.
    const Case cases[] = {
        {QueryTriggerInteraction::Collide, false, {"Near", "Middle", "Far"}},
        {QueryTriggerInteraction::Ignore, true, {"Near", "Far"}},
        {QueryTriggerInteraction::UseGlobal, true, {"Near", "Middle", "Far"}},
        {QueryTriggerInteraction::UseGlobal, false, {"Near", "Far"}},
    };
    for (const Case& c : cases) {
        // Doubling the enum value and adding the flag gives the four cases different numbers in a
        // failure message.
        SCOPED_TRACE(static_cast<int>(c.Triggers) * 2 + c.GlobalHitsTriggers);
        Physics::SetQueriesHitTriggers(c.GlobalHitsTriggers);
        int count = Cast(8, Physics::Infinity, Physics::AllLayers, c.Triggers);
        EXPECT_EQ(Names(hits, count), c.Expected);
    }
}

TEST_P(CastTest, SeesWhatMovedChangedOrAppearedSinceTheLastStep) {
    // No step or explicit sync follows these changes, so the cast itself has to notice a move, a
    // new size, a new object and a disabled collider. The front faces are then at 1 for New, 4.5
    // for Middle (6 minus half of 3) and 11.5 for Near, which is now the last.
    near->GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
    middle->SetSize({1.0f, 1.0f, 3.0f});
    MakeBox("New", {0.0f, 0.0f, 1.5f});
    far->SetEnabled(false);
    ASSERT_EQ(Cast(8), 3);
    EXPECT_EQ(Names(hits, 3), (Strings{"New", "Middle", "Near"}));
    EXPECT_NEAR(hits[1].Distance, 4.5f - GetParam().Reach, 1e-3f);
}

TEST_P(CastTest, ReportsTheBodyOfAChildCollider) {
    Engine::SceneObject& body = MakeObject("Body", {0.0f, 0.0f, 20.0f});
    Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
    // Kinematic, though nothing is simulated here: the body serves just as the owner of the
    // child's collider.
    rigidbody.SetIsKinematic(true);
    MakeBox("Child", {0.0f, 0.0f, 15.0f}, Vector3::One(), &body);
    ASSERT_EQ(Cast(8), 4);
    EXPECT_EQ(hits[3].Collider->Name(), "Child");
    EXPECT_EQ(hits[3].Rigidbody, &rigidbody);
    // The transform is that of the object holding the body, not of the child that was hit. Code
    // that wants the child goes through the collider.
    EXPECT_EQ(hits[3].Transform, &body.GetTransform());
    EXPECT_NEAR(hits[3].Distance, 14.5f - GetParam().Reach, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, CastTest, ::testing::ValuesIn(CastKinds),
                         [](const ::testing::TestParamInfo<CastKind>& kind) { return kind.param.Name; });

class PhysicsQueryTest : public PhysicsFixture {};

TEST_F(PhysicsQueryTest, ARayStartingInsideAColliderDoesNotHitIt) {
    // Reaches from -1 to 1 on each axis, so the ray starts in its middle and must pass out through
    // it to the face of Ahead at 4.5.
    MakeBox("Around", Vector3::Zero(), {2.0f, 2.0f, 2.0f});
    MakeBox("Ahead", {0.0f, 0.0f, 5.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_EQ(hit.Collider->Name(), "Ahead");
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, ACastStartingInsideCollidersReportsThemAtDistanceZero) {
    MakeSphere("Around", Vector3::Zero(), 2.0f);
    // Spans y from 0.4 to 0.6. The origin is outside it, but the cast sphere of radius 0.5 already
    // overlaps it at the start, which counts as a hit at distance zero.
    MakeBox("Touched", {0.0f, 0.5f, 0.0f}, {4.0f, 0.2f, 4.0f});
    MakeBox("Ahead", {0.0f, 0.0f, 5.0f});
    RaycastHit hits[4];
    int count = Physics::SphereCastNonAlloc(Vector3::Zero(), 0.5f, Vector3::Forward(), hits, 4);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(Names(hits, 3), (Strings{"Around", "Touched", "Ahead"}));
    // An initial overlap has no surface point to report: the point is zero and the normal is the
    // reverse of the cast direction. The distance is compared exactly because it is set, not
    // measured.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(hits[i].Distance, 0.0f);
        EXPECT_EQ(hits[i].Point, Vector3::Zero());
        EXPECT_EQ(hits[i].Normal, Vector3::Back());
    }
    // The face is at 4.5 and the sphere's front runs 0.5 ahead of its centre.
    EXPECT_NEAR(hits[2].Distance, 4.0f, 1e-3f);
}

TEST_F(PhysicsQueryTest, WithoutAutoSyncAQuerySeesMovesOnlyAfterSyncTransforms) {
    BoxCollider& box = MakeBox("Box", {0.0f, 0.0f, 5.0f});
    Physics::SetAutoSyncTransforms(false);
    // Brings the new box into the physics world at z = 5 while automatic sync is off, so the first
    // ray has something to find.
    Physics::SyncTransforms();
    box.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    RaycastHit hit;
    // The transform already says 10, yet the ray still meets the old face at 4.5. Only the sync
    // below moves it to 9.5.
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_NEAR(hit.Distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, ABoxCastTurnsWithItsOrientation) {
    // A long thin box swept along z reaches a target beside the path only while it lies
    // across the path.
    MakeBox("Beside", {1.5f, 0.0f, 5.0f});
    RaycastHit hits[2];
    const Vector3 halfExtents(2.0f, 0.1f, 0.1f);
    // Lying across the path, the box reaches x = 2 and meets the target, which spans x from 1 to
    // 2. Turned by 90 degrees about the vertical, it reaches x = 0.1 and passes by.
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vector3::Zero(), halfExtents, Vector3::Forward(), hits, 2), 1);
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vector3::Zero(), halfExtents, Vector3::Forward(), hits, 2,
                                       Quaternion::AngleAxis(90.0f, Vector3::Up())),
              0);
}

TEST_F(PhysicsQueryTest, TheObjectsScaleScalesTheShape) {
    BoxCollider& box = MakeBox("Scaled", {0.0f, 0.0f, 10.0f});
    // The unit box becomes 4 deep, so its face lies 2 before its centre: 10 - 2 = 8.
    box.GetTransform().SetLocalScale({1.0f, 1.0f, 4.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_NEAR(hit.Distance, 8.0f, 1e-3f);
    // A sphere grows with its largest axis.
    Engine::SphereCollider& sphere = MakeSphere("Ball", {0.0f, 5.0f, 0.0f}, 0.5f);
    // The scale of 3 is on z while the ray comes along y, and the radius still grows from 0.5 to
    // 1.5, which puts the surface at 5 - 1.5 = 3.5.
    sphere.GetTransform().SetLocalScale({1.0f, 1.0f, 3.0f});
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Up(), hit));
    EXPECT_NEAR(hit.Distance, 3.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, OverlapsReportEveryColliderInsideNearestFirst) {
    // The nearest points lie at 0 for Centre, 1.0 for Trigger, 1.25 for BodyPart and 1.7 for Edge.
    // Edge's centre is outside the query sphere of radius 2, but its surface reaches in. Outside
    // begins at 4.5.
    MakeSphere("Edge", {2.2f, 0.0f, 0.0f}, 0.5f);
    MakeBox("Centre", Vector3::Zero());
    MakeBox("Outside", {5.0f, 0.0f, 0.0f});
    MakeSphere("Trigger", {0.0f, 1.5f, 0.0f}, 0.5f).SetIsTrigger(true);
    Engine::SceneObject& body = MakeObject("Body", {-1.0f, 0.0f, 0.0f});
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    MakeBox("BodyPart", {-1.5f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, &body);

    Collider* found[8];
    int count = Physics::OverlapSphereNonAlloc(Vector3::Zero(), 2.0f, found, 8);
    EXPECT_EQ(Names(found, count), (Strings{"Centre", "Trigger", "BodyPart", "Edge"}));
    // Two slots with triggers ignored: Trigger must not use up a slot, so BodyPart moves up to
    // second place.
    count = Physics::OverlapSphereNonAlloc(Vector3::Zero(), 2.0f, found, 2, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Names(found, count), (Strings{"Centre", "BodyPart"}));
    // Spans x from -1.7 to -1.3, entirely within BodyPart and clear of Centre, which ends at -0.5.
    count = Physics::OverlapBoxNonAlloc({-1.5f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, found, 8);
    EXPECT_EQ(Names(found, count), (Strings{"BodyPart"}));
    // Turned by 45 degrees, a box's corner reaches what its face does not.
    count = Physics::OverlapBoxNonAlloc({3.3f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, found, 8);
    EXPECT_EQ(count, 0);
    // Edge ends at x = 2.7. The straight box begins at 2.8 and misses it; turned, its corner
    // reaches 3.3 - 0.707 = 2.593 and overlaps.
    count = Physics::OverlapBoxNonAlloc({3.3f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, found, 8,
                                        Quaternion::AngleAxis(45.0f, Vector3::Up()));
    EXPECT_EQ(Names(found, count), (Strings{"Edge"}));
}

TEST_F(PhysicsQueryTest, BrokenArgumentsAreRefusedAndUnreachableOnesFindNothing) {
    MakeBox("Ahead", {0.0f, 0.0f, 5.0f});
    RaycastHit hits[2];
    Collider* colliders[2];
    const float nan = std::nanf("");
    struct Case {
        const char* Name;
        // Takes the buffers and the nan as parameters because a lambda that captured them could
        // not become a function pointer.
        int (*Run)(RaycastHit* hits, Collider** colliders, float nan);
        bool Refused;
    };
    // Refused cases are calls that make no sense and must log an error. The others are valid calls
    // that cannot find anything, so they return 0 quietly.
    const Case cases[] = {
        {"nan origin",
         [](RaycastHit* h, Collider**, float n) {
             return Physics::RaycastNonAlloc({n, 0, 0}, Vector3::Forward(), h, 2);
         },
         true},
        {"nan distance",
         [](RaycastHit* h, Collider**, float n) {
             return Physics::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), h, 2, n);
         },
         true},
        {"negative capacity",
         [](RaycastHit* h, Collider**, float) {
             return Physics::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), h, -1);
         },
         true},
        {"no buffer",
         [](RaycastHit*, Collider**, float) {
             return Physics::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), nullptr, 2);
         },
         true},
        {"negative radius",
         [](RaycastHit* h, Collider**, float) {
             return Physics::SphereCastNonAlloc(Vector3::Zero(), -1.0f, Vector3::Forward(), h, 2);
         },
         true},
        {"negative half extents",
         [](RaycastHit*, Collider** c, float) {
             // Centred on the box at z = 5, so that a result of 0 comes from the refusal and not
             // from looking at empty space.
             return Physics::OverlapBoxNonAlloc({0, 0, 5}, {-1.0f, 1.0f, 1.0f}, c, 2);
         },
         true},
        {"zero direction",
         [](RaycastHit* h, Collider**, float) {
             return Physics::RaycastNonAlloc(Vector3::Zero(), Vector3::Zero(), h, 2);
         },
         false},
        {"negative distance",
         [](RaycastHit* h, Collider**, float) {
             return Physics::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), h, 2, -1.0f);
         },
         false},
        {"zero capacity",
         [](RaycastHit* h, Collider**, float) {
             return Physics::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), h, 0);
         },
         false},
    };
    // Covers the whole loop, so that a refused call returns and the remaining cases still run.
    Engine::ContractAbortSuspension suspension;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Made anew for each case, so an error logged by one case does not count for the next.
        Engine::LogCapture log;
        EXPECT_EQ(c.Run(hits, colliders, nan), 0);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error) > 0, c.Refused);
    }
    // Nothing changed: the same query still works.
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), hits, 2), 1);
}

} // namespace
