#pragma once
// `SwipeInputProvider`: while the pointer is held, `Value` follows how far the pointer
// moved up or down since the previous frame, measured as the height change of points
// 5 units along the camera's rays and clamped twice: to ±1 before scaling, to
// ±`_maxValue` after.

#include "app/input/InputProviderBase.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Ray.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Rampart::App::Input {

class SwipeInputProvider : public InputProviderBase<float> {
public:
    // Set in the editor: the camera that casts the rays.
    Engine::Ref<Engine::Camera> _camera;
    float _maxValue = 30.0f;

    void OnPonterDown() override;
    void UpdateValue() override;
    // The screen's centre column at the pointer's height.
    Engine::Vector3 GetInputPosition() const;

    void Update() override;

    std::string TypeName() const override { return "SwipeInputProvider"; }

private:
    // The camera, or null after one report that it is missing.
    Engine::Camera* RequireCamera();

    Engine::Ray _startRay;
    bool _reportedMissingCamera = false;
};

} // namespace Rampart::App::Input
