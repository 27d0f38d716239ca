/*
 * Finds the catalogue entry of a module kind by trying the core's entry first and then the shop's
 * list in order, passing over references that resolve to nothing.
 */
#include "battle/tower/ConstructorConfig.h"

namespace Rampart::Battle::Tower {

BlockConfig* ConstructorConfig::GetBlockConfig(BlockType type) const {
    if (BlockConfig* core = CoreBlockConfig.Get();
        core != nullptr && core->ConstructorSettings.Type == type) {
        return core;
    }
    for (const Constructor::ConstructorShopConfig::BlockConfigReference& entry : ShopConfig.BlockConfigs) {
        if (BlockConfig* config = entry.Get();
            config != nullptr && config->ConstructorSettings.Type == type) {
            return config;
        }
    }
    return nullptr;
}

} // namespace Rampart::Battle::Tower
