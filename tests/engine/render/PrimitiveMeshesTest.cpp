/*
 * Checks the built-in primitive meshes first as bare geometry, then as objects in a scene. The
 * parameterised tests build a mesh per shape with Create and compare its counts, bounds, winding
 * and normals with one table row. The fixture tests go through CreatePrimitive, whose filter and
 * renderer hold the Shared mesh and the DefaultMaterial. They also check that asking a filter for
 * its own mesh splits off a copy, so that editing it leaves the shared mesh as it was.
 */
#include "engine/render/PrimitiveMeshes.h"

#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " z";
}

struct PrimitiveCase {
    PrimitiveType Type;
    int Vertices;
    int Triangles;
    Vector3 Min;
    Vector3 Max;
    // Closed shapes around the origin face away from it; flat ones face one way.
    bool Closed;
    // Read only when Closed is false. The closed rows leave it empty, because their outward
    // direction is worked out per triangle.
    Vector3 Facing;
};

// Failures name the shape, not its bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << PrimitiveMeshes::NameOf(c.Type);
}

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitive, HasThePhoneEnginesSizeAndItsVertexCounts) {
    const PrimitiveCase& c = GetParam();
    std::shared_ptr<Mesh> mesh = PrimitiveMeshes::Create(c.Type);

    EXPECT_EQ(mesh->Name(), PrimitiveMeshes::NameOf(c.Type));
    EXPECT_EQ(mesh->VertexCount(), c.Vertices);
    EXPECT_EQ(mesh->TriangleCount(), c.Triangles);
    ExpectNear(mesh->Bounds().Min(), c.Min, "min");
    ExpectNear(mesh->Bounds().Max(), c.Max, "max");
    // Normals and texture coordinates run parallel to the vertices, so a differing length would
    // leave some vertex without one.
    EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
    EXPECT_EQ(mesh->Uv().size(), mesh->Vertices().size());
}

TEST_P(Primitive, FrontFacesPointOutAndAgreeWithTheNormals) {
    const PrimitiveCase& c = GetParam();
    std::shared_ptr<Mesh> mesh = PrimitiveMeshes::Create(c.Type);
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& t = mesh->Triangles();
    // Misses are tallied and checked once at the end, so a shape wound the wrong way gives one
    // failure per tally instead of hundreds.
    int wrong = 0;
    int disagreeing = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
        // The cross product of two edges gives the side the winding makes the front. It is zero
        // for a triangle without area, which the strict comparisons below then count as a miss.
        Vector3 face = Vector3::Cross(b - a, d - a);
        // A closed shape surrounds the origin, so a triangle's centroid points outwards. On the
        // cube's x = 0.5 side the face vector is (s, 0, 0) and the dot product 0.5 × s, positive
        // only if s is.
        Vector3 outwards = c.Closed ? (a + b + d) / 3.0f : c.Facing;
        wrong += Vector3::Dot(face, outwards) > 0.0f ? 0 : 1;
        for (size_t k = 0; k < 3; ++k) {
            disagreeing += Vector3::Dot(n[t[i + k]], face) > 0.0f ? 0 : 1;
        }
    }
    for (const Vector3& normal : n) {
        EXPECT_NEAR(normal.Magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_EQ(wrong, 0) << "triangles winding inwards";
    EXPECT_EQ(disagreeing, 0) << "vertex normals against their face";
}

// The cube's 24 and 12 are 6 sides of 4 corners and 2 triangles. The capsule's numbers fit 18
// rings of 25 vertices, with 24 × (15 × 2 + 2) = 768 triangles, and the plane's fit a 10 × 10
// grid: 11 × 11 = 121 and 10 × 10 × 2 = 200.
INSTANTIATE_TEST_SUITE_P(
    PrimitiveMeshes, Primitive,
    ::testing::Values(
        PrimitiveCase{PrimitiveType::Cube, 24, 12, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true, {}},
        // 17 rings of 25 (the seam repeats); the two pole bands have one triangle a segment.
        PrimitiveCase{PrimitiveType::Sphere, 425, 720, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true, {}},
        PrimitiveCase{PrimitiveType::Capsule, 450, 768, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true, {}},
        PrimitiveCase{PrimitiveType::Cylinder, 102, 96, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true, {}},
        PrimitiveCase{
            PrimitiveType::Plane, 121, 200, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, false, Vector3::Up()},
        PrimitiveCase{
            PrimitiveType::Quad, 4, 2, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, false, Vector3::Back()}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& testInfo) {
        return std::string(PrimitiveMeshes::NameOf(testInfo.param.Type));
    });

class PrimitiveObjects : public EngineFixture {};

TEST_F(PrimitiveObjects, CreatePrimitiveMakesANamedObjectThatDrawsTheSharedMesh) {
    SceneObject& cube = PrimitiveMeshes::CreatePrimitive(PrimitiveType::Cube);
    cube.GetTransform().SetPosition({10, 0, 0});
    cube.GetTransform().SetLocalScale({2, 4, 2});

    EXPECT_EQ(cube.Name(), "Cube");
    auto* filter = cube.GetComponent<MeshFilter>();
    auto* renderer = cube.GetComponent<MeshRenderer>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(filter->SharedMesh(), PrimitiveMeshes::Shared(PrimitiveType::Cube));
    EXPECT_EQ(renderer->SharedMaterial(), PrimitiveMeshes::DefaultMaterial());
    // The unit cube reaches 0.5 each way, so scale (2, 4, 2) makes that (1, 2, 1) around x = 10.
    ExpectNear(renderer->Bounds().Min(), {9, -2, -1}, "world bounds min");
    ExpectNear(renderer->Bounds().Max(), {11, 2, 1}, "world bounds max");
}

TEST_F(PrimitiveObjects, AFiltersOwnMeshLeavesTheSharedOneAlone) {
    SceneObject& first = PrimitiveMeshes::CreatePrimitive(PrimitiveType::Quad);
    SceneObject& second = PrimitiveMeshes::CreatePrimitive(PrimitiveType::Quad);
    MeshFilter& filter = *first.GetComponent<MeshFilter>();

    std::shared_ptr<Mesh> own = filter.GetMesh();
    // A copy of the vertex list, changed here and handed back as a whole. The bounds are
    // recalculated after that, so that the renderer's box can show the dent.
    std::vector<Vector3> dented = own->Vertices();
    dented[0].z = -1.0f;
    own->SetVertices(dented);
    own->RecalculateBounds();

    EXPECT_EQ(filter.GetMesh(), own) << "the same copy on every call";
    EXPECT_EQ(own->Name(), "Quad Instance");
    EXPECT_EQ(second.GetComponent<MeshFilter>()->SharedMesh(), PrimitiveMeshes::Shared(PrimitiveType::Quad));
    EXPECT_FLOAT_EQ(PrimitiveMeshes::Shared(PrimitiveType::Quad)->Vertices()[0].z, 0.0f);
    EXPECT_FLOAT_EQ(first.GetComponent<MeshRenderer>()->Bounds().Min().z, -1.0f);
}

} // namespace
} // namespace RampartTests
