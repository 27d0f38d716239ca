/*
 * Checks what a Mesh derives from its vertices and triangles, and how it guards its own
 * consistency. Most tests start from the same small roof, change it and compare the result. Bounds
 * and normals follow rewritten vertices only after a recalculation, while per-vertex attributes
 * have to match the vertex count. Writes that break this are expected to log one error and leave
 * the mesh, including its revision, as it was.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

// Compares each axis on its own within 1e-5, so a failure names both the vertex and the axis that
// is off.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what << " y";
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what << " z";
}

// A roof: two faces meeting along the ridge (vertices 1 and 2), facing up-left and
// up-right, plus a vertex (4) that no triangle uses.
Mesh MakeRoof(float scale = 1.0f) {
    // Vertices go in before triangles, because an index past the current vertex count is refused.
    Mesh mesh("Roof");
    mesh.SetVertices({Vector3(-1, 0, 0) * scale, Vector3(0, 1, 0) * scale, Vector3(0, 1, 1) * scale,
                      Vector3(1, 0, 0) * scale, Vector3(5, 5, 5) * scale, Vector3(-1, 0, 1) * scale});
    // Each face winds clockwise seen from above its side.
    mesh.SetTriangles({0, 5, 2, 0, 2, 1, 3, 1, 2});
    return mesh;
}

TEST(Mesh, RecalculatedNormalsAverageTheFacesOfEachVertex) {
    // At scale 0.001 the edge cross products shrink with the square of the scale, to around a
    // millionth. Normalizing must still give unit length there and not take them for zero.
    for (float scale : {1.0f, 0.001f}) {
        Mesh mesh = MakeRoof(scale);
        mesh.RecalculateNormals();
        const std::vector<Vector3>& normals = mesh.Normals();
        ASSERT_EQ(normals.size(), 6u);
        float d = 1.0f / std::sqrt(2.0f);
        std::string at = "at scale " + std::to_string(scale);
        ExpectNear(normals[0], {-d, d, 0}, "left eave " + at);
        ExpectNear(normals[3], {d, d, 0}, "right eave " + at);
        // The ridge vertex 1 belongs to one left face and the right face, each of equal
        // area here, so it points straight up.
        ExpectNear(normals[1], {0, 1, 0}, "ridge " + at);
        // With no face to add up, the sum stays zero and must come out as a zero normal, not as
        // the result of dividing by zero.
        ExpectNear(normals[4], {0, 0, 0}, "unused vertex " + at);
    }
}

TEST(Mesh, RecalculatedBoundsHoldEveryVertex) {
    Mesh mesh = MakeRoof();
    // Just the last vertex differs from the roof: its y drops to -2, below the old bounds.
    mesh.SetVertices({{-1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {5, 5, 5}, {-1, -2, 1}});
    EXPECT_EQ(mesh.Bounds().Max(), Vector3(5, 5, 5)) << "setting triangles recalculated them";
    EXPECT_EQ(mesh.Bounds().Min(), Vector3(-1, 0, 0)) << "setting vertices does not";

    mesh.RecalculateBounds();

    // The lowest corner now takes in y = -2. The highest stays at (5, 5, 5), a vertex no triangle
    // uses, so bounds go by vertices and not by faces.
    EXPECT_EQ(mesh.Bounds().Min(), Vector3(-1, -2, 0));
    EXPECT_EQ(mesh.Bounds().Max(), Vector3(5, 5, 5));
    mesh.Clear();
    EXPECT_EQ(mesh.Bounds().Size(), Vector3::Zero());
}

TEST(Mesh, RewritingVerticesEachFrameReusesTheStorage) {
    Mesh mesh = MakeRoof();
    mesh.RecalculateNormals();
    std::vector<Vector3> moved = mesh.Vertices();
    // Addresses taken before the loop: if they are unchanged afterwards, the rewrites did not move
    // the data to new memory.
    const Vector3* vertexStorage = mesh.Vertices().data();
    const Vector3* normalStorage = mesh.Normals().data();

    for (int frame = 0; frame < 3; ++frame) {
        moved[1].y += 0.1f;
        mesh.SetVertices(moved);
        mesh.RecalculateBounds();
        mesh.RecalculateNormals();
    }

    EXPECT_EQ(mesh.Vertices().data(), vertexStorage);
    EXPECT_EQ(mesh.Normals().data(), normalStorage);
    // The ridge vertex starts at y = 1 and rises 0.1 in each of three frames.
    EXPECT_NEAR(mesh.Vertices()[1].y, 1.3f, 1e-5f);
}

TEST(Mesh, ANewVertexCountResizesTheAttributesThatAreSet) {
    Mesh mesh("Strip");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetColors({Color::Red(), Color::Green(), Color::Blue()});

    // Going from three vertices to four keeps the three colours already set and fills the new
    // place with Clear.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});

    ASSERT_EQ(mesh.Colors().size(), 4u);
    EXPECT_EQ(mesh.Colors()[2], Color::Blue());
    EXPECT_EQ(mesh.Colors()[3], Color::Clear());
    EXPECT_TRUE(mesh.Normals().empty()) << "an attribute never set stays unset";
}

// One forbidden write, with a label for the failure messages.
struct BadWrite {
    const char* Name;
    std::function<void(Mesh&)> Write;
};

TEST(Mesh, WritesThatWouldBreakTheMeshAreRefusedAndChangeNothing) {
    // Each write meets a fresh roof of six vertices, so index 6 is one too far, seven colours are
    // one too many, and two vertices are too few for triangles that reach index 5.
    const BadWrite writes[] = {
        {"two indices",
         [](Mesh& m) {
             m.SetTriangles({0, 1});
         }},
        {"index past the vertices",
         [](Mesh& m) {
             m.SetTriangles({0, 1, 6});
         }},
        {"negative index",
         [](Mesh& m) {
             m.SetTriangles({0, -1, 2});
         }},
        {"fewer vertices than used",
         [](Mesh& m) {
             m.SetVertices({{0, 0, 0}, {1, 0, 0}});
         }},
        {"normals short",
         [](Mesh& m) {
             m.SetNormals({{0, 1, 0}});
         }},
        {"colours long",
         [](Mesh& m) {
             m.SetColors(std::vector<Color>(7, Color::White()));
         }},
        {"texture coordinates short",
         [](Mesh& m) {
             m.SetUv({{0, 0}, {1, 1}});
         }},
    };
    // Lets a refused write log its error and return; otherwise the broken contract would abort the
    // run.
    ContractAbortSuspension suspension;
    for (const BadWrite& write : writes) {
        Mesh mesh = MakeRoof();
        mesh.RecalculateNormals();
        std::vector<Vector3> vertices = mesh.Vertices();
        std::vector<Vector3> normals = mesh.Normals();
        std::vector<int> triangles = mesh.Triangles();
        uint32_t revision = mesh.Revision();
        // Capturing starts after the mesh is set up, so the count of 1 belongs to the write alone.
        LogCapture log;

        write.Write(mesh);

        EXPECT_EQ(log.Count(LogLevel::Error), 1) << write.Name;
        EXPECT_EQ(mesh.Vertices(), vertices) << write.Name;
        EXPECT_EQ(mesh.Normals(), normals) << write.Name;
        EXPECT_EQ(mesh.Triangles(), triangles) << write.Name;
        EXPECT_TRUE(mesh.Colors().empty()) << write.Name;
        EXPECT_EQ(mesh.Revision(), revision) << write.Name;
    }
}

} // namespace
} // namespace RampartTests
