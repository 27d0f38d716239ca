/*
 * Hands the manager a callback that gives each gain its starting point and text; the payment and
 * the returned amounts are the manager's own.
 */
#include "meta/map/scene/CollectedCurrencyClaim.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "meta/map/MapProgressionManager.h"

namespace Corvane::Rampart::Core::ProgressionMap {

std::vector<CurrencyContainer> ClaimCollectedCurrency(MapProgressionManager& manager, int multiplier,
                                                      const ClaimSources& sources) {
    // `sources` is captured by reference and the claim button passes a temporary, so the callback
    // must not be kept beyond this call.
    return manager.ResetCollectedCurrency(
        multiplier, [&sources](Meta::Economic::Currencies::CurrencyGainParticleData& gain) {
            // Mixing the members with an empty `Ref` makes the result a temporary copy, which
            // `from` keeps alive until the callback ends.
            const Engine::Ref<Engine::Text>& from = gain.CurrencyType == CurrencyType::Money ? sources.Money
                                                    : gain.CurrencyType == CurrencyType::Gems
                                                        ? sources.Gems
                                                        : Engine::Ref<Engine::Text>{};
            gain.IsWorldPosition = false;
            if (Engine::Text* text = from.Get()) {
                gain.AmountFieldText = from;
                gain.StartParticlePosition = text->GetSceneObject().GetTransform().Position();
            }
        });
}

} // namespace Corvane::Rampart::Core::ProgressionMap
