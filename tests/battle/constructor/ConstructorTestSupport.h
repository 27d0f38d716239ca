#pragma once
// A headless build area for the constructor's tests: the game's own tile template on a
// ConstructorGrid of the given settings, every tile open unless a test says otherwise,
// and blocks made as a tower part makes them (settings of their kind, a shared level
// parameter, a drag object).

#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/ConstructorTileTemplate.h"
#include "combat/drag/DragObject.h"
#include "meta/upgrades/IntUpgradeableParameter.h"
#include "tests/support/EngineFixture.h"

#include <deque>
#include <memory>
#include <string>

namespace RampartTests {

namespace Build = Corvane::Rampart::Core::Constructor;
using BlockType = Rampart::Battle::Tower::BlockType;

// What a test block is made of.
struct BlockTraits {
    BlockType Type = BlockType::Gun;
    Engine::Vector2Int Size{1, 1};
    int Level = 1;
    int MaxLevel = 3;
};

class ConstructorFixture : public EngineFixture {
protected:
    ConstructorFixture() { Build::RegisterConstructorAssets(); }

    // A grid of `columns` × `rows` tiles of 1 × 1 with gaps of 0.1, aligned at its
    // bottom-left corner, every tile open.
    Build::ConstructorGrid& MakeGrid(int columns, int rows, bool allowMerge = true) {
        Rampart::Battle::Constructor::GridSettings settings;
        settings.Size = {columns, rows};
        settings.AllowMerge = allowMerge;
        Engine::SceneObject& object = Engine::SceneObject::Create("Grid");
        auto& made = object.AddComponent<Build::ConstructorGrid>();
        made._tileBlueprint = Engine::Template{std::string(Build::ConstructorTileTemplateName)};
        made.Init(settings);
        for (const Engine::Ref<Build::ConstructorTile>& tile : made.Grid().GetAllTiles()) {
            tile->SetStatus(Build::TileStatus::Open);
        }
        grid = &made;
        return made;
    }

    Build::ConstructorTile& Tile(int x, int y) const { return *grid->GetTile(x, y); }

    // Unlocked: its drag object is active.
    Build::ConstructorBlock& MakeBlock(const std::string& name, BlockTraits traits = {}) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        auto& drag = object.AddComponent<Rampart::Combat::Drag::DragObject>();
        drag.SetActive(true);
        auto& block = object.AddComponent<Build::ConstructorBlock>();
        block._dragObject = Engine::Ref<Rampart::Combat::Drag::DragObject>(drag);
        Build::ConstructorBlock::Settings& settings = settingsStore.emplace_back();
        settings.Type = traits.Type;
        settings.Size = traits.Size;
        settings.MaxLevel = traits.MaxLevel;
        block.Init(settings, std::make_shared<Rampart::Meta::Upgrades::IntUpgradeableParameter>(traits.Level));
        return block;
    }

    // Kept apart from the blocks, as the catalogue keeps them; a deque never moves them.
    std::deque<Build::ConstructorBlock::Settings> settingsStore;
    Build::ConstructorGrid* grid = nullptr;
};

} // namespace RampartTests
