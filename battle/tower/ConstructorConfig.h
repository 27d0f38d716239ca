#pragma once
// `ConstructorConfig`: the build mode's configuration asset, "Configs/ConstructorConfig":
// the build grid, its extra zones, the look of modules that do not hold, the price floor
// of restoring the tower after a fight, where a new tower's core stands, the tower the
// opening cut scene shows, and the
// catalogue: the core's entry and the shop's list of the other kinds. Read once and
// kept for the run; the entries it names are shared assets (BlockConfig.h) whose
// run-time state may change even though the configuration itself does not.

#include "battle/constructor/BlockSavingData.h"
#include "battle/constructor/ConstructorShopConfig.h"
#include "battle/constructor/GridSettings.h"
#include "battle/constructor/GridTilesUnlockerSettings.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockType.h"
#include "core/config/AssetReference.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"
#include "engine/math/Vector2Int.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::Battle::Tower {

class ConstructorConfig : public Core::Config::ObjectConfig<ConstructorConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Battle::Tower::ConstructorConfig";

    // The module context menu offers upgrades.
    bool UpgradeFromContextMenu = true;
    Constructor::GridSettings GridSettings;
    Constructor::GridTilesUnlockerSettings GridUnlockerSettings;
    // The material of modules that are cut off or stand where their rule forbids.
    std::string UnconnectedBlockMaterial;
    // The least a restoration of modules lost in a fight costs.
    int MinCostOfRestoringBlocks = 0;
    // The tile of the core module in a new tower.
    Engine::Vector2Int CoreBlockPos{3, 0};
    // The modules the opening cut scene's tower has beside the core: built without
    // charge for the show and never saved.
    std::vector<Corvane::Rampart::Core::Constructor::BlockSavingData> OpeningTower;
    Constructor::ConstructorShopConfig::BlockConfigReference CoreBlockConfig;
    Constructor::ConstructorShopConfig ShopConfig;

    // The core's entry when its kind is `type`; otherwise the first shop entry of that
    // kind in shop order; null when no entry has it.
    BlockConfig* GetBlockConfig(BlockType type) const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("UpgradeFromContextMenu", &ConstructorConfig::UpgradeFromContextMenu),
            Engine::Field("GridSettings", &ConstructorConfig::GridSettings),
            Engine::Field("GridUnlockerSettings", &ConstructorConfig::GridUnlockerSettings),
            Engine::Field("UnconnectedBlockMaterial", &ConstructorConfig::UnconnectedBlockMaterial),
            Engine::Field("MinCostOfRestoringBlocks", &ConstructorConfig::MinCostOfRestoringBlocks),
            Engine::Field("CoreBlockPos", &ConstructorConfig::CoreBlockPos),
            Engine::Field("OpeningTower", &ConstructorConfig::OpeningTower),
            Engine::Field("CoreBlockConfig", &ConstructorConfig::CoreBlockConfig),
            Engine::Field("ShopConfig", &ConstructorConfig::ShopConfig));
    }
};

} // namespace Rampart::Battle::Tower
