/*
 * Builds the meshes of six basic shapes and hands them out shared or fresh. The builders collect
 * vertices, normals, texture coordinates and indices in a MeshData and turn it into a Mesh at the
 * end. Sphere, capsule and cylinder describe their outline as rings that AddLathe turns about the
 * y axis; cube, plane and quad place their corners directly. Create builds a new mesh on each
 * call, while Shared keeps one per type, which CreatePrimitive puts on a new object together with
 * the one default material.
 */
#include "engine/render/PrimitiveMeshes.h"

#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Engine {
namespace {

// 24 steps of 15 degrees, which gives 25 vertices per ring because the seam vertex is doubled.
constexpr int RoundSegments = 24;
constexpr int SphereBands = 16;
constexpr int CapsuleHalfBands = 8;
constexpr float Radius = 0.5f;

// The first three lists run in parallel: entry i of each describes vertex i, and Triangles holds
// three such indices per triangle.
struct MeshData {
    std::vector<Vector3> Vertices;
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uv;
    std::vector<int> Triangles;

    int Add(Vector3 position, Vector3 normal, Vector2 uv) {
        Vertices.push_back(position);
        Normals.push_back(normal);
        Uv.push_back(uv);
        return static_cast<int>(Vertices.size()) - 1;
    }
    // The order of a, b and c sets the side a triangle faces: the builders choose it so that (b -
    // a) × (c - a) points to the same side as the vertex normals.
    void Triangle(int a, int b, int c) { Triangles.insert(Triangles.end(), {a, b, c}); }

