/*
 * Keeps vertex and index buffers for the meshes it is asked for, keyed by the mesh's address. Get
 * finds or makes the entry and uploads when it is new, stale or behind the mesh's revision;
 * otherwise the buffers are used as they are. An entry does not keep its mesh alive, so Collect
 * frees the buffers of meshes that are gone. All of it, the destructor included, makes OpenGL
 * calls and needs the context current.
 */
#include "engine/gl/GlMeshes.h"

#include "engine/gl/SceneShaders.h"
#include "engine/render/Mesh.h"

#include <cstddef>

namespace Engine {

GlMeshes::~GlMeshes() {
    for (auto& [model, entry] : _entries) {
        Release(entry);
    }
}

// Names are set to 0 afterwards, which OpenGL ignores on deletion, so a second release does
// nothing.
void GlMeshes::Release(Entry& entry) {
    glDeleteVertexArrays(1, &entry.VertexArray);
    glDeleteBuffers(1, &entry.VertexBuffer);
    glDeleteBuffers(1, &entry.IndexBuffer);
    entry.VertexArray = entry.VertexBuffer = entry.IndexBuffer = 0;
}

// Records the layout in the bound vertex array, for the buffer bound to GL_ARRAY_BUFFER at that
// moment; the caller binds both first. The "pointers" are byte offsets into that buffer.
void GlMeshes::BindVertexLayout() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    auto attribute = [](GLuint slot, GLint size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(SceneShaders::PositionSlot, 3, offsetof(GlVertex, Position));
    attribute(SceneShaders::NormalSlot, 3, offsetof(GlVertex, Normal));
    attribute(SceneShaders::ColorSlot, 4, offsetof(GlVertex, Tint));
    attribute(SceneShaders::UvSlot, 2, offsetof(GlVertex, Uv));
}

GlMesh GlMeshes::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) {
        return {};
    }
    auto [found, isNew] = _entries.try_emplace(mesh.get());
    Entry& entry = found->second;
    // Another mesh at the address of a freed one starts afresh.
    bool stale = !isNew && entry.Model.lock() != mesh;
    if (isNew || stale) {
        if (stale) {
            Release(entry);
        }
        // Drops the old mesh's counts too, or Upload could take the new buffers, which have no
        // storage yet, for ones of the right size.
        entry = {};
        entry.Model = mesh;
        glGenVertexArrays(1, &entry.VertexArray);
        glGenBuffers(1, &entry.VertexBuffer);
        glGenBuffers(1, &entry.IndexBuffer);
        glBindVertexArray(entry.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, entry.VertexBuffer);
        BindVertexLayout();
        // The vertex array remembers this binding, so it must be made before the array is unbound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.IndexBuffer);
        glBindVertexArray(0);
        Upload(*mesh, entry);
    } else if (entry.Revision != mesh->Revision()) {
        Upload(*mesh, entry);
    }
    // When HasNormals is false, the normals in the buffer are the zero fillers from Upload.
    return {entry.VertexArray, static_cast<GLsizei>(entry.IndexCount), entry.HasNormals};
}

// Interleaves the mesh's separate lists into one vertex array. A list shorter than the positions
// is filled up: with 4 vertices and 2 colours, vertices 2 and 3 become white. The scratch vectors
// are members, so their memory is reused between uploads.
void GlMeshes::Upload(const Mesh& mesh, Entry& entry) {
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const std::vector<Vector3>& normals = mesh.Normals();
    const std::vector<Color>& colors = mesh.Colors();
    const std::vector<Vector2>& uv = mesh.Uv();
    _scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        GlVertex& vertex = _scratch[i];
        vertex.Position = vertices[i];
        vertex.Normal = i < normals.size() ? normals[i] : Vector3::Zero();
        vertex.Tint = i < colors.size() ? colors[i] : Color::White();
        vertex.Uv = i < uv.size() ? uv[i] : Vector2();
    }
    const std::vector<int>& triangles = mesh.Triangles();
    _indexScratch.resize(triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        _indexScratch[i] = static_cast<uint32_t>(triangles[i]);
    }

    glBindVertexArray(entry.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.VertexBuffer);
    auto vertexBytes = static_cast<GLsizeiptr>(_scratch.size() * sizeof(GlVertex));
    // An equal count means the storage already fits and is overwritten in place. Going from 100 to
    // 120 vertices, or to none, allocates anew.
    if (_scratch.size() == entry.VertexCount && !_scratch.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, _scratch.data());
    } else {
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, _scratch.data(), GL_DYNAMIC_DRAW);
    }
    // The element buffer binding belongs to the vertex array bound above.
    auto indexBytes = static_cast<GLsizeiptr>(_indexScratch.size() * sizeof(uint32_t));
    if (_indexScratch.size() == entry.IndexCount && !_indexScratch.empty()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, _indexScratch.data());
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, _indexScratch.data(), GL_DYNAMIC_DRAW);
    }
    glBindVertexArray(0);
    // Stored only now, because the size checks above compare with the counts of the previous
    // upload. The revision keeps Get from uploading again until the mesh changes.
    entry.VertexCount = _scratch.size();
    entry.IndexCount = _indexScratch.size();
    entry.HasNormals = !normals.empty();
    entry.Revision = mesh.Revision();
}

void GlMeshes::Collect() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.Model.expired()) {
            Release(it->second);
            // erase returns the next entry, so only the other branch advances the iterator.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
