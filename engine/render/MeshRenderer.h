#pragma once
// `MeshRenderer`: draws the mesh of the `MeshFilter` on the same object with its
// materials (one per sub-mesh; the model has one sub-mesh, so the first material).

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    // The mesh's bounds carried into world space; a box of no size at the object's
    // position when the object has no mesh filter or the filter no mesh.
    Engine::Bounds Bounds() const override;

    std::string TypeName() const override { return "MeshRenderer"; }
};

} // namespace Engine
