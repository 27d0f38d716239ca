/*
 * Credits the map's income once when a manager is taken and again each time a countdown on game
 * time runs out. Init must come first: until it has supplied a manager and a timer, Update does
 * nothing.
 */
#include "meta/map/CurrencyGenerator.h"

#include "battle/context/GameContext.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "meta/map/MapProgressionManager.h"

namespace Corvane::Rampart::Core::ProgressionMap {

void CurrencyGenerator::Init() {
    Games::GameContext* context = Games::GameContext::Instance();
    MapProgressionManager* manager = context != nullptr ? context->MapProgressionManager.Get() : nullptr;
    // Returning here leaves a manager and timer from an earlier Init in use.
    if (manager == nullptr) {
        Engine::Log::Error("CurrencyGenerator: the game context has no map manager; the map earns nothing");
        return;
    }
    Init(*manager);
}

void CurrencyGenerator::Init(MapProgressionManager& manager) {
    _manager = Engine::Ref<MapProgressionManager>(manager);
    const int period = manager.Settings().CollectCurrencyPeriod;
    // A period the manager refuses gets no timer: it would end every frame.
    _timer.reset();
    if (period >= 1) {
        _timer.emplace(static_cast<float>(period));
    }
    manager.CalculateEarnedCurrency();
}

float CurrencyGenerator::GeneratingProgress() const {
    if (!_timer) {
        return 0.0f;
    }
    // With a period of 60 and 45 seconds left this gives 0.25; Init's minimum period of 1 keeps
    // the divisor above zero.
    return 1.0f - _timer->CurrentTime() / _timer->InitTime();
}

void CurrencyGenerator::Update() {
    MapProgressionManager* manager = _manager.Get();
    if (!_timer || manager == nullptr) {
        return;
    }
    _timer->Update(Engine::Time::DeltaTime());
    // At most one calculation runs per frame, even when a long frame spans several periods.
    if (_timer->IsFinish()) {
        manager->CalculateEarnedCurrency();
        _timer->Reload();
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap
