#pragma once
// `TypedGameEvent<T>`: the event asset of the game's own payload types (a level, a level
// stage, a tower module, a rewarded-advertisement request). Listener components bind to
// it as to any `GameEventBase<T>`; code that is not a component hears it through
// handlers instead (`AddListener`, `RemoveListener`), so it needs no listener object.
//
// The handlers run together, in the order added, at one place in the listener set (the
// set itself keeps no defined order). Among themselves they follow Engine::UiEvent's
// rules for changes during a raise: one added by a raise is first called by the next,
// one removed is not called after its removal. `ListenerCount` counts the handlers as
// one listener while any is added; `HandlerCount` counts them one by one.

#include "core/scriptable/GameEventBase.h"
#include "core/scriptable/IGameEventListener.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <utility>

namespace Rampart::Core::Scriptable {

template <class T>
class TypedGameEvent : public GameEventBase<T> {
public:
    using Handler = std::function<void(T)>;

    // The id removes the handler; an empty handler is refused (a broken contract, id 0).
    Engine::UiListenerId AddListener(Handler handler) {
        const Engine::UiListenerId id = _handlers.AddListener(std::move(handler));
        if (id != 0) {
            this->RegisterListener(_relay);
        }
        return id;
    }

    // An unknown id (or 0) is ignored.
    void RemoveListener(Engine::UiListenerId id) {
        _handlers.RemoveListener(id);
        if (_handlers.ListenerCount() == 0) {
            this->UnregisterListener(_relay);
        }
    }

    int HandlerCount() const { return _handlers.ListenerCount(); }

protected:
    TypedGameEvent() = default;

private:
    // Stands for all handlers in the listener set; a member, so it lives as long as the
    // asset and the set never holds a dangling address for it.
    class Relay final : public IGameEventListener<T> {
    public:
        explicit Relay(Engine::UiEvent<T>& handlers) : _handlers(handlers) {}
        void OnEventInvoked(T item) override { _handlers.Invoke(item); }

    private:
        Engine::UiEvent<T>& _handlers;
    };

    Engine::UiEvent<T> _handlers;
    Relay _relay{_handlers};
};

} // namespace Rampart::Core::Scriptable
