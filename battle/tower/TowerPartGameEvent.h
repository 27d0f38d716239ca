#pragma once
// `TowerPartGameEvent`: the event asset raised with a tower module when it is tapped.
// A builder makes one and hands the same `std::shared_ptr` to the raisers and to the
// listeners. Handlers run in the order added; the changes a handler makes to the list
// during a raise follow Engine::UiEvent. The payload names the module by Ref, so a
// handler that keeps it sees it die.

#include "battle/tower/TowerPart.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <utility>

namespace Rampart::Battle::Tower {

class TowerPartGameEvent final {
public:
    using Handler = std::function<void(Engine::Ref<TowerPart>)>;

    TowerPartGameEvent() = default;
    TowerPartGameEvent(const TowerPartGameEvent&) = delete;
    TowerPartGameEvent& operator=(const TowerPartGameEvent&) = delete;

    // The id removes the handler; an empty handler is refused (a broken contract, id 0).
    Engine::UiListenerId AddListener(Handler handler) { return _event.AddListener(std::move(handler)); }
    void RemoveListener(Engine::UiListenerId id) { _event.RemoveListener(id); }
    int ListenerCount() const { return _event.ListenerCount(); }

    void Raise(Engine::Ref<TowerPart> part) { _event.Invoke(part); }

private:
    Engine::UiEvent<Engine::Ref<TowerPart>> _event;
};

} // namespace Rampart::Battle::Tower
