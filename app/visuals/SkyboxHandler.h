#pragma once
// `SkyboxHandler`: puts a level's sky material on a camera's own sky (the engine's
// skybox component is the camera's `SkyMaterial`). The material is copied first, so
// changing it for this level leaves the shared asset as it was.

#include "app/visuals/SkyParameters.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Camera;
class Material;
} // namespace Engine

namespace Rampart::App::Visuals {

class SkyboxHandler : public Engine::Behaviour {
public:
    // Set in the editor (the scene builder).
    Engine::Ref<Engine::Camera> _skybox;

    // Nothing when the sky is off. With a material (a resource path that names a
    // registered material), that material is set; without one, the camera's current
    // sky material (if any) is remembered as the one in use. A path that names no
    // material is logged and treated as none.
    void Init(const SkyParameters& parameters);
    // Nothing for no material; otherwise a copy goes on the camera and is remembered.
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);

    const std::shared_ptr<Engine::Material>& Material() const { return _material; }

    std::string TypeName() const override { return "SkyboxHandler"; }

private:
    std::shared_ptr<Engine::Material> _material;
};

} // namespace Rampart::App::Visuals
