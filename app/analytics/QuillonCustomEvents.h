#pragma once
// Bought districts for the publisher SDK: each `AnalyticEvent::DistrictBought` becomes
// an unlock whose content id is the number of bought districts (decimal text), with
// the condition "buy".
//
// The number comes from the progression map through `BoughtDistricts`, set by the
// scene wiring; without it nothing is sent (logged), since the id would be wrong.

#include "core/events/EventDisposal.h"
#include "engine/objects/Behaviour.h"

#include <functional>

namespace Rampart::App::Analytics {

class QuillonCustomEvents final : public Engine::Behaviour {
public:
    // Set by the scene wiring: the number of bought districts of the progression map.
    std::function<int()> BoughtDistricts;

    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "QuillonCustomEvents"; }

private:
    void OnDistrictOpened();

    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Rampart::App::Analytics
