/*
 * Chooses the sky material for a level and keeps `_material` and the camera in step, falling back
 * to the camera's present sky when no material can be loaded.
 */
#include "app/visuals/SkyboxHandler.h"

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace Rampart::App::Visuals {

void SkyboxHandler::Init(const SkyParameters& parameters) {
    if (!parameters.enabled) {
        return;
    }
    if (!parameters.material.empty()) {
        auto material = Engine::Resources::Load<Engine::Material>(parameters.material);
        if (material) {
            SetMaterial(material);
            return;
        }
        Engine::Log::Warning("SkyboxHandler: no material is registered as '{}'; the sky stays as it is",
                             parameters.material);
    }
    // Reached for an empty path or a failed load. The camera's material is shared here, not
    // copied.
    if (Engine::Camera* camera = _skybox.Get(); camera && camera->SkyMaterial) {
        _material = camera->SkyMaterial;
    }
}

void SkyboxHandler::SetMaterial(const std::shared_ptr<Engine::Material>& material) {
    if (!material) {
        return;
    }
    // The copy is remembered even when there is no camera to put it on.
    _material = material->Instantiate();
    if (Engine::Camera* camera = _skybox.Get()) {
        camera->SkyMaterial = _material;
    }
}

} // namespace Rampart::App::Visuals
