/*
 * Stores vertex data and triangles, and checks each list against the others before replacing it.
 * SetVertices guards the indices already held and SetTriangles guards the new ones, so a mesh is
 * filled vertices first and shrunk through its triangles or Clear. Bounds and normals are derived
 * from both lists on request, apart from the bounds that SetTriangles refreshes itself.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Contract.h"

#include <algorithm>

namespace Engine {

int Mesh::HighestIndexUsed() const {
    // Starting at -1 makes the needed vertex count 0 for a mesh without triangles, so any vertex
    // list is then accepted.
    int highest = -1;
    for (int index : _triangles) {
        highest = std::max(highest, index);
    }
    return highest;
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    int needed = HighestIndexUsed() + 1;
    if (static_cast<int>(vertices.size()) < needed) {
        ContractFailed(
            "{0} vertices refused for mesh '{1}': its triangles use {2}; set the triangles first, or "
            "Clear",
            vertices.size(), _name, needed);
        return;
    }
    // Only attributes in use follow the new count; an empty one stays empty, which means the mesh
    // has none.
    if (vertices.size() != _vertices.size()) {
        if (!_normals.empty()) {
            _normals.resize(vertices.size());
        }
        if (!_colors.empty()) {
            _colors.resize(vertices.size());
        }
        if (!_uv.empty()) {
            _uv.resize(vertices.size());
        }
    }
    _vertices = vertices;
    ++_revision;
}

template <class T>
bool Mesh::TrySetAttribute(std::vector<T>& attribute, const std::vector<T>& values, const char* what) {
    // An empty list is let through at any vertex count: it removes the attribute.
    if (!values.empty() && values.size() != _vertices.size()) {
        ContractFailed("{0} {1} refused for mesh '{2}': give one per vertex ({3}) or none", values.size(),
                       what, _name, _vertices.size());
        return false;
    }
    attribute = values;
    ++_revision;
    return true;
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) {
    TrySetAttribute(_normals, normals, "normals");
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    TrySetAttribute(_colors, colors, "colours");
}

void Mesh::SetUv(const std::vector<Vector2>& uv) {
    TrySetAttribute(_uv, uv, "texture coordinates");
}

void Mesh::SetTriangles(const std::vector<int>& triangles) {
    if (triangles.size() % 3 != 0) {
        ContractFailed("{0} triangle indices refused for mesh '{1}': give three per triangle",
                       triangles.size(), _name);
        return;
    }
    // Every index is checked before anything is stored, so a bad one late in the list leaves the
    // old triangles whole.
    for (int index : triangles) {
        if (index < 0 || index >= VertexCount()) {
            ContractFailed(
                "Triangles refused for mesh '{0}': index {1} names no vertex (it has {2}); set the "
                "vertices first",
                _name, index, VertexCount());
            return;
        }
    }
    _triangles = triangles;
    RecalculateBounds();
    ++_revision;
}

// Leaves the revision alone, so new bounds by themselves do not count as a change.
void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    Vector3 min = _vertices.front();
    Vector3 max = min;
    for (const Vector3& vertex : _vertices) {
        min = Vector3::Min(min, vertex);
        max = Vector3::Max(max, vertex);
    }
    _bounds = Engine::Bounds::FromMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vector3::Zero());
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        auto a = static_cast<size_t>(_triangles[i]);
        auto b = static_cast<size_t>(_triangles[i + 1]);
        auto c = static_cast<size_t>(_triangles[i + 2]);
        // Not normalised: its length is twice the face's area, which is the weight.
        Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        _normals[a] += face;
        _normals[b] += face;
        _normals[c] += face;
    }
    // Normalised by hand: Vector3::Normalized treats lengths up to 1e-5 as zero, which
    // would wipe the normals of a finely detailed mesh (faces of a millimetre).
    for (Vector3& normal : _normals) {
        float length = normal.Magnitude();
        normal = length > 0.0f ? normal / length : Vector3::Zero();
    }
    ++_revision;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _colors.clear();
    _uv.clear();
    _triangles.clear();
    _bounds = {};
    // The revision counts on instead of restarting, so that a cleared mesh still differs from what
    // was uploaded before.
    ++_revision;
}

} // namespace Engine
