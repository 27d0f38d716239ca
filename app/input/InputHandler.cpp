/*
 * Gives the scene one view of a pointer provider: position, movement and pressed state are read
 * from it at each call, while its state changes are passed on through a subscription made in
 * Awake. OnDestroy undoes that subscription and gives up the instance slot.
 */
#include "app/input/InputHandler.h"

#include "app/input/PointerInputProvider.h"
#include "engine/log/Contract.h"

namespace Rampart::App::Input {

void InputHandler::Awake() {
    // Published before the provider check, so a handler without a provider can still be found and
    // answers with zeros.
    s_instance = Engine::Ref<InputHandler>(this);
    PointerInputProvider* provider = _pointerInputProvider.Get();
    if (provider == nullptr) {
        Engine::ContractFailed("InputHandler on '{0}': no PointerInputProvider is set in "
                               "_pointerInputProvider; the pointer reads as up",
                               GetSceneObject().Name());
        return;
    }
    _subscribedProvider = _pointerInputProvider;
    _subscription = provider->OnStateChanged.Subscribe([this] { OnPointerStateChanged.Raise(); });
}

void InputHandler::OnDestroy() {
    // The subscribed lambda captures this handler, so it has to be removed before the handler
    // goes. The remembered provider is used because the public field may have been reassigned
    // since Awake.
    if (PointerInputProvider* provider = _subscribedProvider.Get()) {
        provider->OnStateChanged.Unsubscribe(_subscription);
    }
    _subscribedProvider = {};
    // A newer handler may hold the slot by now and must keep it.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

Engine::Vector3 InputHandler::PointerPos() const {
    const PointerInputProvider* provider = _pointerInputProvider.Get();
    if (provider == nullptr) {
        return Engine::Vector3::Zero();
    }
    return {provider->Value.x, provider->Value.y, 0.0f};
}

Engine::Vector3 InputHandler::Delta() const {
    const PointerInputProvider* provider = _pointerInputProvider.Get();
    if (provider == nullptr) {
        return Engine::Vector3::Zero();
    }
    Engine::Vector2 delta = provider->Delta();
    return {delta.x, delta.y, 0.0f};
}

bool InputHandler::IsPointerDown() const {
    const PointerInputProvider* provider = _pointerInputProvider.Get();
    return provider != nullptr && provider->IsPointerDown;
}

} // namespace Rampart::App::Input
