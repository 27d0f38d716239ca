#pragma once
// Buttons: `ButtonHandler`, the wrapper that the game's command buttons derive from. It
// holds the button, whether the command is available now (`IsActive`, shown by making
// the button interactable or not and by the OnActive / OnBlocked listeners), and adds
// the code's click listeners.
//
// This folder owns the button wrappers. It uses the engine's UI model (Button,
// UiEvent). Main thread only.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
}

namespace Rampart::UI::Buttons {

class ButtonHandler : public Engine::Behaviour {
public:
    // Set by the scene.
    bool _changeInteractable = true;
    Engine::UiEvent<> OnActive;
    Engine::UiEvent<> OnBlocked;
    // Looked up on this object on first use when not set.
    Engine::Ref<Engine::Button> _button;

    // The button, or null when neither set nor on this object.
    Engine::Button* Button();

    bool IsActive() const { return _isActive; }
    // Keeps the state; with `_changeInteractable` the button is interactable exactly
    // when active; then OnActive or OnBlocked.
    void SetIsActive(bool active);

    // Adds a listener to the button's click (refused, logged, without a button).
    void ClickAddListener(std::function<void()> action);
    // Removes every click listener added by code; the scene's stay.
    void RemoveAllListeners();

    std::string TypeName() const override { return "ButtonHandler"; }

private:
    bool _isActive = false;
};

} // namespace Rampart::UI::Buttons
