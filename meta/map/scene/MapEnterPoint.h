#pragma once
// The progression map's scene side: the map scene's entry object `MapEnterPoint`, the
// district list `DistrictManager`, each `District` (with its `DistrictUnlockAnimation`)
// and `Building` (with its `UnlockBuildingButton`, `BuildingInfo`,
// `BuildingGainCurrencyEffect` and `UI::BuffWidget`), and the income panel
// `ClaimCollectedCurrencyButton`. Every purchase and amount goes through the model,
// `MapProgressionManager`; the scene derives every state it shows from the model's
// records when it starts and after each purchase, and keeps none of its own.
//
// This folder owns those components. It uses the model and its income timer (meta/map),
// the game context (battle/context), the currency hub and the currencies
// (meta/currency), the buffs' assets (battle/buffs), the event assets (core/scriptable)
// and the engine's objects, routines and UI toolkit. Its looks are built by the map
// scene's builder (ui/map). Main thread only.
//
// `MapEnterPoint`: started by the map-scene loading operation once the map scene has
// loaded. It hides the game's main interface (`_showMainUI` raised with false, and with
// true when the map scene goes), starts the districts, credits the income earned since
// the last calculation, starts the income panel and shows every currency counter.

#include "battle/context/EnterPoint.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Rampart::Core::Scriptable {
class BoolEvent;
}

namespace Corvane::Rampart::Core::ProgressionMap {

class ClaimCollectedCurrencyButton;
class CurrencyGenerator;
class DistrictManager;

class MapEnterPoint final : public EnterPoint {
public:
    // Set in the editor.
    std::shared_ptr<::Rampart::Core::Scriptable::BoolEvent> _showMainUI;
    Engine::Ref<DistrictManager> _districtManager;
    Engine::Ref<ClaimCollectedCurrencyButton> _claimButton;
    Engine::Ref<CurrencyGenerator> _currencyGenerator;

    // The game's one event asset that shows and hides the main interface while the map
    // is open; the head-up display listens to it.
    static const std::shared_ptr<::Rampart::Core::Scriptable::BoolEvent>& ShowMainUIEvent();

    // Stores the flag and starts the map. The map has no cut scene of its own: with the
    // flag it is logged and the map starts as without it.
    void Init(bool isCutScene);
    // See the paragraph above. Without a game context's map manager (logged) the map
    // starts empty.
    void Init() override;

    bool IsCutScene() const { return _isCutScene; }

    void OnDestroy() override;

    std::string TypeName() const override { return "MapEnterPoint"; }

private:
    bool _isCutScene = false;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
