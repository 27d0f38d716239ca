/*
 * Tests that a physics query sees scene changes made since the last query with no simulation step
 * in between, and that an unchanged scene is not looked through again. The parameterised suite
 * casts a ray, applies one change from a table, and casts the same ray again, once with a static
 * box and once with the box inside a kinematic body. The plain tests then cover a kinematic move
 * target and the count of sync walks. Order matters throughout: the first query or sync brings the
 * physics world up to date, so that what follows tests noticing a change and not first-time setup.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using Engine::BoxCollider;
using Engine::Collider;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Quaternion;
using Engine::RaycastHit;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;
using RampartTests::PhysicsFixture;

// A ray distance cannot be negative, so -1 never collides with a real result and a miss can go
// through the same EXPECT_NEAR as a hit.
constexpr float NoHit = -1.0f;

// What a change is made to: the collider's object, the root above it, and an empty root
// at z = 10 to move things under.
struct Parts {
    SceneObject& Holder;
    SceneObject& Elsewhere;
    BoxCollider& Box;
};

// Apply is a plain function pointer, so the lambdas in the table cannot capture; all they may
// touch has to come in through Parts.
struct Change {
    const char* Name;
    void (*Apply)(Parts& parts);
    // Where the ray meets the box afterwards, or NoHit.
    float Distance;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Change. It makes a failing parameter print as its name instead of raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.Name;
}

// Each distance is the box's new centre on z less half its depth. Moved to z = 8 the box is met at
// 8 - 0.5 = 7.5. Reparenting passes false and keeps the local z of 5, so under Elsewhere the
// centre is at 10 + 5 = 15 and the hit at 14.5. Turning Holder by 90 degrees about the up axis
// swings the box from the z axis onto the x axis, so the ray misses.
const Change Changes[] = {
    {"BoxLocalPosition",
     [](Parts& p) {
         p.Box.GetTransform().SetLocalPosition({0.0f, 0.0f, 8.0f});
     },
     7.5f},
    {"BoxPosition",
     [](Parts& p) {
         p.Box.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
     },
     7.5f},
    {"BoxLocalScale",
     [](Parts& p) {
         // Three deep around z = 5, the near face comes forward to 5 - 1.5 = 3.5. Setting the
         // collider's size below has to give the same answer.
         p.Box.GetTransform().SetLocalScale({1.0f, 1.0f, 3.0f});
     },
     3.5f},
    {"BoxSize",
     [](Parts& p) {
         p.Box.SetSize({1.0f, 1.0f, 3.0f});
     },
     3.5f},
    {"BoxLayer", [](Parts& p) { p.Box.GetSceneObject().SetLayer(LayerMask::NameToLayer("Ignore Raycast")); },
     NoHit},
    {"BoxReparented", [](Parts& p) { p.Box.GetSceneObject().SetParent(&p.Elsewhere, false); }, 14.5f},
    {"HolderLocalPosition",
     [](Parts& p) {
         // The box keeps its local z of 5, so it ends at 3 + 5 = 8 although its own transform was
         // never touched.
         p.Holder.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
     },
     7.5f},
    {"HolderPosition",
     [](Parts& p) {
         p.Holder.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
     },
     7.5f},
    {"HolderLocalRotation",
     [](Parts& p) { p.Holder.GetTransform().SetLocalRotation(Quaternion::AngleAxis(90.0f, Vector3::Up())); },
     NoHit},
    {"HolderRotation",
     [](Parts& p) { p.Holder.GetTransform().SetRotation(Quaternion::AngleAxis(90.0f, Vector3::Up())); },
     NoHit},
    {"HolderLocalScale",
     [](Parts& p) {
         // Scaling the parent stretches the offset as well as the box: the centre goes to 5 * 2 =
         // 10 and the half depth to 1, hence 9.
         p.Holder.GetTransform().SetLocalScale({1.0f, 1.0f, 2.0f});
     },
     9.0f},
    {"HolderReparented", [](Parts& p) { p.Holder.SetParent(&p.Elsewhere, false); }, 14.5f},
};

// A unit box at z = 5 under Holder at the origin: static, or the only part of a
// kinematic body between the two. The ray runs from the origin along z.
class ChangeAfterQueryTest : public PhysicsFixture,
                             public ::testing::WithParamInterface<std::tuple<Change, bool>> {
protected:
    // Members are initialised in the order they are declared, and BoxParent() uses holder, so
    // holder has to stay declared before box.
    ChangeAfterQueryTest()
        : holder(MakeObject("Holder", Vector3::Zero())),
          elsewhere(MakeObject("Elsewhere", {0.0f, 0.0f, 10.0f})),
          box(MakeBox("Box", {0.0f, 0.0f, 5.0f}, Vector3::One(), BoxParent())) {}

    // The bool parameter picks the parent: Holder itself, or a kinematic Cart placed at Holder's
    // origin. The box is at z = 5 either way, so one table of distances serves both.
    SceneObject* BoxParent() {
        if (!std::get<1>(GetParam())) {
            return &holder;
        }
        SceneObject& cart = MakeObject("Cart", Vector3::Zero(), &holder);
        cart.AddComponent<Rigidbody>().SetIsKinematic(true);
        return &cart;
    }

    float Distance() {
        RaycastHit hit;
        return Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit) ? hit.Distance : NoHit;
    }

    SceneObject& holder;
    SceneObject& elsewhere;
    BoxCollider& box;
};

// The first ray is more than a check of the start position: it makes the physics world take in the
// box where it is, so the second ray can only be right if the change itself was noticed.
TEST_P(ChangeAfterQueryTest, IsSeenByTheNextQuery) {
    const Change& change = std::get<0>(GetParam());
    ASSERT_NEAR(Distance(), 4.5f, 1e-3f);
    Parts parts{holder, elsewhere, box};
    change.Apply(parts);
    EXPECT_NEAR(Distance(), change.Distance, 1e-3f);
}

// Combine runs every change with false and with true. Test names must be unique, so the suffix
// tells the pair apart, as in BoxSizeStatic and BoxSizeInABody.
INSTANTIATE_TEST_SUITE_P(Physics, ChangeAfterQueryTest,
                         ::testing::Combine(::testing::ValuesIn(Changes), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Change, bool>>& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) ? "InABody" : "Static");
                         });

class PhysicsWorldSyncTest : public PhysicsFixture {};

TEST_F(PhysicsWorldSyncTest, AMoveTargetSetAfterAQueryIsSeenByTheNextQuery) {
    SceneObject& cart = MakeBox("Cart", {0.0f, 0.0f, 5.0f}).GetSceneObject();
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
    // No step follows, so the second ray has to find the box at the target the body was given, 8 -
    // 0.5 = 7.5, and not where the last query saw it.
    body.MovePosition({0.0f, 0.0f, 8.0f});
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_NEAR(hit.Distance, 7.5f, 1e-3f);
}

TEST_F(PhysicsWorldSyncTest, QueriesWithNothingChangedSinceTheLastSyncLookAtNothing) {
    BoxCollider& box = MakeBox("Box", {0.0f, 0.0f, 5.0f});
    MakeSphere("Ball", {0.0f, 0.0f, 8.0f});
    SceneObject& cart = MakeObject("Cart", {2.0f, 0.0f, 5.0f});
    cart.AddComponent<Rigidbody>().SetIsKinematic(true);
    MakeBox("Part", {2.0f, 0.0f, 5.0f}, Vector3::One(), &cart);
    MakeSphere("Zone", {0.0f, 2.0f, 5.0f}, 1.0f, &cart).SetIsTrigger(true);
    Simulate();
    Physics::SyncTransforms();
    // The baseline is read only after a step and an explicit sync have used up the changes made by
    // the setup; otherwise the first query would add a walk of its own.
    const uint64_t walks = Physics::SyncWalkCount();

    RaycastHit hits[8];
    Collider* found[8];
    // The casts along z find Box and Ball. The overlap sphere sits between Box and Part, half a
    // unit from each, and finds those two; the overlap box covers Box alone.
    auto queryEveryWay = [&] {
        EXPECT_EQ(Physics::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), hits, 8), 2);
        EXPECT_EQ(Physics::SphereCastNonAlloc(Vector3::Zero(), 0.25f, Vector3::Forward(), hits, 8), 2);
        EXPECT_EQ(
            Physics::BoxCastNonAlloc(Vector3::Zero(), {0.25f, 0.25f, 0.25f}, Vector3::Forward(), hits, 8), 2);
        EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.0f, 0.0f, 5.0f}, 1.0f, found, 8), 2);
        EXPECT_EQ(Physics::OverlapBoxNonAlloc({0.0f, 0.0f, 5.0f}, {0.5f, 0.5f, 0.5f}, found, 8), 1);
        Physics::SyncTransforms();
    };
    queryEveryWay();
    // Reading where things are changes nothing either.
    EXPECT_EQ(box.GetTransform().Position(), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(box.GetBounds().Center, Vector3(0.0f, 0.0f, 5.0f));
    queryEveryWay();
    EXPECT_EQ(Physics::SyncWalkCount(), walks);

    // One move: the first query after it looks, the ones after that do not.
    box.GetTransform().SetPosition({0.0f, 0.5f, 5.0f});
    // The counts still hold after the move: Box now spans y from 0 to 1, so its lower face is
    // level with the ray. A larger move would take it off the ray.
    queryEveryWay();
    queryEveryWay();
    EXPECT_EQ(Physics::SyncWalkCount(), walks + 1);
}

} // namespace
