#pragma once
// Popups: the modal windows of the game screen. `Popup` is their base: a scene
// component on the popup's root object with a creation hook (`OnAwake`), a start hook
// (`OnStart`) and `Close()`, which closes the popup once: it tells whoever opened it
// (`Closed`) and destroys the popup's object.
//
// So far this folder holds the base alone; the game screen that opens popups from the
// popup catalogue joins it with the interface features. It uses the engine's objects.
// Main thread only.

#include "engine/objects/Behaviour.h"

#include <functional>

namespace Rampart::UI::Popups {

class Popup : public Engine::Behaviour {
public:
    // Set by the opener; called once, by the first Close.
    std::function<void()> Closed;

    void Awake() final { OnAwake(); }
    void Start() final { OnStart(); }

    // The first call closes the popup; later calls do nothing.
    void Close();
    bool IsClosed() const { return _isClosed; }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}

private:
    bool _isClosed = false;
};

} // namespace Rampart::UI::Popups
