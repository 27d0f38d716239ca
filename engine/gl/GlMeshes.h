#pragma once
// `GlMeshes`: the GPU copies of the engine's `Mesh` models, one vertex array per
// mesh. A mesh is uploaded the first time it is drawn and again whenever its
// revision moves (game code that wobbles vertices each frame re-fills the same
// buffers while the sizes stay); the copy of a mesh nobody holds any more is deleted
// at the next `Collect`.
//
// `GlVertex` is the one vertex layout of the world shader (SceneShaders.h), used for
// meshes and for the strips and quads built each frame alike.

#include "engine/gl/Gl.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Mesh;

struct GlVertex {
    Vector3 Position;
    Vector3 Normal;
    Color Tint = Color::White();
    Vector2 Uv;
};

// A mesh ready to draw: bind `VertexArray` and draw `IndexCount` unsigned-int indices.
struct GlMesh {
    GLuint VertexArray = 0;
    GLsizei IndexCount = 0;
    // False when the mesh has no normals: it is drawn unlit.
    bool HasNormals = false;
};

class GlMeshes {
public:
    GlMeshes() = default;
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    // The GPU copy of `mesh`, uploaded as needed; an empty one (IndexCount 0) for null.
    GlMesh Get(const std::shared_ptr<Mesh>& mesh);
    // Deletes the copies of meshes nobody holds any more; call once a frame.
    void Collect();

    // Points the world shader's attributes at `GlVertex` records in the bound buffer.
    static void BindVertexLayout();

private:
    struct Entry {
        std::weak_ptr<Mesh> Model;
        GLuint VertexArray = 0;
        GLuint VertexBuffer = 0;
        GLuint IndexBuffer = 0;
        uint32_t Revision = 0;
        size_t VertexCount = 0;
        size_t IndexCount = 0;
        bool HasNormals = false;
    };

    void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> _entries;
    std::vector<GlVertex> _scratch;
    std::vector<uint32_t> _indexScratch;
};

} // namespace Engine
