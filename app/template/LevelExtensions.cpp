/*
 * Applies the background, fog and sky fields of a level to the running scene. Bad values are
 * logged rather than thrown, so one faulty extension does not keep the others from being applied.
 * The background alone owns an object that has to be taken down again; fog and sky write to the
 * scene-wide render settings, where their values last until something else sets them.
 */
#include "app/template/LevelExtensions.h"

#include "engine/camera/RenderSettings.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"

#include <exception>

namespace Rampart::App::Template {

void Background::Apply() {
    // Two applies without a clear would otherwise leave the first copy behind for good.
    Clear();
    if (Blueprint.empty()) {
        Engine::Log::Warning("Background: no template is set; the level has no background");
        return;
    }
    try {
        // If this throws, `_instance` stays empty, because Clear has already reset it, and
        // Instance() returns null.
        _instance = Engine::Ref<Engine::SceneObject>(Engine::Instantiate(Engine::Template{Blueprint}));
    } catch (const std::exception& error) {
        Engine::Log::Error("Background: template '{}' could not be made: {}", Blueprint, error.what());
    }
}

void Background::Clear() {
    if (Engine::SceneObject* copy = _instance.Get()) {
        Engine::Object::Destroy(*copy);
    }
    _instance.Reset();
}

void Fog::Apply() {
    // Switch and colour are set before the distances are checked, so they take effect even when a
    // range such as 10..5 is refused.
    Engine::RenderSettings::SetFog(IsEnable);
    Engine::RenderSettings::SetFogColor(Color);
    // Level data is editor data: distances the renderer would refuse are reported here
    // rather than breaking its contract.
    if (StartDistance < 0.0f || EndDistance < StartDistance) {
        Engine::Log::Warning("Fog: distances {}..{} m are not usable; the fog keeps {}..{} m", StartDistance,
                             EndDistance, Engine::RenderSettings::FogStartDistance(),
                             Engine::RenderSettings::FogEndDistance());
        return;
    }
    Engine::RenderSettings::SetFogDistances(StartDistance, EndDistance);
}

void Skybox::Apply() {
    if (Material.empty()) {
        Engine::RenderSettings::SetSkybox(nullptr);
        return;
    }
    auto material = Engine::Resources::Load<Engine::Material>(Material);
    if (!material) {
        Engine::Log::Warning("Skybox: no material is registered as '{}'; the sky stays as it is", Material);
        return;
    }
    Engine::RenderSettings::SetSkybox(std::move(material));
}

} // namespace Rampart::App::Template
