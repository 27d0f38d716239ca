#pragma once
// `PopupBackground`: the dark full-screen backdrop under each popup, which blocks the
// screen below it. Its button closes the popup on a tap when the opener allows it. The
// screen raises `OnOpen` when it makes the backdrop and `OnClose` on a normal close;
// what they do is the backdrop template's (ours fades in, and goes at once on close): the screen
// itself destroys a backdrop only on a fast close, or when its popup died unclosed.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Rampart::UI::Popups {

class PopupBackground final : public Engine::Behaviour {
public:
    struct CallbackEvents {
        Engine::UiEvent<> OnOpen;
        Engine::UiEvent<> OnClose;
    };

    // Set in the editor.
    Engine::Ref<Engine::Button> Button;
    CallbackEvents Callbacks;

    void OnOpen() { Callbacks.OnOpen.Invoke(); }
    void OnClose() { Callbacks.OnClose.Invoke(); }

    // The group on this object, looked up on first use; null without one.
    Engine::CanvasGroup* CanvasGroup();

    std::string TypeName() const override { return "PopupBackground"; }

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Rampart::UI::Popups
