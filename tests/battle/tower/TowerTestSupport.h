#pragma once
// Towers of the game's own module templates on an upright build grid of the build
// configuration's settings, every tile open: modules are made from "Block.<Kind>",
// started at a level, placed on a tile as the placer places them (standing where their
// rule allows) and registered with the tower, which follows a buff holder of the
// test's own and an aim point. The catalogue entries are read afresh for each test,
// so buffs applied to their presets never reach another test.

#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/IBuffManager.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/ConstructorTileTemplate.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartTemplates.h"
#include "core/config/AssetReference.h"
#include "core/visuals/IVisualService.h"
#include "engine/math/Quaternion.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/upgrades/UpgradeParameterInfo.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

namespace Build = Corvane::Rampart::Core::Constructor;
using Rampart::Battle::Buffs::BuffConfig;
using Rampart::Battle::Tower::BlockType;
using Rampart::Battle::Tower::Tower;
using Rampart::Battle::Tower::TowerPart;
using AimPoint = Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase;
using Mode = AimPoint::Mode;

// The active buffs of a side, as a test sets them; counts how often they are read.
class ListBuffManager final : public Rampart::Battle::Buffs::IBuffManager {
public:
    void GetBuffs(std::vector<const BuffConfig*>& out) const override {
        ++Reads;
        if (OnRead) {
            OnRead();
        }
        out.insert(out.end(), Buffs.begin(), Buffs.end());
    }

    std::vector<const BuffConfig*> Buffs;
    std::function<void()> OnRead;
    mutable int Reads = 0;
};

// The looks of the battle-field configuration: the player's first, the enemies' first.
class ConfigVisuals final : public Rampart::Core::Visuals::IVisualService {
public:
    const Rampart::Core::Visuals::VisualPreset* GetPreset(Rampart::Combat::Damage::Team team, int) override {
        const auto& settings = Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings;
        const auto& presets =
            team == Rampart::Combat::Damage::Team::Player ? settings.PlayerPreset : settings._visualPresets;
        return presets.empty() ? nullptr : &presets.front();
    }
    int GetPresetIndex(Rampart::Combat::Damage::Team) override { return 0; }
};

// A buff of one float step, made in code as the balance and the upgrades make theirs.
inline std::shared_ptr<BuffConfig> MakeBuff(Rampart::Meta::Upgrades::ParameterTypes type,
                                            Rampart::Meta::Upgrades::UpgradeMode mode, float value) {
    auto buff = std::make_shared<BuffConfig>();
    buff->BuffPresets.push_back(
        std::make_shared<Rampart::Meta::Upgrades::FloatUpgradeParameterInfo>(type, mode, value));
    return buff;
}

class TowerFixture : public EngineFixture {
protected:
    TowerFixture() {
        Rampart::Core::Config::SharedAssets<Rampart::Battle::Tower::BlockConfig>::ForgetAll();
        Build::RegisterConstructorAssets();
        Rampart::Battle::Tower::RegisterTowerPartTemplates();
        MakeGrid();
        Engine::SceneObject& towerObject = Engine::SceneObject::Create("Tower");
        tower = &towerObject.AddComponent<Tower>();
        aim = &Engine::SceneObject::Create("Aim", &towerObject).AddComponent<AimPoint>();
        tower->_shootingPoint = *aim;
        tower->Init(buffs);
    }
    // The modules and the tower go first, while the buff holder they read still exists.
    ~TowerFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
    }

    // A module of `type` made from its template and started at `level`, not yet placed.
    TowerPart& MakePart(BlockType type, int level = 1) {
        Engine::SceneObject& object = Engine::Instantiate(
            Engine::Template{Rampart::Battle::Tower::TowerPartTemplateName(type)}, nullptr, false);
        TowerPart& part = *object.GetComponent<TowerPart>();
        part.Init(level, *tower, visuals);
        return part;
    }

    // Made, placed with its root on (x, y), registered, and the tower's joins brought up
    // to date, as the placer does after a placement.
    TowerPart& Place(BlockType type, int x, int y, int level = 1) {
        TowerPart& part = MakePart(type, level);
        Build::ConstructorBlock& block = *part.Constructor();
        EXPECT_TRUE(grid->TryPlace(block, x, y)) << "no room at " << x << ", " << y;
        block.InCorrectPos = true;
        tower->RegisterBlock(part);
        tower->UpdateConnectedTowerParts(true);
        return part;
    }

    // The event journal of the tower: "Added Name", "Changed", "Destroyed Name",
    // "AllDestroyed".
    void JournalTowerEvents() {
        tower->TowerPartAdded.Subscribe(
            [this](TowerPart& part) { events.push_back("Added " + part.Name()); });
        tower->TowerChanged.Subscribe([this] { events.push_back("Changed"); });
        tower->TowerPartDestroyed.Subscribe(
            [this](TowerPart& part) { events.push_back("Destroyed " + part.Name()); });
        tower->AllPartsDestroyed.Subscribe([this] { events.push_back("AllDestroyed"); });
    }

    static void Rename(TowerPart& part, const std::string& name) { part.GetSceneObject().SetName(name); }

    ListBuffManager buffs;
    ConfigVisuals visuals;
    Build::ConstructorGrid* grid = nullptr;
    Tower* tower = nullptr;
    AimPoint* aim = nullptr;
    std::vector<std::string> events;

private:
    // Rows rise along the world's up axis and columns run toward −z, as in the scene.
    void MakeGrid() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Grid");
        object.GetTransform().SetRotation(
            Engine::Quaternion::LookRotation({0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}));
        auto& made = object.AddComponent<Build::ConstructorGrid>();
        made._tileBlueprint = Engine::Template{std::string(Build::ConstructorTileTemplateName)};
        made.Init(Rampart::Battle::Tower::ConstructorConfig::Instance().GridSettings);
        for (const Engine::Ref<Build::ConstructorTile>& tile : made.Grid().GetAllTiles()) {
            tile->SetStatus(Build::TileStatus::Open);
        }
        grid = &made;
    }
};

} // namespace RampartTests
