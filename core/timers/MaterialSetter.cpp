#include "core/timers/MaterialSetter.h"

#include "engine/objects/SceneObject.h"

#include <utility>

namespace Rampart::Core::Timers {

void MaterialSetter::Awake() {
    if (IsSetupOnAwake) {
        Setup();
    }
    if (Renderers.empty()) {
        return;
    }
    if (Engine::MeshRenderer* first = Renderers.front().Get()) {
        _startMaterial = first->GetMaterial();
    }
}

void MaterialSetter::Setup() {
    std::vector<Engine::MeshRenderer*> found;
    // Inactive ones too: while an object wakes its children are not yet active, and a
    // hidden part still wants the look when it shows.
    GetSceneObject().GetComponentsInChildren(found, true);
    Renderers.assign(found.begin(), found.end());
}

void MaterialSetter::ChangeMaterial(const std::shared_ptr<Engine::Material>& material) {
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : Renderers) {
        if (Engine::MeshRenderer* live = renderer.Get()) {
            live->SetSharedMaterial(material);
        }
    }
}

void MaterialSetter::ResetMaterial() {
    if (_startMaterial) {
        ChangeMaterial(_startMaterial);
    }
}

void MaterialSetter::ChangeStartMaterial(std::shared_ptr<Engine::Material> material, bool reset) {
    _startMaterial = std::move(material);
    if (reset) {
        ChangeMaterial(_startMaterial);
    }
}

} // namespace Rampart::Core::Timers
