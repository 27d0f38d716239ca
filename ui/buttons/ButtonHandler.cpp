/*
 * Links a command's availability to its button: a state change sets the button's interactability
 * first and then notifies listeners, while click listeners go straight to the button. These paths
 * get the button through one lookup.
 */
#include "ui/buttons/ButtonHandler.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"

#include <utility>

namespace Rampart::UI::Buttons {

Engine::Button* ButtonHandler::Button() {
    // An empty result is not remembered as final, so a button added later is still found on the
    // next call.
    if (!_button) {
        _button = GetSceneObject().GetComponent<Engine::Button>();
    }
    return _button.Get();
}

void ButtonHandler::SetIsActive(bool active) {
    _isActive = active;
    if (_changeInteractable) {
        if (Engine::Button* button = Button()) {
            button->SetInteractable(active);
        }
    }
    if (active) {
        OnActive.Invoke();
    } else {
        OnBlocked.Invoke();
    }
}

void ButtonHandler::ClickAddListener(std::function<void()> action) {
    Engine::Button* button = Button();
    if (button == nullptr) {
        Engine::ContractFailed("ButtonHandler on '{0}' has no button", GetSceneObject().Name());
        return;
    }
    button->OnClick.AddListener(std::move(action));
}

void ButtonHandler::RemoveAllListeners() {
    if (Engine::Button* button = Button()) {
        button->OnClick.RemoveAllListeners();
    }
}

} // namespace Rampart::UI::Buttons
