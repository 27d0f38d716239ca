#pragma once
// The build stage of a level scene as the game builds it (BuildTowerConstructor), on the
// shipped catalogue, grid and zone settings, with the module templates and team looks
// registered, an in-memory save store, a scripted publisher for the zone advertisement
// and a visual service that gives every module the player's first look.

#include "app/ads/AdsManager.h"
#include "app/saving/SaveSystem.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorSavingData.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/GridTilesUnlocker.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/scenes/TowerConstructorBuilder.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartTemplates.h"
#include "core/visuals/IVisualService.h"
#include "core/visuals/TeamMaterials.h"
#include "core/visuals/VisualPreset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "meta/currency/CurrencyAssets.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

namespace Build = Corvane::Rampart::Core::Constructor;
using BlockType = Rampart::Battle::Tower::BlockType;

// The player's first look for every side and level.
class PlayerLooks final : public Rampart::Core::Visuals::IVisualService {
public:
    const Rampart::Core::Visuals::VisualPreset* GetPreset(Rampart::Combat::Damage::Team, int) override {
        return &Preset;
    }
    int GetPresetIndex(Rampart::Combat::Damage::Team) override { return 0; }

    Rampart::Core::Visuals::VisualPreset Preset;
};

class TowerConstructorFixture : public EngineFixture {
protected:
    TowerConstructorFixture() {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Rampart::App::Ads::AdsManager::Reset();
        Build::RegisterConstructorAssets();
        const auto& looks = Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings;
        Rampart::Core::Visuals::RegisterTeamMaterials(looks);
        Rampart::Battle::Tower::RegisterTowerPartTemplates();
        visuals.Preset = looks.PlayerPreset.front();
    }
    // The modules go first, while the catalogue and the store they report to still exist.
    ~TowerConstructorFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Rampart::App::Ads::AdsManager::Reset();
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    static const Rampart::Battle::Tower::ConstructorConfig& Config() {
        return Rampart::Battle::Tower::ConstructorConfig::Instance();
    }

    // Stores `text` as the saved record (none for an empty text) and builds and starts
    // a build stage, as a level does.
    Build::TowerConstructor& Start(const std::string& text = {}) {
        if (!text.empty()) {
            Rampart::App::Saving::SaveSystem::Save(Build::ConstructorSavingData::SaveKey, text);
        }
        Engine::SceneObject& root = Engine::SceneObject::Create("Level");
        levelRoot = &root;
        constructor = &Corvane::Rampart::Core::Scenes::BuildTowerConstructor(root);
        constructor->Init(visuals);
        return *constructor;
    }

    // Ends the build stage started last, with its modules.
    void Stop() {
        Engine::SceneObject::Destroy(*levelRoot);
        Frames(1);
        levelRoot = nullptr;
        constructor = nullptr;
    }

    Build::ConstructorGrid& Grid() const { return *constructor->_grid; }
    Rampart::Battle::Tower::Tower& Tower() const { return *constructor->_tower; }
    Build::GridTilesUnlocker& Zones() const { return *constructor->_gridTilesUnlocker; }

    // The module whose root tile is (x, y); null for none.
    Rampart::Battle::Tower::TowerPart* ModuleAt(int x, int y) const {
        Build::ConstructorTile* tile = nullptr;
        if (!Grid().TryGetTile(x, y, tile) || tile->Content() == nullptr || tile->Content()->RootTile() != tile) {
            return nullptr;
        }
        return tile->Content()->GetComponent<Rampart::Battle::Tower::TowerPart>();
    }

    // The tower as the record would list it: kind, base level and root tile per module.
    std::vector<Build::BlockSavingData> Standing() const {
        std::vector<Build::BlockSavingData> standing;
        for (const auto& ref : Tower().TowerParts()) {
            if (const auto* part = ref.Get(); part != nullptr && part->Constructor()->IsInGrid()) {
                standing.push_back({part->Type(), part->Constructor()->LevelBase(), part->Constructor()->Pos()});
            }
        }
        return standing;
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::Services::ScriptedPublisher publisher;
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    PlayerLooks visuals;
    Engine::SceneObject* levelRoot = nullptr;
    Build::TowerConstructor* constructor = nullptr;
};

} // namespace RampartTests
