/*
 * Swaps a shared mesh for a private copy on the first GetMesh call.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Engine::Mesh> mesh) {
    _mesh = std::move(mesh);
    // Without this, GetMesh would hand out the new shared mesh uncopied.
    _ownsCopy = false;
}

std::shared_ptr<Engine::Mesh> MeshFilter::GetMesh() {
    if (!_mesh) {
        return nullptr;
    }
    if (!_ownsCopy) {
        auto copy = std::make_shared<Engine::Mesh>(*_mesh);
        copy->SetName(_mesh->Name() + " Instance");
        _mesh = std::move(copy);
        _ownsCopy = true;
    }
    return _mesh;
}

} // namespace Engine
