#pragma once
// `MeshFilter`: which mesh the mesh renderer of the same object draws. The mesh is
// shared (a primitive, or one mesh for every copy of a template); `GetMesh` makes
// this filter's own copy on first use and keeps it, so that code that moves the
// vertices of one object (wobble, dents) changes that object only.

#include "engine/objects/Component.h"

#include <memory>

namespace Engine {

class Mesh;

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Engine::Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Engine::Mesh> mesh);

    // This filter's own copy of the shared mesh, named "<name> Instance", made on
    // first use; null without a mesh.
    std::shared_ptr<Engine::Mesh> GetMesh();

    std::string TypeName() const override { return "MeshFilter"; }

private:
    std::shared_ptr<Engine::Mesh> _mesh;
    bool _ownsCopy = false;
};

} // namespace Engine