    std::shared_ptr<Mesh> Build(std::string_view name) const {
        auto mesh = std::make_shared<Mesh>(std::string(name));
        mesh->SetVertices(Vertices);
        mesh->SetNormals(Normals);
        mesh->SetUv(Uv);
        mesh->SetTriangles(Triangles);
        return mesh;
    }
};

// One ring of a shape turned about the y axis: its radius and height, and the
// normal's part away from the axis and along y.
struct Ring {
    float RadiusAtRing;
    float Y;
    float NormalOut;
    float NormalY;
};

// Turns rings (top first) about the y axis into bands of quads. Each ring repeats
// its first vertex at the seam so that the texture wraps once; a ring of radius 0
// is a pole, and the band next to it gets one triangle per segment, not two.
void AddLathe(MeshData& data, const Ring* rings, int ringCount) {
    // Lets the rings be added to data that already holds vertices.
    const int first = static_cast<int>(data.Vertices.size());
    const int perRing = RoundSegments + 1;
    for (int i = 0; i < ringCount; ++i) {
        const Ring& ring = rings[i];
        // v falls from 1 at the first ring to 0 at the last in equal steps per ring, whatever
        // their heights; a single ring would divide by zero.
        float v = 1.0f - static_cast<float>(i) / static_cast<float>(ringCount - 1);
        for (int j = 0; j <= RoundSegments; ++j) {
            float turn = static_cast<float>(j) / static_cast<float>(RoundSegments);
            float angle = turn * 2.0f * Mathf::Pi;
            // Angle 0 points forward (+z), a quarter turn right (+x).
            Vector3 out(std::sin(angle), 0.0f, std::cos(angle));
            Vector3 position = out * ring.RadiusAtRing + Vector3(0.0f, ring.Y, 0.0f);
            Vector3 normal = (out * ring.NormalOut + Vector3(0.0f, ring.NormalY, 0.0f)).Normalized();
            data.Add(position, normal, {turn, v});
        }
    }
    for (int i = 0; i + 1 < ringCount; ++i) {
        for (int j = 0; j < RoundSegments; ++j) {
            // With first, i and j at 0 these are a 0, b 1, d 25 and c 26: a and b on the upper
            // ring, d and c right below them.
            int a = first + i * perRing + j;
            int b = a + 1;
            int d = a + perRing;
            int c = d + 1;
            // Clockwise seen from outside: upper-left, lower-right, upper-right, and so on.
            if (rings[i].RadiusAtRing > 0.0f) {
                data.Triangle(a, c, b);
            }
            if (rings[i + 1].RadiusAtRing > 0.0f) {
                data.Triangle(a, d, c);
            }
        }
    }
}

// A flat disc at height y, facing up (sign +1) or down (-1).
void AddCap(MeshData& data, float y, float sign) {
    // The rim gets vertices of its own rather than the side's, since its normals point along y and
    // shared ones would blur the hard edge.
    Vector3 normal(0.0f, sign, 0.0f);
    int center = data.Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    int firstRim = static_cast<int>(data.Vertices.size());
    for (int j = 0; j <= RoundSegments; ++j) {
        float angle = static_cast<float>(j) / static_cast<float>(RoundSegments) * 2.0f * Mathf::Pi;
        Vector3 out(std::sin(angle), 0.0f, std::cos(angle));
        // Maps the disc to the circle inscribed in the texture: out.x of -1, 0 and 1 gives u of 0,
        // 0.5 and 1.
        data.Add(out * Radius + Vector3(0.0f, y, 0.0f), normal, {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f});
    }
    for (int j = 0; j < RoundSegments; ++j) {
        if (sign > 0.0f) {
            data.Triangle(center, firstRim + j, firstRim + j + 1);
        } else {
            data.Triangle(center, firstRim + j + 1, firstRim + j);
        }
    }
}

// Rings of a half-sphere band from polar angle `fromDegrees` to `toDegrees` (0 at the
// top pole), centred at height `centerY`; `count` bands give count + 1 rings.
void AppendSphereRings(std::vector<Ring>& rings, float centerY, float fromDegrees, float toDegrees,
                       int count) {
    for (int k = 0; k <= count; ++k) {
        float polar = Mathf::Lerp(fromDegrees, toDegrees, static_cast<float>(k) / static_cast<float>(count)) *
                      Mathf::Deg2Rad;
        float out = std::sin(polar);
        float up = std::cos(polar);
        // Exact zeros at the poles keep them single points (and single triangles).
        if (k == 0 && fromDegrees == 0.0f) {
            out = 0.0f;
        }
        // The sine of 180 degrees in floats comes out near 1e-7 in size rather than 0, and
        // AddLathe's test for a radius above 0 would take a positive remainder for a real ring.
        if (k == count && toDegrees == 180.0f) {
            out = 0.0f;
        }
        rings.push_back({Radius * out, centerY + Radius * up, out, up});
    }
}

std::shared_ptr<Mesh> BuildSphere() {
    std::vector<Ring> rings;
    // 16 bands of 11.25 degrees make 17 rings and 425 vertices; the two pole bands have 24
    // triangles each and the other 14 have 48, which is 720 together.
    AppendSphereRings(rings, 0.0f, 0.0f, 180.0f, SphereBands);
    MeshData data;
    AddLathe(data, rings.data(), static_cast<int>(rings.size()));
    return data.Build("Sphere");
}

std::shared_ptr<Mesh> BuildCapsule() {
    std::vector<Ring> rings;
    AppendSphereRings(rings, 0.5f, 0.0f, 90.0f, CapsuleHalfBands);
    // Both halves contain the ring at 90 degrees, one at y 0.5 and one at -0.5, and the band
    // between the two is the straight wall. The tips are at y 1 and -1.
    AppendSphereRings(rings, -0.5f, 90.0f, 180.0f, CapsuleHalfBands);
    MeshData data;
    AddLathe(data, rings.data(), static_cast<int>(rings.size()));
    return data.Build("Capsule");
}

std::shared_ptr<Mesh> BuildCylinder() {
    const std::array<Ring, 2> side{{{Radius, 1.0f, 1.0f, 0.0f}, {Radius, -1.0f, 1.0f, 0.0f}}};
    MeshData data;
    AddLathe(data, side.data(), static_cast<int>(side.size()));
    AddCap(data, 1.0f, 1.0f);
    AddCap(data, -1.0f, -1.0f);
    return data.Build("Cylinder");
}

std::shared_ptr<Mesh> BuildCube() {
    struct Face {
        Vector3 Normal;
        Vector3 U;
        Vector3 V;
    };
    const std::array<Face, 6> faces{{
        {Vector3::Forward(), Vector3::Left(), Vector3::Up()},
        {Vector3::Back(), Vector3::Right(), Vector3::Up()},
        {Vector3::Right(), Vector3::Forward(), Vector3::Up()},
        {Vector3::Left(), Vector3::Back(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Down(), Vector3::Right(), Vector3::Back()},
    }};
    MeshData data;
    for (const Face& face : faces) {
        // Four vertices per face, 24 in the whole cube, so that each face keeps its flat normal.
        // For the up face the first corner is (-0.5, 0.5, -0.5).
        Vector3 center = face.Normal * 0.5f;
        int first = data.Add(center + (-face.U - face.V) * 0.5f, face.Normal, {0.0f, 0.0f});
        data.Add(center + (-face.U + face.V) * 0.5f, face.Normal, {0.0f, 1.0f});
        data.Add(center + (face.U + face.V) * 0.5f, face.Normal, {1.0f, 1.0f});
        data.Add(center + (face.U - face.V) * 0.5f, face.Normal, {1.0f, 0.0f});
        // The axes above are chosen so that U × V points into the cube, which makes
        // (lower-left, upper-left, upper-right) clockwise seen from outside.
        data.Triangle(first, first + 1, first + 2);
        data.Triangle(first, first + 2, first + 3);
    }
    return data.Build("Cube");
}

std::shared_ptr<Mesh> BuildPlane() {
    constexpr int cells = 10;
    constexpr float size = 10.0f;
    MeshData data;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            float u = static_cast<float>(column) / cells;
            float v = static_cast<float>(row) / cells;
            data.Add({(u - 0.5f) * size, 0.0f, (v - 0.5f) * size}, Vector3::Up(), {u, v});
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // A row has 11 vertices: row 1, column 2 gives nearLeft 13, nearRight 14, farLeft 24
            // and farRight 25.
            int nearLeft = row * (cells + 1) + column;
            int nearRight = nearLeft + 1;
            int farLeft = nearLeft + cells + 1;
            int farRight = farLeft + 1;
            data.Triangle(nearLeft, farLeft, farRight);
            data.Triangle(nearLeft, farRight, nearRight);
        }
    }
    return data.Build("Plane");
}

