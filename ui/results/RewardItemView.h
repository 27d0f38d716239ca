#pragma once
// `RewardItemView`: one row of a reward summary, standing for one source of a fight's
// reward (`RewardOwner`): it shows or hides itself (and its dependent object) and
// writes "+ N" into its text fields. The money row also shows what an advertisement
// would make of it in its second field.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "meta/currency/CompositeCurrencyData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Rampart::UI::Results {

class RewardItemView final : public Engine::Behaviour {
public:
    using RewardOwnerType = Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;

    // Set in the editor.
    RewardOwnerType RewardOwner = RewardOwnerType::Money;
    std::vector<Engine::Ref<Engine::Text>> RewardCount;
    // Shown and hidden with the view; may be empty.
    Engine::Ref<Engine::SceneObject> DependentObject;

    // "+ {0}" with `amount`.
    static std::string Format(long long amount);

    void SetState(bool state);
    // Writes `text` into every field.
    void SetText(std::string_view text);
    // "+ amount" into the first field and, when there is a second, "+ amount × multiplier"
    // there: what the advertised claim would make of this row.
    void SetText3D(int amount, int multiplier);

    std::string TypeName() const override { return "RewardItemView"; }
};

} // namespace Rampart::UI::Results
