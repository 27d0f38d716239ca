#pragma once
// `ClaimCollectedCurrencyButton`: the map's income panel and its claim: the collected
// money and gems against their caps, the time to the next credit as a filling bar, and
// a tap that flies what is collected into the counters. Always tappable; a claim of
// nothing flies nothing.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Rampart::Core::ProgressionMap {

class CurrencyGenerator;
class MapProgressionManager;

class ClaimCollectedCurrencyButton final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _collectedMoney;
    Engine::Ref<Engine::Text> _collectedGems;
    Engine::Ref<Engine::Text> _maxCollectedMoney;
    Engine::Ref<Engine::Text> _maxCollectedGems;
    Engine::Ref<Engine::Image> _generatingProgress;
    Engine::Ref<Engine::Button> _button;

    // Follows `generator`'s timer and the manager's collected income and caps.
    void Init(CurrencyGenerator& generator, MapProgressionManager& manager);

    void UpdateCollectedView();
    void UpdateMaxView();
    void UpdateView();
    void OnClicked();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "ClaimCollectedCurrencyButton"; }

private:
    void Unsubscribe();

    Engine::Ref<CurrencyGenerator> _currencyGenerator;
    Engine::Ref<MapProgressionManager> _manager;
    int _collectedChanged = 0;
    int _maxChanged = 0;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
