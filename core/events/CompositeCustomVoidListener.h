#pragma once
// `CompositeCustomVoidListener`: one listener for several payload-less keys, each with
// its own builder-wired callback. While enabled it holds one subscription per record,
// made in record order; disabling removes them all.
//
// A handler finds its record by position when it runs, so records that the builder
// adds or removes while the listener is enabled never leave a handler pointing at a
// record that is gone: a handler whose record no longer exists calls nothing, and a
// record added meanwhile is heard from the next enable.

#include "core/events/EventDisposal.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/UiEvent.h"

#include <deque>
#include <string>

namespace Tq::EventManager::Listeners {

class CompositeCustomVoidListener final : public Engine::Behaviour {
public:
    struct EventRecord {
        std::string EventName;
        Engine::UiEvent<> Callback;
    };

    // Set in the builder (`Events.emplace_back()`); a deque, since wired events never move.
    std::deque<EventRecord> Events;

    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "CompositeCustomVoidListener"; }

private:
    void Raise(std::size_t index);

    Tq::EventManager::Events::Dispose::EventDisposal _dispose;
};

} // namespace Tq::EventManager::Listeners
