#pragma once
// `CurrencyGenerator`: the map scene's income timer. While the map is open it asks the
// progression-map manager to credit the income every CollectCurrencyPeriod seconds of
// game time; the timer only paces the calculations, the amount always comes from the
// wall clock (MapProgressionManager::CalculateEarnedCurrency). Main thread only.

#include "core/timers/Timer.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <optional>
#include <string>

namespace Corvane::Rampart::Core::ProgressionMap {

class MapProgressionManager;

class CurrencyGenerator final : public Engine::Behaviour {
public:
    // Takes the game context's map manager; without one (logged) nothing is credited.
    void Init();
    // Takes `manager`, makes the timer of its period and credits what is due now.
    void Init(MapProgressionManager& manager);

    // 1 − remaining ÷ period of the running timer; 0 without one.
    float GeneratingProgress() const;

    // Each frame: the timer runs on game time; when it ends, a calculation and a restart.
    void Update() override;

    std::string TypeName() const override { return "CurrencyGenerator"; }

private:
    Engine::Ref<MapProgressionManager> _manager;
    std::optional<::Rampart::Core::Timers::Timer> _timer;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
