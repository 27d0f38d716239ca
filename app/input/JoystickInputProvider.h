#pragma once
// `JoystickInputProvider`: while the template game is started and the pointer held,
// `Value` is the unit direction of the on-screen stick (scaled per axis by
// `_directions`, reversed by a negative sensitivity), or (0, 0) when the stick is at rest.

#include "app/input/InputProviderBase.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class OnScreenJoystick;
}

namespace Rampart::App::Input {

class JoystickInputProvider : public InputProviderBase<Engine::Vector2> {
public:
    // Set in the editor.
    Engine::Ref<Engine::OnScreenJoystick> _joystick;
    // Per-axis multipliers of the stick's direction.
    Engine::Vector2 _directions{1.0f, 1.0f};

    void OnPonterDown() override;
    void UpdateValue() override;
    // The stick's direction times `_directions`, z = 0; zero while no stick is set.
    Engine::Vector3 GetDirection() const;

    void Update() override;

    std::string TypeName() const override { return "JoystickInputProvider"; }
};

} // namespace Rampart::App::Input
