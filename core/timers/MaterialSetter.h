#pragma once
// `MaterialSetter`: swaps the look of an object's mesh renderers between a start
// material and others (the build-mode looks of tower blocks and connectors).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Rampart::Core::Timers {

class MaterialSetter : public Engine::Behaviour {
public:
    // Set in the editor.
    std::vector<Engine::Ref<Engine::MeshRenderer>> Renderers;
    bool IsSetupOnAwake = false;

    // With IsSetupOnAwake, Setup(); then the start material becomes the first
    // renderer's own copy of its material (none when there is no renderer).
    void Awake() override;

    // Renderers = every mesh renderer on this object and its children, active or not.
    void Setup();
    // Puts `material` in as the shared material of every renderer, in order.
    void ChangeMaterial(const std::shared_ptr<Engine::Material>& material);
    // Back to the start material; nothing when there is none (rather than leaving
    // every renderer without a material).
    void ResetMaterial();
    // A new start material; with `reset` it is also put in at once.
    void ChangeStartMaterial(std::shared_ptr<Engine::Material> material, bool reset);

    const std::shared_ptr<Engine::Material>& StartMaterial() const { return _startMaterial; }

    std::string TypeName() const override { return "MaterialSetter"; }

private:
    std::shared_ptr<Engine::Material> _startMaterial;
};

} // namespace Rampart::Core::Timers
