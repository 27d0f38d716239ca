#pragma once
// `Mesh`: triangles over a vertex list, with per-vertex normals, colours and texture
// coordinates, in the mesh's own space. Game code writes vertices each frame (jelly
// wobble, dents) and recalculates bounds and normals; primitives are built in code.
//
// Rules, as the phone engine keeps them, so that a mesh never holds triangles that
// point past its vertices:
// - Set vertices first, then triangles. Triangles need a multiple of 3 indices, each
//   naming an existing vertex; vertices may not shrink below what the triangles use.
//   A refused set is a broken contract and leaves the mesh as it was.
// - Normals, colours and texture coordinates are empty or one per vertex. When the
//   vertex count changes, the non-empty ones are resized (new entries zero).
// - Front faces wind clockwise seen from outside (left-handed), so a triangle
//   (a, b, c) faces along Cross(b - a, c - a).
// - Setting triangles recalculates the bounds; setting vertices does not (call
//   RecalculateBounds after moving them).
//
// Writing a same-sized list reuses the storage: a per-frame update allocates nothing.
// A mesh is an asset shared by its mesh filters (`std::shared_ptr`); the renderer
// uploads it again when `Revision` has moved. Main thread only.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Mesh {
public:
    explicit Mesh(std::string name = std::string()) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    void SetVertices(const std::vector<Vector3>& vertices);

    const std::vector<Vector3>& Normals() const { return _normals; }
    void SetNormals(const std::vector<Vector3>& normals);
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(const std::vector<Color>& colors);
    const std::vector<Vector2>& Uv() const { return _uv; }
    void SetUv(const std::vector<Vector2>& uv);

    // Three indices per triangle.
    const std::vector<int>& Triangles() const { return _triangles; }
    void SetTriangles(const std::vector<int>& triangles);
    int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }

    // In the mesh's own space; valid as of the last RecalculateBounds or SetTriangles.
    const Engine::Bounds& Bounds() const { return _bounds; }
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }
    // The smallest box around every vertex (an empty box for no vertices).
    void RecalculateBounds();
    // Each vertex gets the normalised sum of the faces it belongs to, each face
    // weighted by its area; vertices in no triangle (or only in degenerate ones) get
    // zero. Vertices are not merged by position, so split vertices keep hard edges.
    void RecalculateNormals();

    // Removes every vertex, attribute and triangle.
    void Clear();

    // Moves on every change; the renderer compares it with what it uploaded.
    uint32_t Revision() const { return _revision; }

private:
    int HighestIndexUsed() const;
    template <class T>
    bool TrySetAttribute(std::vector<T>& attribute, const std::vector<T>& values, const char* what);

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
    Engine::Bounds _bounds;
    uint32_t _revision = 0;
};

} // namespace Engine
