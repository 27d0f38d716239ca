/*
 * On each press of the primary button, logs the object under the pointer and records whether the
 * interface lies there.
 */
#include "battle/constructor/ModuleSelectorHandler.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/UiPointerEvents.h"

namespace Corvane::Rampart::Core::Constructor {

void ModuleSelectorHandler::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    if (const Engine::Camera* camera = _camera.Get()) {
        const Engine::Vector2 pointer = Engine::Input::MousePosition();
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Vector3(pointer.x, pointer.y, 0.0f)),
                                     hit, Engine::Physics::Infinity, _layerMask)) {
            Engine::Log::Info("Hit: {0}", hit.Transform->GetSceneObject().Name());
        }
    }
    // Set after the ray, hit or not, so the flag describes the last press and keeps that value
    // until the next one. An interface element under the pointer does not keep the ray from being
    // cast or logged.
    isUIOverride = Engine::UiPointerEvents::IsPointerOverUi();
}

} // namespace Corvane::Rampart::Core::Constructor
