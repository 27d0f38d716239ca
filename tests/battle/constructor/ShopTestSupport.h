#pragma once
// The build stage with its block shop on the shipped catalogue (TowerConstructorFixture),
// with short ways to the shop, the shop's currency, a kind's catalogue entry and a
// module stood on a tile.

#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/ModuleTapPlacer.h"
#include "battle/constructor/ShopModuleSelector.h"
#include "battle/tower/BlockConfig.h"
#include "meta/currency/Currency.h"
#include "tests/battle/constructor/TowerConstructorTestSupport.h"

namespace RampartTests {

class ShopFixture : public TowerConstructorFixture {
protected:
    using Part = Rampart::Battle::Tower::TowerPart;

    Build::ConstructorShopController& Shop() const { return *constructor->_shopController; }
    static Corvane::Rampart::Core::Meta::Economic::Currencies::Currency& Money() {
        return *Config().ShopConfig.Currency;
    }
    static Rampart::Battle::Tower::BlockConfig& Entry(BlockType type) {
        return *Config().GetBlockConfig(type);
    }

    // A module of `type` at `level` with its root on (x, y), joined to the tower.
    Part* Stand(BlockType type, int level, int x, int y) {
        Part* part = constructor->SetBlockInGrid({type, level, {x, y}}, false);
        Tower().UpdateConnectedTowerParts(true);
        return part;
    }
};

} // namespace RampartTests
