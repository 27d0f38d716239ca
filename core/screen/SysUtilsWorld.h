#pragma once
// `SysUtilsWorld`: `SysUtils`' conversions that need a camera, between world positions
// and the screen or the ground.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Rampart::Core::Screen {

class SysUtilsWorld final {
public:
    // The world position's screen point relative to the exact screen centre, in the
    // given canvas's units. A canvas whose scale factor is not positive is a broken
    // contract and gives the zero vector.
    static Engine::Vector2 GetWorldPositionOnScreen(const Engine::Canvas& canvas,
                                                    const Engine::Camera& camera, Engine::Vector3 position);

    // Where the main camera's ray through the pointer meets the ground plane y = 0;
    // the zero vector when it does not meet it. No main camera is a broken contract
    // and also gives the zero vector.
    static Engine::Vector3 GetMousePositionInWorld();
    // The same for a given camera and screen point.
    static Engine::Vector3 ScreenPointOnGround(const Engine::Camera& camera, Engine::Vector2 screenPoint);
};

} // namespace Rampart::Core::Screen
