#pragma once
// `EventDisposal`: the subscriptions of one owner, released together.
//
// A component keeps one as a member and pairs its subscriptions with their release:
//
//     void OnEnable() override {
//         EventManager::Add(MainEnumEvent::Win, [this] { Celebrate(); }).AddTo(_disposal);
//     }
//     void OnDisable() override { _disposal.Dispose(); }
//
// (or subscribes when created and disposes when destroyed). The disposal also disposes
// itself when it is destroyed, so a handler never outlives the component it captured,
// even where the release was forgotten; it is neither copied nor moved, since two
// holders would release each other's subscriptions. Main thread only. Uses the
// subscription handles.

#include "core/events/DisposeContainer.h"

#include <cstddef>
#include <vector>

namespace Tq::EventManager::Events::Dispose {

using Container::DisposeContainer;

class EventDisposal {
public:
    EventDisposal() = default;
    ~EventDisposal() { Dispose(); }
    EventDisposal(const EventDisposal&) = delete;
    EventDisposal& operator=(const EventDisposal&) = delete;

    void Add(DisposeContainer container) { _disposeActions.push_back(container); }

    // Takes the first handle, forgets it and invokes it, until none is left; a handle
    // added meanwhile is disposed in the same call. The disposal can be filled again.
    void Dispose();

    std::size_t Count() const { return _disposeActions.size(); }

private:
    std::vector<DisposeContainer> _disposeActions;
};

class EventDisposalExtension {
public:
    EventDisposalExtension() = delete;

    // Adds `container` to `disposal` and returns the same handle.
    static DisposeContainer AddTo(DisposeContainer container, EventDisposal& disposal) {
        disposal.Add(container);
        return container;
    }
};

} // namespace Tq::EventManager::Events::Dispose
