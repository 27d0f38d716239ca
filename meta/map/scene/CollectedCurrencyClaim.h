#pragma once
// The claim of the map's collected income as the player sees it, shared by the map's
// claim button and the offline-earnings popup: every collected currency is paid (times
// the multiplier) and flies into its counter from the text that shows it, counting that
// text down; a currency of which nothing is collected flies nothing.

#include "engine/objects/Ref.h"
#include "meta/map/MapData.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Corvane::Rampart::Core::ProgressionMap {

class MapProgressionManager;

// The texts a claim flies from, by currency; a missing one flies from the screen's
// lower left corner.
struct ClaimSources {
    Engine::Ref<Engine::Text> Money;
    Engine::Ref<Engine::Text> Gems;
};

// The manager's ResetCollectedCurrency(multiplier) dressed with `sources`; what was
// paid, per currency.
std::vector<CurrencyContainer> ClaimCollectedCurrency(MapProgressionManager& manager, int multiplier,
                                                      const ClaimSources& sources);

} // namespace Corvane::Rampart::Core::ProgressionMap
