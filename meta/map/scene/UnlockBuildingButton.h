#pragma once
// `UnlockBuildingButton`: a building's purchase button on the map: its price with the
// icon of the currency it is paid in, interactable exactly while that currency covers
// the price, and the building's purchase as its click.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class SceneObject;
class Text;
} // namespace Engine
namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class Currency;
}

namespace Corvane::Rampart::Core::ProgressionMap {

class UnlockBuildingButton final : public Engine::Behaviour {
public:
    using Currency = Meta::Economic::Currencies::Currency;

    // Set in the editor.
    Engine::Ref<Engine::SceneObject> _moneyIcon;
    Engine::Ref<Engine::SceneObject> _starsIcon;
    Engine::Ref<Engine::SceneObject> _gemsIcon;
    Engine::Ref<Engine::Text> _costField;
    Engine::Ref<Engine::Button> _button;

    // Stores the three and redraws; from then on the button follows that currency's
    // count, so it turns on and off as the player earns and spends.
    void SetCost(std::shared_ptr<Currency> currency, int cost, std::function<void()> onClicked);
    void UpdateView();
    void OnClicked();

    int Cost() const { return _cost; }

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "UnlockBuildingButton"; }

private:
    std::shared_ptr<Currency> _currency;
    int _cost = 0;
    std::function<void()> _onClicked;
    int _countChanged = 0;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
