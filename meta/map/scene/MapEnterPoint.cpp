/*
 * Starts the map scene in a fixed order: main interface hidden, then districts, income timer,
 * income panel and currency counters. A missing map manager stops it after the first step, while a
 * missing scene component skips only what depends on it.
 */
#include "meta/map/scene/MapEnterPoint.h"

#include "battle/context/GameContext.h"
#include "core/scriptable/BoolEvent.h"
#include "engine/log/Log.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/map/CurrencyGenerator.h"
#include "meta/map/MapProgressionManager.h"
#include "meta/map/scene/ClaimCollectedCurrencyButton.h"
#include "meta/map/scene/DistrictManager.h"

namespace Corvane::Rampart::Core::ProgressionMap {

const std::shared_ptr<::Rampart::Core::Scriptable::BoolEvent>& MapEnterPoint::ShowMainUIEvent() {
    // Created on the first call and shared by all later ones, so whoever raises the event and
    // whoever listens hold the same object.
    static const auto event = std::make_shared<::Rampart::Core::Scriptable::BoolEvent>();
    return event;
}

void MapEnterPoint::Init(bool isCutScene) {
    _isCutScene = isCutScene;
    Init();
}

void MapEnterPoint::Init() {
    // Comes before the manager check, so the main interface is hidden even when the map starts
    // empty.
    if (_showMainUI) {
        _showMainUI->Invoke(false);
    }
    if (_isCutScene) {
        Engine::Log::Warning("MapEnterPoint: the map has no cut scene; it opens as it always does");
    }
    Games::GameContext* context = Games::GameContext::Instance();
    MapProgressionManager* manager = context != nullptr ? context->MapProgressionManager.Get() : nullptr;
    if (manager == nullptr) {
        Engine::Log::Error("MapEnterPoint: the game context has no map manager; the map shows nothing");
        return;
    }
    if (DistrictManager* districts = _districtManager.Get()) {
        districts->Init(*manager);
    }
    CurrencyGenerator* generator = _currencyGenerator.Get();
    if (generator != nullptr) {
        // Credits what was earned since the last calculation.
        generator->Init(*manager);
    }
    // The panel needs both objects: with no generator it is not started, and its taps do nothing.
    // It follows the generator's Init so that its first drawing includes the income just credited.
    if (ClaimCollectedCurrencyButton* claim = _claimButton.Get(); claim != nullptr && generator != nullptr) {
        claim->Init(*generator, *manager);
    }
    Meta::Economic::Currencies::CurrenciesManager::ShowAll();
}

void MapEnterPoint::OnDestroy() {
    // Does not depend on how Init ended, so the interface returns even after a start that stopped
    // early.
    if (_showMainUI) {
        _showMainUI->Invoke(true);
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap
