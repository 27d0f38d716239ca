/*
 * Checks the wobble at two levels: single vertices with hand-worked numbers, and a whole object
 * run through frames. A push changes a vertex's velocity, the frames carry that velocity into
 * positions, and the positions go to a mesh of the object's own, so the shared cube stays as it
 * was.
 */
#include "core/jelly/JellyObject.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/EngineFixture.h"

#include <cmath>

namespace Rampart::Core::Jelly {
namespace {

using Engine::Vector3;

TEST(JellyVertexTest, SpringAndDampingFollowTheirTuning) {
    // Start: displaced by 1 in x with velocity 0; one step of each rule.
    JellyVertex spring(0, {0, 0, 0}, {1, 0, 0});
    // The spring takes 4 × 1 × 0.5 = 2 from the velocity, pulling back towards the rest position.
    spring.UpdateVelocity(4, 0.5f);
    EXPECT_FLOAT_EQ(spring.CurrentVelocity().x, -2);
    // Settle multiplies by 1 - stiffness × dt: -2 × (1 - 0.5) = -1.
    spring.Settle(1, 0.5f);
    EXPECT_FLOAT_EQ(spring.CurrentVelocity().x, -1);
    // stiffness × dt above 1 flips the velocity each frame.
    spring.Settle(3, 1);
    // The factor is 1 - 3 = -2, so -1 becomes 2 and then -4: the swing grows instead of dying out.
    EXPECT_FLOAT_EQ(spring.CurrentVelocity().x, 2);
    spring.Settle(3, 1);
    EXPECT_FLOAT_EQ(spring.CurrentVelocity().x, -4);
    // Neither rule moves the vertex; only its velocity has changed.
    EXPECT_EQ(spring.GetCurrentDisplacement().x, 1.0f);
}

class JellyObjectTest : public RampartTests::EngineFixture {
protected:
    JellyObject& MakeJelly(float bounce, float fall, float stiffness) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Jelly");
        // The mesh is set before the jelly is added, so the jelly finds it whenever it starts.
        object.AddComponent<Engine::MeshFilter>().SetSharedMesh(
            Engine::PrimitiveMeshes::Shared(Engine::PrimitiveType::Cube));
        JellyObject& jelly = object.AddComponent<JellyObject>();
        jelly.BounceSpeed = bounce;
        jelly.FallForce = fall;
        jelly.Stiffness = stiffness;
        Frames(1, 0.1f);
        return jelly;
    }
};

TEST_F(JellyObjectTest, WobblesItsOwnCopyAndLeavesTheSharedMeshAlone) {
    JellyObject& jelly = MakeJelly(0, 10, 0);
    auto shared = Engine::PrimitiveMeshes::Shared(Engine::PrimitiveType::Cube);
    ASSERT_NE(jelly.Mesh(), nullptr);
    ASSERT_NE(jelly.Mesh(), shared);
    ASSERT_EQ(jelly.JellyVertices().size(), shared->Vertices().size());
    std::vector<Vector3> rest = shared->Vertices();

    jelly.ApplyPressureToPoint({0, 0, 0}, 10);
    // No spring and no damping: a pushed vertex drifts at constant velocity.
    Vector3 velocity = jelly.JellyVertices()[0].CurrentVelocity();
    // Guards the test: with no velocity the comparisons below would also hold for a push that did
    // nothing.
    ASSERT_GT(std::abs(velocity.x) + std::abs(velocity.y) + std::abs(velocity.z), 0.0f);
    Frames(2, 0.1f);
    Vector3 after = jelly.JellyVertices()[0].CurrentVelocity();
    EXPECT_FLOAT_EQ(after.x, velocity.x);
    Vector3 moved = jelly.Mesh()->Vertices()[0];
    // Two frames of 0.1 s at constant velocity move the vertex by velocity × 0.2.
    EXPECT_NEAR(moved.x, rest[0].x + velocity.x * 0.2f, 1e-5f);
    EXPECT_EQ(shared->Vertices(), rest);
}

TEST_F(JellyObjectTest, PushFallsOffWithDistanceAndSkipsAVertexOnThePoint) {
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
    const Engine::Transform& transform = holder.GetTransform();
    JellyVertex onPoint(0, {1, 0, 0}, {1, 0, 0});
    // At distance 0 there is no direction to push in, so the vertex must stay at rest and not
    // become NaN.
    onPoint.ApplyPressureToVertex(transform, {1, 0, 0}, 5, 1);
    EXPECT_EQ(onPoint.CurrentVelocity().x, 0.0f);

    const float distances[] = {1, 2, 10};
    for (float distance : distances) {
        JellyVertex vertex(0, {distance, 0, 0}, {distance, 0, 0});
        vertex.ApplyPressureToVertex(transform, {0, 0, 0}, 5, 0.5f);
        // The velocity gained is force / (1 + distance²) × dt: 1.25 at distance 1, 0.5 at 2 and
        // about 0.025 at 10.
        EXPECT_FLOAT_EQ(vertex.CurrentVelocity().x, 5 / (1 + distance * distance) * 0.5f) << distance;
    }
}

TEST_F(JellyObjectTest, WithoutAMeshItStaysInert) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    Engine::SceneObject& object = Engine::SceneObject::Create("Bare");
    JellyObject& jelly = object.AddComponent<JellyObject>();
    Frames(2, 0.1f);
    jelly.ApplyPressureToPoint({0, 0, 0}, 1);
    EXPECT_TRUE(jelly.JellyVertices().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "needs a mesh filter"));
}

} // namespace
} // namespace Rampart::Core::Jelly
