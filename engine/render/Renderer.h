#pragma once
// The render module's data model: what will be drawn, kept headless so that the
// game and its tests run without a window. It owns meshes and the primitive meshes
// built in code, materials, textures and sprites made in code, the renderer
// components (mesh, sprite and particle renderers, with the mesh filter beside
// them), the particle system model and the screen size. Drawing pixels belongs to
// the OpenGL backend, which reads this model; nothing here calls it. Uses the
// engine's math, objects, loop time and log only.
//
// `Renderer`: the base of every component that draws something. It holds the
// materials, in slots, shared with other renderers; `GetMaterial` makes this
// renderer's own copy of the first slot on first use (later calls give the same
// copy), so that a fade or a tint of one object leaves the others alone, while
// `SetSharedMaterial` puts a material in without copying it, so that a swap of look
// reaches every renderer that holds it. The copies live as long as the renderer
// holds them.
//
// `IsVisible` is whether some camera saw the renderer in the last drawn frame; the
// render backend sets it, and on each change the components on the same object that
// implement `VisibilityListener` hear of it. A switched-off renderer is not drawn.

#include "engine/objects/Behaviour.h"
#include "engine/physics/Bounds.h"

#include <memory>
#include <vector>

namespace Engine {

class Material;

// Implement beside `Component` (or `Behaviour`) to hear when a renderer of the same
// object comes into or goes out of every camera's view.
class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

class Renderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot, or null without materials.
    std::shared_ptr<Material> SharedMaterial() const;
    // Puts `material` in the first slot (adding the slot when there is none); the
    // other slots stay.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of the first slot's material, made on first use and
    // kept in that slot; null when the slot is empty.
    std::shared_ptr<Material> GetMaterial();
    // Own copies of every slot, made as above.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();

    // World-space box around what the renderer draws.
    virtual Engine::Bounds Bounds() const = 0;

    bool IsVisible() const { return _visible; }
    // For the render backend after each drawn frame; tells the object's listeners on
    // change. A listener that throws is logged and the others still hear it.
    void SetVisible(bool visible);

protected:
    Renderer() = default;

    // The world box of a box in this object's local space.
    Engine::Bounds LocalToWorld(const Engine::Bounds& local) const;

private:
    std::shared_ptr<Material> OwnCopyOfSlot(size_t slot);

    std::vector<std::shared_ptr<Material>> _materials;
    // Whether each slot holds a copy this renderer made (and so may change freely).
    std::vector<bool> _ownsCopy;
    bool _visible = false;
};

} // namespace Engine
