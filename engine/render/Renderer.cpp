/*
 * Keeps a renderer's material slots, passes visibility changes on to the object's components and
 * turns local boxes into world boxes. `_materials` and `_ownsCopy` run in parallel, one flag per
 * slot, so both setters write both. `GetMaterial` and `GetMaterials` go through `OwnCopyOfSlot`,
 * which puts the copy in the slot itself, so `SharedMaterial` returns that copy from then on.
 */
#include "engine/render/Renderer.h"

#include "engine/objects/CallbackGuard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"

namespace Engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    // Every slot counts as shared again, even if the list came from `GetMaterials`, so the next
    // `GetMaterial` makes a new copy.
    _ownsCopy.assign(_materials.size(), false);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _ownsCopy.push_back(false);
        return;
    }
    _materials.front() = std::move(material);
    _ownsCopy.front() = false;
}

std::shared_ptr<Material> Renderer::OwnCopyOfSlot(size_t slot) {
    if (!_materials[slot]) {
        return nullptr;
    }
    if (!_ownsCopy[slot]) {
        _materials[slot] = _materials[slot]->Instantiate();
        _ownsCopy[slot] = true;
    }
    return _materials[slot];
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    return _materials.empty() ? nullptr : OwnCopyOfSlot(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t slot = 0; slot < _materials.size(); ++slot) {
        OwnCopyOfSlot(slot);
    }
    return _materials;
}

void Renderer::SetVisible(bool visible) {
    if (visible == _visible) {
        return;
    }
    // Stored before the listeners run, so that one asking `IsVisible` gets the new value.
    _visible = visible;
    SceneObject& object = GetSceneObject();
    // By index: a listener may add components to the object.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* listener = dynamic_cast<VisibilityListener*>(&component);
        if (!listener) {
            continue;
        }
        if (visible) {
            GuardedCall(component, "OnBecameVisible", [listener] { listener->OnBecameVisible(); });
        } else {
            GuardedCall(component, "OnBecameInvisible", [listener] { listener->OnBecameInvisible(); });
        }
    }
}

Engine::Bounds Renderer::LocalToWorld(const Engine::Bounds& local) const {
    const Transform& transform = GetTransform();
    Vector3 min = local.Min();
    Vector3 max = local.Max();
    // Starts as a zero-size box on the first corner; starting at the world origin would pull the
    // origin into the result.
    Engine::Bounds world(transform.TransformPoint(min), Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of `corner` choose max over min for x, y and z: 5 (binary 101) gives
        // (max.x, min.y, max.z). All eight corners are needed, since a rotation can make any of
        // them outermost.
        Vector3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                      (corner & 4) ? max.z : min.z);
        world.Encapsulate(transform.TransformPoint(point));
    }
    return world;
}

} // namespace Engine
