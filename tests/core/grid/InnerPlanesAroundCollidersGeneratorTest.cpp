/*
 * Builds a root with one plane and one child without a mesh, runs a single frame and compares the
 * eight pieces the generator makes with a table of names, places and scales. Two pieces stand at
 * each corner of the plane, one for either edge that meets there.
 */
#include "core/grid/InnerPlanesAroundCollidersGenerator.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/EngineFixture.h"

namespace Rampart::Core::Grid {
namespace {

class InnerPlanesAroundCollidersGeneratorTest : public RampartTests::EngineFixture {};

TEST_F(InnerPlanesAroundCollidersGeneratorTest, LinesEachEdgeOfAChildMeshWithTwoHiddenPieces) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Ground");
    auto& generator = root.AddComponent<InnerPlanesAroundCollidersGenerator>();
    Engine::SceneObject& plane =
        Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Plane, &root);
    // A child without a mesh must add no pieces, so the count below stays at the plane's eight.
    Engine::SceneObject::Create("NoMesh", &root);
    Frames(1);

    // Checked with ASSERT because the loop below indexes the list.
    ASSERT_EQ(generator.ColliderObjectsInside().size(), 8u);
    ASSERT_EQ(plane.ChildCount(), 8);
    struct Expected {
        const char* Name;
        float X, Z, ScaleX, ScaleZ;
    };
    // The plane primitive is 10 × 10: extents 5, so each piece reaches 5 along its edge.
    const Expected expected[] = {
        {"LeftUpGenCollider", -5, -5, 1, 5},   {"LeftDownGenCollider", -5, 5, 1, 5},
        {"UpLeftGenCollider", -5, 5, 5, 1},    {"UpRightGenCollider", 5, 5, 5, 1},
        {"RightUpGenCollider", 5, -5, 1, 5},   {"RightDownGenCollider", 5, 5, 1, 5},
        {"DownLeftGenCollider", -5, -5, 5, 1}, {"DownRightGenCollider", 5, -5, 5, 1},
    };
    // Piece i is held against row i, so the order of the list is checked too. The first row reads:
    // corner (-5, -5), 1 along x and 5 along z, which is the left edge.
    for (size_t i = 0; i < std::size(expected); ++i) {
        Engine::SceneObject* piece = generator.ColliderObjectsInside()[i].Get();
        ASSERT_NE(piece, nullptr);
        const Engine::Transform& t = piece->GetTransform();
        EXPECT_EQ(piece->Name(), expected[i].Name);
        EXPECT_EQ(t.Parent(), &plane.GetTransform()) << expected[i].Name;
        EXPECT_FLOAT_EQ(t.LocalPosition().x, expected[i].X) << expected[i].Name;
        EXPECT_FLOAT_EQ(t.LocalPosition().z, expected[i].Z) << expected[i].Name;
        EXPECT_FLOAT_EQ(t.LocalScale().x, expected[i].ScaleX) << expected[i].Name;
        EXPECT_FLOAT_EQ(t.LocalScale().y, 5) << expected[i].Name;
        EXPECT_FLOAT_EQ(t.LocalScale().z, expected[i].ScaleZ) << expected[i].Name;
        // The mesh to hide is a child of the piece; its renderer must exist but be switched off.
        ASSERT_EQ(t.ChildCount(), 1);
        auto* renderer = t.GetChild(0).GetSceneObject().GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_FALSE(renderer->IsEnabled()) << expected[i].Name;
    }
}

} // namespace
} // namespace Rampart::Core::Grid
