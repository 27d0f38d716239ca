#pragma once
// `BuildingInfo`: the income label of a bought building that yields currency: its
// amount per minute with the icon of that currency.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Corvane::Rampart::Core::ProgressionMap {

class CurrencyReward;

class BuildingInfo final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::SceneObject> _moneyIcon;
    Engine::Ref<Engine::SceneObject> _starsIcon;
    Engine::Ref<Engine::SceneObject> _gemsIcon;
    Engine::Ref<Engine::Text> _costField;

    // The reward shown; it belongs to the map settings, which live for the run. Null
    // shows nothing new.
    void Init(const CurrencyReward* reward);
    void UpdateView();

    std::string TypeName() const override { return "BuildingInfo"; }

private:
    const CurrencyReward* _currencyReward = nullptr;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
