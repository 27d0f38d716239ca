#pragma once
// A level of the game's own scene in its build stage, with the game screen and the
// context menu's popups in its catalogue, the money at a test's amount and a scripted
// publisher for the rewarded advertisements; short ways to the level's context menu,
// its shop, a module's tap and the tower as it is on file.

#include "app/input/ModuleInputHandler.h"
#include "app/saving/SaveSystem.h"
#include "battle/constructor/ConstructorSavingData.h"
#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyConfig.h"
#include "tests/battle/level/LevelTestSupport.h"
#include "tests/ui/popups/ScreenWithAdsSupport.h"
#include "ui/contextmenu/ContextMenuTemplates.h"
#include "ui/contextmenu/ModuleContextMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RampartTests {

class ContextMenuFixture : public LevelFixture, protected ScreenWithAds {
protected:
    using BlockType = Rampart::Battle::Tower::BlockType;
    using Part = Rampart::Battle::Tower::TowerPart;
    using Menu = Rampart::UI::ContextMenu::ModuleContextMenu;
    using SavedBlocks = std::vector<Corvane::Rampart::Core::Constructor::BlockSavingData>;

    ContextMenuFixture() : ScreenWithAds({"SellModulesPopup", "DuplicateModulePopup"}) {
        Rampart::UI::ContextMenu::RegisterContextMenuTemplates();

        StartGame(1);
        level = &Open();
        EXPECT_EQ(level->CurrentStage(), LevelStage::Constructor);
        menu = level->GetSceneObject().GetComponentInChildren<Menu>();
        EXPECT_NE(menu, nullptr) << "the level scene has no context menu";
        Money().SetCount(1000);
    }
    ~ContextMenuFixture() override {
        for (auto& [config, presets] : _shippedPresets) {
            config->Presets = presets;
            config->ConstructorSettings.MaxLevel = config->MaxLevel();
        }
    }

    static Corvane::Rampart::Core::Meta::Economic::Currencies::Currency& Money() {
        return *Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig::Instance().Global();
    }
    static Rampart::Battle::Tower::BlockConfig& Entry(BlockType type) {
        return *Rampart::Battle::Tower::ConstructorConfig::Instance().GetBlockConfig(type);
    }
    // Gives the kind at least `levels` levels for this test (its shipped presets, then
    // its last one again), before its modules are made.
    void SetLevels(BlockType type, int levels) {
        Rampart::Battle::Tower::BlockConfig& entry = Entry(type);
        const auto shipped = std::find_if(_shippedPresets.begin(), _shippedPresets.end(),
                                          [&entry](const auto& kept) { return kept.first == &entry; });
        if (shipped == _shippedPresets.end()) {
            _shippedPresets.emplace_back(&entry, entry.Presets);
        } else {
            entry.Presets = shipped->second;
        }
        while (entry.MaxLevel() < levels) {
            entry.Presets.push_back(entry.Presets.back());
        }
    }

    Corvane::Rampart::Core::Constructor::TowerConstructor& Constructor() const {
        return *level->_towerConstructor;
    }
    Corvane::Rampart::Core::Constructor::ConstructorShopController& Shop() const {
        return *Constructor()._shopController;
    }

    // A module of `type` at `level` on (x, y) of the tower.
    Part& Stand(BlockType type, int x, int y, int levelOfModule = 1) {
        Part& part = Place(*level, type, x, y);
        if (levelOfModule != 1) {
            part.Constructor()->SetLevel(levelOfModule);
        }
        return part;
    }
    // The module's own tap, as its input raises it.
    static void Tap(Part& part) { part._moduleInputHandler->OnClicked(); }

    // The tower as the record on file lists it.
    static SavedBlocks OnFile() {
        using Corvane::Rampart::Core::Constructor::ConstructorSavingData;
        return ConstructorSavingData::Read(
                   Rampart::App::Saving::SaveSystem::Load(ConstructorSavingData::SaveKey, std::string{}))
            .SavedActualTower;
    }
    static std::optional<int> LevelOnFile(BlockType type) {
        for (const auto& entry : OnFile()) {
            if (entry.BlockType == type) {
                return entry.Level;
            }
        }
        return std::nullopt;
    }

    Level* level = nullptr;
    Menu* menu = nullptr;

private:
    std::vector<std::pair<Rampart::Battle::Tower::BlockConfig*,
                          std::vector<std::shared_ptr<Rampart::Battle::Tower::BlockPreset>>>>
        _shippedPresets;
};

} // namespace RampartTests
