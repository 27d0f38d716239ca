#pragma once
// What a display test of the booted game reads off its screen: whether the loading screen
// or the map is up, and where an element of a screen-space canvas stands in the picture
// (540x960), so that a tap can be put on it.

#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingScreen.h"
#include "app/loading/SceneExtensions.h"
#include "app/startup/ProjectContext.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace RampartTests {

inline bool Loading() {
    auto* context = Rampart::App::Startup::ProjectContext::Instance();
    return context == nullptr || context->LoadingScreen->IsRunning();
}

inline bool MapOpen() {
    return Rampart::App::Loading::SceneExtensions::IsSceneLoaded(
        Rampart::App::Levels::LevelsConfig::Instance().MapScene);
}

// The centre of an element of a screen-space canvas, in picture pixels.
inline Engine::Vector2 Centre(const Engine::Component& element) {
    Engine::Vector3 corners[4];
    element.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// The element's rect lies inside the picture.
inline bool OnPicture(const Engine::Component& element) {
    Engine::Vector3 corners[4];
    element.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    return corners[0].x >= 0.0f && corners[0].y >= 0.0f && corners[2].x <= 540.0f && corners[2].y <= 960.0f;
}

} // namespace RampartTests
