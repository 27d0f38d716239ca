/*
 * Converts between world space and screen space through a camera, keeping no state between calls.
 * One direction projects a world point to pixels and re-expresses it in canvas units; the other
 * casts a ray through a screen point onto the ground plane. The pointer version only picks the
 * main camera and the input position, then hands over to the general one.
 */
#include "core/screen/SysUtilsWorld.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Contract.h"
#include "engine/math/Plane.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Rampart::Core::Screen {

Engine::Vector2 SysUtilsWorld::GetWorldPositionOnScreen(const Engine::Canvas& canvas,
                                                        const Engine::Camera& camera,
                                                        Engine::Vector3 position) {
    float scale = canvas.ScaleFactor();
    // Written as a negation so that a NaN scale is refused along with zero and negative ones,
    // before the divisions below.
    if (!(scale > 0.0f)) {
        Engine::ContractFailed("SysUtilsWorld::GetWorldPositionOnScreen: the canvas has scale factor {}; it "
                               "must be positive",
                               scale);
        return {};
    }
    // On a 1920 by 1080 screen with scale 2, a projected pixel of (1160, 640) gives (100, 50).
    Engine::Vector3 screen = camera.WorldToScreenPoint(position);
    // Unlike the pointer conversion, the centre here is exact, not in whole pixels.
    return {(screen.x - static_cast<float>(Engine::Screen::Width()) * 0.5f) / scale,
            (screen.y - static_cast<float>(Engine::Screen::Height()) * 0.5f) / scale};
}

Engine::Vector3 SysUtilsWorld::GetMousePositionInWorld() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        Engine::ContractFailed("SysUtilsWorld::GetMousePositionInWorld: there is no main camera");
        return Engine::Vector3::Zero();
    }
    return ScreenPointOnGround(*camera, Engine::Input::MousePosition());
}

Engine::Vector3 SysUtilsWorld::ScreenPointOnGround(const Engine::Camera& camera,
                                                   Engine::Vector2 screenPoint) {
    Engine::Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    Engine::Plane ground(Engine::Vector3::Up(), Engine::Vector3::Zero());
    float enter = 0.0f;
    if (!ground.Raycast(ray, enter)) {
        return Engine::Vector3::Zero();
    }
    return ray.GetPoint(enter);
}

} // namespace Rampart::Core::Screen