std::shared_ptr<Mesh> BuildQuad() {
    MeshData data;
    // The quad faces back, and both triangles are ordered to match; the opposite side has no
    // triangles.
    Vector3 normal = Vector3::Back();
    data.Add({-0.5f, -0.5f, 0.0f}, normal, {0.0f, 0.0f});
    data.Add({0.5f, -0.5f, 0.0f}, normal, {1.0f, 0.0f});
    data.Add({-0.5f, 0.5f, 0.0f}, normal, {0.0f, 1.0f});
    data.Add({0.5f, 0.5f, 0.0f}, normal, {1.0f, 1.0f});
    data.Triangle(0, 3, 1);
    data.Triangle(3, 0, 2);
    return data.Build("Quad");
}

} // namespace

std::string_view PrimitiveMeshes::NameOf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Capsule:
        return "Capsule";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Cube:
        return "Cube";
    case PrimitiveType::Plane:
        return "Plane";
    case PrimitiveType::Quad:
        return "Quad";
    }
    return "Primitive";
}

std::shared_ptr<Mesh> PrimitiveMeshes::Create(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return BuildSphere();
    case PrimitiveType::Capsule:
        return BuildCapsule();
    case PrimitiveType::Cylinder:
        return BuildCylinder();
    case PrimitiveType::Cube:
        return BuildCube();
    case PrimitiveType::Plane:
        return BuildPlane();
    case PrimitiveType::Quad:
        return BuildQuad();
    }
    // Reached for a value outside the enumerators; NameOf answers such a value with its own
    // fallback name.
    return BuildCube();
}

std::shared_ptr<Mesh> PrimitiveMeshes::Shared(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> shared;
    // The enumerator's value is the index, so values have to stay within 0 to 5, and a seventh
    // type needs a larger array. A slot is filled on first request and kept until the program
    // ends. Changing a shared mesh changes every object that draws it; MeshFilter::GetMesh gives a
    // copy for that.
    auto& slot = shared[static_cast<size_t>(type)];
    if (!slot) {
        slot = Create(type);
    }
    return slot;
}

std::shared_ptr<Material> PrimitiveMeshes::DefaultMaterial() {
    static std::shared_ptr<Material> material = std::make_shared<Material>("Default-Material");
    return material;
}

SceneObject& PrimitiveMeshes::CreatePrimitive(PrimitiveType type, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(std::string(NameOf(type)), parent);
    object.AddComponent<MeshFilter>().SetSharedMesh(Shared(type));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(DefaultMaterial());
    return object;
}

} // namespace Engine
