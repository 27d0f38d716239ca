#pragma once
// `Example`: the pattern of a component that owns its event subscriptions; they are
// released when it is destroyed.

#include "core/events/EventDisposal.h"
#include "engine/objects/Behaviour.h"

namespace Rampart::Core::Samples {

class Example final : public Engine::Behaviour {
public:
    Tq::EventManager::Events::Dispose::EventDisposal& Disposal() { return _disposal; }

    void OnDestroy() override { _disposal.Dispose(); }

    std::string TypeName() const override { return "Example"; }

private:
    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Rampart::Core::Samples
