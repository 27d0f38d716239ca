#pragma once
// `GameEventSender<T, TE>`: a component that raises the event asset in its `Event` field
// (a `TE`, payload `T`) when something wired in the builder calls `Send`.
//
// Sending without an asset is a wiring mistake: a broken contract, refused with a
// message, never a crash.

#include "core/scriptable/GameEventBase.h"
#include "core/scriptable/IGameEventSender.h"
#include "engine/log/Contract.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"

#include <memory>
#include <type_traits>

namespace Rampart::Core::Scriptable {

template <class T, class TE>
class GameEventSender : public Engine::Behaviour, public IGameEventSender<T> {
    static_assert(std::is_base_of_v<GameEventBase<T>, TE>, "TE must be an event asset of payload T");

public:
    // Set in the builder.
    std::shared_ptr<TE> Event;

    void Send(T item) override {
        if (Event == nullptr) {
            Engine::ContractFailed("{} on '{}' has no event asset to send: give it one in its Event field",
                                   TypeName(), GetSceneObject().Name());
            return;
        }
        // Held for the raise: a response may replace this sender's asset.
        const std::shared_ptr<TE> event = Event;
        event->Invoke(item);
    }

protected:
    GameEventSender() = default;
};

} // namespace Rampart::Core::Scriptable
