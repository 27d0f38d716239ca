/*
 * Dents a one-vertex mesh with AddDepresion and reads the result back through MeshVertices. The
 * fixture builds the object, keeps hold of the mesh it handed over and runs one frame, after which
 * the component has its own vertices to work on. The tests cover how far each axis moves, when a
 * vertex stops moving and which inputs leave it alone.
 */
#include "core/motion/DeformationObject.h"

#include "engine/objects/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace RampartTests {
namespace {

using Rampart::Core::Motion::DeformationObject;

class DeformationObjectTest : public EngineFixture {
protected:
    // One vertex at `vertex`, woken and started.
    DeformationObject& MakeDentable(Engine::Vector3 vertex) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Dentable");
        auto mesh = std::make_shared<Engine::Mesh>("Shared");
        mesh->SetVertices({vertex});
        shared = mesh;
        object.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
        auto& dentable = object.AddComponent<DeformationObject>();
        Frames(1, 0.1f);
        return dentable;
    }
    std::shared_ptr<Engine::Mesh> shared;
};

TEST_F(DeformationObjectTest, DentsOnlyByPositiveCoordinatesOfTheHitPoint) {
    struct Case {
        Engine::Vector3 hit;
        Engine::Vector3 expected;
    };
    // Vertex at (0.5, 0.5, 0.5); radius 1, falloff 1, max 0.1.
    const Case cases[] = {
        {{-0.2f, -0.3f, -0.1f}, {0.5f, 0.5f, 0.5f}},       // all negative: not dented
        {{0.5f, 0.5f, 0.5f}, {0.4f, 0.4f, 0.4f}},          // on the vertex: clamped to maxDeform
        {{0.05f, 0.5f, 0.2f}, {0.47704f, 0.4f, 0.40816f}}, // near: scaled by falloff, y clamped
        {{5.0f, 5.0f, 5.0f}, {0.5f, 0.5f, 0.5f}},          // out of reach
    };
    for (const Case& c : cases) {
        DeformationObject& dentable = MakeDentable({0.5f, 0.5f, 0.5f});
        // Each axis moves down by the hit coordinate times the falloff, at most 0.1. In the third
        // case the distance is sqrt(0.45 * 0.45 + 0.3 * 0.3) = 0.541, leaving 0.459: x moves 0.05
        // * 0.459 = 0.023, z moves 0.2 * 0.459 = 0.092, and y would move 0.23 but is held to 0.1.
        dentable.AddDepresion(c.hit, 1.0f, 1.0f);
        Engine::Vector3 v = dentable.MeshVertices()[0];
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f);
        // The shared mesh other objects draw stays whole.
        EXPECT_EQ(shared->Vertices()[0], Engine::Vector3(0.5f, 0.5f, 0.5f));
        Engine::Object::Destroy(dentable.GetSceneObject());
        Frames(1, 0.1f);
    }
}

TEST_F(DeformationObjectTest, AVertexMovedItsFullAllowanceIsNotMovedAgain) {
    DeformationObject& dentable = MakeDentable({0.5f, 0.5f, 0.5f});
    dentable.maxDeform = 0.1f;
    dentable.AddDepresion({0.5f, 0.5f, 0.5f}, 1.0f, 1.0f); // moves about 0.17 at once
    Engine::Vector3 once = dentable.MeshVertices()[0];
    // The first call moved three axes by 0.1 each, a distance of sqrt(0.03) = 0.173 and already
    // past maxDeform, so this one must change nothing.
    dentable.AddDepresion({0.5f, 0.5f, 0.5f}, 1.0f, 1.0f);
    EXPECT_EQ(dentable.MeshVertices()[0], once);
}

TEST_F(DeformationObjectTest, WithoutAMeshOrRadiusNothingHappens) {
    // There is no MeshFilter here, so the component has no vertices to dent and the call must
    // simply return.
    Engine::SceneObject& object = Engine::SceneObject::Create("Bare");
    auto& bare = object.AddComponent<DeformationObject>();
    Frames(1, 0.1f);
    bare.AddDepresion({0.0f, 0.0f, 0.0f}, 1.0f, 1.0f);
    EXPECT_TRUE(bare.MeshVertices().empty());
    DeformationObject& dentable = MakeDentable({0.5f, 0.5f, 0.5f});
    dentable.AddDepresion({0.5f, 0.5f, 0.5f}, 0.0f, 1.0f);
    EXPECT_EQ(dentable.MeshVertices()[0], Engine::Vector3(0.5f, 0.5f, 0.5f));
}

} // namespace
} // namespace RampartTests
