/*
 * Derives one depth from the main camera's x position at start and unprojects two opposite screen
 * corners at that depth to place the markers.
 */
#include "core/screen/TestScreenPoint.h"

#include "engine/camera/Camera.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Screen.h"

namespace Rampart::Core::Screen {

void TestScreenPoint::Start() {
    const Engine::Camera* cam = Engine::Camera::Main();
    if (cam == nullptr) {
        Engine::ContractFailed("TestScreenPoint on '{}': there is no main camera", GetSceneObject().Name());
        return;
    }
    // The markers are meant for a camera looking along the world x axis.
    float depth = -cam->GetTransform().Position().x;
    // A camera at x = -10 gives depth 10, which reaches the plane x = 0 when it looks straight
    // along positive x.
    if (Engine::Transform* max = MaxBounds.Get()) {
        max->SetPosition(cam->ScreenToWorldPoint({static_cast<float>(Engine::Screen::Width()),
                                                  static_cast<float>(Engine::Screen::Height()), depth}));
    }
    if (Engine::Transform* min = MinBounds.Get()) {
        min->SetPosition(cam->ScreenToWorldPoint({0.0f, 0.0f, depth}));
    }
}

} // namespace Rampart::Core::Screen
