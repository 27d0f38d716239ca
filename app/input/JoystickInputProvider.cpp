/*
 * Samples the on-screen stick while the base class sees the primary pointer held, and stores the
 * result as a unit vector. A press only sets the flag; the base then takes the first sample in
 * that same frame.
 */
#include "app/input/JoystickInputProvider.h"

#include "app/input/InputConfig.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"

namespace Rampart::App::Input {
namespace {

// Shorter directions count as none: their unit direction would be noise.
constexpr float MinimumLength = 0.00001f;

} // namespace

void JoystickInputProvider::Update() {
    FollowPrimaryPointer();
}

void JoystickInputProvider::OnPonterDown() {
    IsPointerDown = true;
}

void JoystickInputProvider::UpdateValue() {
    Engine::Vector3 direction = GetDirection() * InputConfig::Instance().Sensetivity;
    // Dividing by the length cancels the size of the sensitivity. With _directions (1, 1), stick
    // (0.3, 0.4) and sensitivity 2 give (0.6, 0.8), the same as sensitivity 1.
    float length = direction.Magnitude();
    Value = length > MinimumLength ? Engine::Vector2{direction.x / length, direction.y / length}
                                   : Engine::Vector2::Zero();
}

Engine::Vector3 JoystickInputProvider::GetDirection() const {
    const Engine::OnScreenJoystick* joystick = _joystick.Get();
    if (joystick == nullptr) {
        return Engine::Vector3::Zero();
    }
    Engine::Vector2 stick = joystick->Direction();
    return {stick.x * _directions.x, stick.y * _directions.y, 0.0f};
}

} // namespace Rampart::App::Input
