#pragma once
// `TestRaycast`: a tuning aid that casts a physics ray from the main camera through the
// pointer every frame and puts a user-interface marker where the hit shows on screen,
// logging "WP: {0} SP: {1}" (world point, screen point).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Rampart::App::CameraRig {

class TestRaycast : public Engine::Behaviour {
public:
    // Set in the builder.
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Canvas> _canvas;

    void Update() override;

    std::string TypeName() const override { return "TestRaycast"; }

private:
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Rampart::App::CameraRig
