#pragma once
// `ModuleInputHandler`: sits on every tower module and tells a tap on the module from
// a press held long enough to drag it. A press that starts over any interface element
// is ignored whole. A press held strictly longer than `_holdTimeThreshold` asks the
// drag object to start, once per press; a release before that is a tap, which raises
// the click event with the module when clicks are allowed. A locked module (`Active`
// false) neither drags nor raises clicks.
//
// The engine's collider pointer events (ColliderPointerEvents.h) drive it, so the
// module's object needs a collider that the main camera's ray can hit.

#include "engine/input/IColliderPointerHandler.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Rampart::Battle::Tower {
class TowerPart;
class TowerPartGameEvent;
} // namespace Rampart::Battle::Tower

namespace Rampart::Combat::Drag {
class DragObject;
}

namespace Rampart::App::Input {

class ModuleInputHandler : public Engine::Behaviour, public Engine::IColliderPointerHandler {
public:
    // Set in the builder.
    float _holdTimeThreshold = 0.0f;
    Engine::Ref<Combat::Drag::DragObject> _dragObject;
    std::shared_ptr<Battle::Tower::TowerPartGameEvent> _towerPartClickEvent;
    bool _canClicked = false;

    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    // Whether an interface element lies under the pointer.
    bool IsPointerOverUIObject() const;
    void OnClicked();
    void OnBeginDrag();

    void OnColliderPointerDown() override;
    void OnColliderPointerHeld() override;
    void OnColliderPointerUp() override;

    void Awake() override;

    std::string TypeName() const override { return "ModuleInputHandler"; }

private:
    Engine::Ref<Battle::Tower::TowerPart> _towerPart;
    float _holdingTime = 0.0f;
    bool _isHold = false;
    bool _isPointerDown = false;
    bool _active = true;
};

} // namespace Rampart::App::Input
