#pragma once
// `RewardPresentor`: a currency reward as its amount ("x{0}") beside the currency's shop
// icon; any other reward, or none, leaves the view as it is.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine
namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class IReward;
}

namespace Rampart::UI::Economic {

class RewardPresentor : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Image> _currencyIcon;
    std::string _countTextFormat = "x{0}";

    // The amount is what taking the reward adds: its bundle's Count.
    void UpdateView(const Corvane::Rampart::Core::Meta::Economic::Currencies::IReward* reward);

    std::string TypeName() const override { return "RewardPresentor"; }
};

} // namespace Rampart::UI::Economic
