#pragma once
// Popups: every modal window of the game. A popup is a scene object made from a
// template of the popup catalogue (PopupsConfig) and shown over a dark backdrop
// (PopupBackground) that blocks the screen below it; a screen (BaseScreen, with its
// GameScreen and LoaderScreen) opens popups by template type, by template name or, for
// the game screen, by the popup keys of the event bus, always one frame after the
// request, and keeps each open popup paired with its backdrop on a stack.
//
// This folder owns the framework and the popups. It uses the engine's objects,
// templates, routines, animator and UI toolkit, the core's event bus, configuration
// assets and show/hide providers, the sound facade (app/sound), the widgets' look
// (ui/widgets), and the payload types its bus keys carry. Main thread only.
//
// `Popup`: the base of every popup. Its life: created (its `OnAwake` runs) →
// initialised by the opener in the same frame → started on the next frame (its root is
// shown, `Callbacks.Opened` raised when the show ends, `OnStart` at once) → closed, at
// most once, by any of the three closes → hidden → `Callbacks.Closed` → destroyed. The
// popup leaves its screen's stack (with its own backdrop) when the close begins.

#include "core/providers/RootProvider.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <memory>

namespace Rampart::UI::Popups {

class BaseScreen;

class Popup : public Engine::Behaviour {
public:
    struct StateEvents {
        Engine::UiEvent<> Opened;
        Engine::UiEvent<> Closed;
    };

    // Set in the editor: shows and hides the popup's visual root, which the template
    // leaves inactive. May be empty (the popup then opens and closes at once, and
    // logs that it has no root).
    std::unique_ptr<Core::Providers::RootProvider> _root;
    StateEvents Callbacks;
    // The screen that opened it; empty for a popup made outside a screen.
    Engine::Ref<BaseScreen> ParentScreen;

    void Awake() final { OnAwake(); }
    void Start() final;

    // Closes with the hide effect and the click sound.
    void Close();
    // Closes with the hide effect, without sound.
    void CloseMute();
    // Closes at once: the root goes off with no effect, Closed is raised and the object
    // destroyed in this call.
    void FastClose();
    // Whether a close has begun; every close after the first does nothing.
    bool IsClosed() const { return _isClosed; }

protected:
    virtual void OnAwake() = 0;
    virtual void OnStart() = 0;

private:
    // False when a close has begun already; otherwise marks it begun.
    bool BeginClose();
    // The parent screen, or the game screen when the parent is gone (then stored).
    BaseScreen* ResolveScreen();
    void Hide();

    bool _isClosed = false;
};

} // namespace Rampart::UI::Popups
