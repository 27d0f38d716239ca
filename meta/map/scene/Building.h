#pragma once
// `Building`: one building of a district on the map. Its look follows its record in the
// progression-map manager: hidden while its district is not bought, broken with its
// purchase button and price once the district is, whole with what it yields once bought
// (an income label, or the buff it gives). The map's income credits play its gain
// effect. It keeps no state of its own beyond what it shows.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "meta/currency/CurrencyType.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::ProgressionMap {

class BuildingGainCurrencyEffect;
class BuildingInfo;
class IBuildingReward;
class MapProgressionManager;
class UnlockBuildingButton;
struct BuildingData;
namespace UI {
class BuffWidget;
}

enum class BuildingState : int {
    DestroyedAndBlocked = 0,
    DestroyedAndCanRepair = 1,
    Retrieved = 2,
};

class Building final : public Engine::Behaviour {
public:
    using State = BuildingState;

    // Set in the editor.
    Meta::Economic::Currencies::CurrencyType _purchaseCurrency =
        Meta::Economic::Currencies::CurrencyType::Money;
    Engine::Ref<Engine::SceneObject> _hiddenVisual;
    Engine::Ref<Engine::SceneObject> _normalVisual;
    Engine::Ref<Engine::SceneObject> _brokenVisual;
    Engine::Ref<Engine::SceneObject> _ui;
    Engine::Ref<UnlockBuildingButton> _unlockBuildingButton;
    Engine::Ref<BuildingGainCurrencyEffect> _gainEffect;
    Engine::Ref<UI::BuffWidget> _buffWidget;
    Engine::Ref<BuildingInfo> _buildingInfo;

    // Its record is building `slot` of district `district` in `manager`; follows the
    // manager's income credits of it, then shows its state.
    void Init(int district, int slot, MapProgressionManager& manager);

    // Its record; null before Init or once the manager is gone.
    const BuildingData* Data() const;
    State CurrentState() const { return _currentState; }
    // The reward preset of its number; null without one (not bought, no presets).
    const IBuildingReward* BuildingReward() const { return _buildingReward; }

    // Retrieved when bought, else DestroyedAndCanRepair; then the view.
    void CheckState();
    void SetState(State state);
    void UpdateView();
    // The purchase button's click: a purchase the manager accepts shows the building
    // bought; a refused one changes nothing.
    void BuyBuilding();
    void ShowCollectedAmount(Meta::Economic::Currencies::CurrencyType type, int amount);
    // Switches its interface, except while it is hidden.
    void ShowUI(bool show);

    void OnDestroy() override;

    std::string TypeName() const override { return "Building"; }

private:
    void ShowReward();
    void Unsubscribe();

    Engine::Ref<MapProgressionManager> _manager;
    int _district = -1;
    int _slot = -1;
    int _generated = 0;
    State _currentState = State::DestroyedAndBlocked;
    const IBuildingReward* _buildingReward = nullptr;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
