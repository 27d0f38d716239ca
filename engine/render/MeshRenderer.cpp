/*
 * Computes the world-space box of the mesh on the same object, reading it through SharedMesh
 * because GetMesh would make a copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/objects/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

Engine::Bounds MeshRenderer::Bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        return {GetTransform().Position(), Vector3::Zero()};
    }
    return LocalToWorld(filter->SharedMesh()->Bounds());
}

} // namespace Engine
