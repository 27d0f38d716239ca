#pragma once
// Widgets: the small interface components that the game's popups, head-up display,
// loot slots and health bars are made of — a tap-or-hold reader (InputActionHandler),
// a blocker for a group of buttons (ButtonsBlocker), a seconds countdown with a radial
// fill (CountdownTimer), a minutes-and-seconds text (TimerView), a scaled health bar
// (Progressbar), the show/hide base through a canvas group (this file) with the
// selection pair built on it (SelectionItem, SelectionContext), a text colour switch
// (TextColorState), tab groups (TabGroup, TabButton, TabGroupElement), two small
// extensions (GraphicExtensions, ScrollbarExtensions) and the game's interface look
// (WidgetLooks). The command-button wrapper they sit beside is ui/buttons.
//
// This folder uses the engine's objects, time and UI toolkit and the core's timers and
// show/hide providers. Main thread only.
//
// `UIBehaviour`: the base of views that show and hide through a canvas group on their
// object (a selectable item, a price view): shown is alpha 1 with pointer hits caught,
// hidden is alpha 0 with hits let through, the object staying active either way.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Engine {
class CanvasGroup;
}

namespace Main::UI::Main {

class UIBehaviour : public Engine::Behaviour {
public:
    // The group on this object, found at creation and looked up again when it went
    // missing; null when the object has none.
    Engine::CanvasGroup* Group();

    // Alpha 1 or 0, pointer hits caught or not; without a group, refused and logged.
    void SetActive(bool isActive);

    void Awake() override;

protected:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Main::UI::Main
