#pragma once
// `InputHandler`: the game scene's one way to the pointer provider: its position and
// movement as 3D vectors (z = 0), its pressed state, and `OnPointerStateChanged`,
// raised once at each press and once at each release. `Instance` holds the newest
// handler until it is destroyed.

#include "core/behaviours/Multicast.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::App::Input {

class PointerInputProvider;

class InputHandler : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<PointerInputProvider> _pointerInputProvider;

    static Engine::Ref<InputHandler> Instance() { return s_instance; }

    Core::Behaviours::Multicast<InputHandler> OnPointerStateChanged;

    // (0, 0, 0) while the pointer is up, and while no provider is set.
    Engine::Vector3 PointerPos() const;
    Engine::Vector3 Delta() const;
    bool IsPointerDown() const;

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "InputHandler"; }

private:
    static inline Engine::Ref<InputHandler> s_instance;

    // The provider subscribed to, so that the subscription goes with this handler.
    Engine::Ref<PointerInputProvider> _subscribedProvider;
    int _subscription = 0;
};

} // namespace Rampart::App::Input
