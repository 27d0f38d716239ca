#pragma once
// Tower: the towers of both sides and the modules they are built of.
//
// This folder owns the tower (Tower.h) and its module component (this file), the
// fight behaviours of the modules' levels (TowerPartBattle.h and its kinds), the module
// templates (TowerPartTemplates.h), the scriptable bindings that carry a module
// (TowerPartGameEvent.h, its listener, wired event, variable and reference), the fight's
// configuration asset (BattleFieldConfig.h), the block catalogue (BlockConfig.h and the
// presets of its levels, BlockPreset.h), the build mode's configuration that names it
// (ConstructorConfig.h) and the modules' looks built from primitives (BlockLook.h). It
// uses the engine's objects, renderers, physics and routines, the scriptable events,
// the configuration assets and the assets named by path, the visual settings and team
// materials (core/visuals), the guns' shot points (core/gameeffects), the save system,
// the module input (app/input), the build stage's blocks, joints and grid
// (battle/constructor), the aim point (battle/level), the buffs (battle/buffs), the
// hittable objects, weapons, shields and drag of combat, and the prices. Main thread
// only.
//
// `TowerPart`: one module of a tower: its catalogue entry and level, its block on the
// build grid (ConstructorBlock), its joints and their fixings, its hittable and side,
// and one fight behaviour per level, of which only the one of its present level is
// active. It reports to its tower (ITowerPartsHandler) when its block is destroyed, when
// it dies and when its level changes.
//
// Levels: the module's level is an upgradeable parameter, shared with its block, whose
// base value stays within 0 and the catalogue's top level; level buffs may lift the
// value above the top level. A level above the top level is served by the top level's
// behaviour and preset, and level 0 by none (no behaviour active, no preset).
//
// Presets: buffs change the preset a module uses, so no module uses the catalogue's
// shared preset itself: a player's module keeps a private copy of the catalogue preset
// of each level it serves, made when it first serves that level and kept, so the
// catalogue's presets stay as read (the shop, the saved tower and every other module
// read them); an enemy's module (`IsCopyPreset`) keeps one copy, made once.
//
// Buffs: `ApplyBuffs` gives the module a list of buffs afresh: first its level (a level
// buff may change the level served), then the preset of the level served, then the
// fight behaviour of that level takes the buffed preset. A merge or an upgrade writes
// the base level (ConstructorBlock::RaiseLevelBase); the module then asks its tower to
// apply the buffs to it again (ITowerPartsHandler::BlockParameterChanged).

#include "battle/buffs/IBoostable.h"
#include "battle/tower/BlockType.h"
#include "core/behaviours/Multicast.h"
#include "core/config/AssetReference.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Rampart::Battle::Buffs {
struct BuffConfig;
}
namespace Corvane::Rampart::Core::Constructor {
class ConnectionsView;
class ConnectorsHandler;
class ConstructorBlock;
} // namespace Corvane::Rampart::Core::Constructor
namespace Rampart::App::Input {
class ModuleInputHandler;
}
namespace Rampart::Battle::Constructor {
struct ConstructorBlockSettings;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
enum class Team : std::int32_t;
} // namespace Rampart::Combat::Damage
namespace Rampart::Core::Visuals {
class IVisualService;
}
namespace Rampart::Meta::Upgrades {
class IntUpgradeableParameter;
}

namespace Rampart::Battle::Tower {

class BlockConfig;
class BlockPreset;
class ITowerPartsHandler;
class TowerPartBattle;

class TowerPart : public Engine::Behaviour, public Buffs::IBoostable {
public:
    // The query names below are the types' names, so the class names the types so.
    using Block = Corvane::Rampart::Core::Constructor::ConstructorBlock;
    using Joints = Corvane::Rampart::Core::Constructor::ConnectorsHandler;
    using Fixings = Corvane::Rampart::Core::Constructor::ConnectionsView;
    using BuildSettings = Battle::Constructor::ConstructorBlockSettings;
    using Hittable = Combat::Damage::DamageableLight;
    using Preset = ::Rampart::Battle::Tower::BlockPreset;
    using FightBehaviour = ::Rampart::Battle::Tower::TowerPartBattle;

    struct Events {
        Engine::UiEvent<> OnFightBegin;
        Engine::UiEvent<> OnDeath;
    };

    // Raised once, with the module, when its object is destroyed (sold, merged away,
    // thrown out, or gone with its scene), while it can still be read; its catalogue
    // entry stops counting it as installed then.
    Core::Behaviours::Multicast<TowerPart, TowerPart&> Destroyed;

    // Set in the editor.
    Core::Config::AssetReference<BlockConfig> _config;
    // The template's own level, 1-based: the least level the module starts with.
    int _level = 1;
    bool _copyPreset = false;
    // With _copyPreset: copy _preset rather than the catalogue's preset.
    bool _useCustomPreset = false;
    std::shared_ptr<Preset> _preset;
    Engine::Ref<App::Input::ModuleInputHandler> _moduleInputHandler;
    Engine::Ref<Hittable> _damageable;
    // The fight behaviours are the TowerPartBattle components under it, in hierarchy
    // order: the first serves level 1.
    Engine::Ref<Engine::SceneObject> _blockLogicParent;
    // Its root carries a LevelUpEffect; unset for none.
    Engine::Template _levelEffectBlueprint;
    Events _events;
    Engine::Ref<Block> _constructorLogic;
    Engine::Ref<Joints> _connectorsHandler;
    Engine::Ref<Fixings> _connections;

    TowerPart();
    ~TowerPart() override;

    // Starts the module at `level` (at least the template's, at most the top level) for
    // `towerPartsHandler` (a component, followed by reference; another kind is a broken
    // contract, refused). The visual service must live as long as the module. The
    // catalogue entry, the block, the joints and the hittable must be set; a module
    // lacking one is refused (a broken contract), nothing started.
    void Init(int level, ITowerPartsHandler& towerPartsHandler, Core::Visuals::IVisualService& visualService);
    // The template's level raised to `level`, within 0 and the top level, becomes the
    // base of a new level parameter (upgradeable, of type Lvl).
    void InitLevel(int level);

    // Queries.
    BlockConfig* Config() const { return _config.Get(); }
    // The settings of the catalogue entry; null without one.
    const BuildSettings* ConstructorSettings() const;
    // The block's kind (the catalogue's before Init).
    BlockType Type() const;
    bool IsMainPart() const;
    // The level parameter's value, buffs included (the template's level before Init).
    int Level() const;
    // The module's own level, without buffs: what merging, upgrading and saving read
    // (the template's level before Init).
    int LevelBase() const;
    // The catalogue's level count; 0 without an entry.
    int MaxLevel() const;
    // The level whose behaviour and preset serve: Level() within 0 and the number of
    // behaviours there are for the catalogue's levels.
    int ServedLevel() const;
    bool IsConnectedToTower() const { return _isConnectedWithTower; }
    // Stores the flag and updates the views.
    void SetIsConnectedToTower(bool isConnected);
    // The block's lock: a locked module cannot be dragged and takes no input.
    bool IsLock() const;
    void SetIsLock(bool isLock);
    bool IsCopyPreset() const { return _copyPreset; }
    void SetIsCopyPreset(bool isCopyPreset) { _copyPreset = isCopyPreset; }
    bool InFightState() const { return _inFightState; }
    Joints* ConnectorsHandler() const;
    Block* Constructor() const;
    Hittable* Damageable() const;
    // The preset in use (see GetBlockPreset); null at level 0 without a copy.
    Preset* BlockPreset() const { return _blockPreset; }
    // The active behaviour; null at level 0 and before Init.
    FightBehaviour* TowerPartBattle() const;
    // The behaviours in level order.
    const std::vector<Engine::Ref<FightBehaviour>>& BlockLogics() const { return _blockLogics; }
    // The level parameter shared with the block; null before Init.
    const std::shared_ptr<Meta::Upgrades::IntUpgradeableParameter>& LevelParameter() const {
        return _levelParameter;
    }

    // The joined modules show their fixings, the others hide them; while the build
    // stage's look is on, the block shows normal when joined and standing where its
    // rule allows, and Blocked otherwise.
    void UpdateView();
    // Locked, build look off, prepared, full health, then OnFightBegin.
    void InitForBattle();
    // The behaviour's ActivateLogic, the outline off, the side's look.
    void ActivateBattleMode();
    void DisableBattleMode();
    // Activates the behaviour of the served level, and only it, and initialises it with
    // its preset and the hittable; the hittable's maximum health becomes the preset's
    // Hp. Health itself is left as it is. Level 0: every behaviour off, none in use.
    void ChangeTowerBattle();
    // The module's private preset of the served level (a copy of the catalogue's, made
    // on the first call for that level and kept); with IsCopyPreset the one private copy
    // (of the custom preset, or of the catalogue's preset of the served level at that
    // moment) made on the first call and kept. Stored as BlockPreset. Null at level 0
    // without a copy.
    Preset* GetBlockPreset();
    // The level and the preset reset and given `buffs` (in order; null entries passed
    // over), level first, then ChangeTowerBattle. The configurations are only read
    // here.
    void ApplyBuffs(std::span<const Buffs::BuffConfig* const> buffs);
    // The side's look of the module's team and level to the behaviour, and its block
    // material to the fixings.
    void UpdateVisualPreset();
    // The level-up label over the hittable's centre, showing the level.
    void ShotLvlUpEffect();
    // Immortality of the hittable and, for a shield behaviour, of its bubble.
    void SetImmortal(bool isImmortal);
    // Full health of the hittable and, for a shield behaviour, of its bubble.
    void ResetHP();
    void SetTeam(Combat::Damage::Team team);
    // The module's end in the tower (after its death, and for cut-off modules): health 0
    // without a death event, the behaviour's wreck, OnDeath, the module detached from
    // its parent and its fixings hidden.
    void Kill();
    // Kills the hittable outright, whatever its immortality; its death then runs the
    // module's own death handling.
    void ForceKill();

    // IBoostable: the preset's parameters, then (ints) the level parameter.
    std::vector<Meta::Upgrades::FloatUpgradeableParameter*> GetFloatParameters() override;
    std::vector<Meta::Upgrades::IntUpgradeableParameter*> GetIntParameters() override;

    void OnDestroy() override;

    std::string TypeName() const override { return "TowerPart"; }

private:
    ITowerPartsHandler* TowerPartsHandler() const;
    void OnLevelChanged();
    void OnBlockDestroying();
    void OnDamageableDeath();
    void ReleaseSubscriptions();
    void CollectBlockLogics();

    Engine::Ref<Engine::Component> _towerPartsHandler;
    std::shared_ptr<Meta::Upgrades::IntUpgradeableParameter> _levelParameter;
    std::vector<Engine::Ref<FightBehaviour>> _blockLogics;
    // Valid for the run (the game context's service).
    Core::Visuals::IVisualService* _visualService = nullptr;
    bool _isConnectedWithTower = false;
    bool _isUpdateConstructorView = false;
    bool _inFightState = false;
    Preset* _blockPreset = nullptr;
    // With IsCopyPreset.
    std::unique_ptr<Preset> _presetCopy;
    // Otherwise: element i copies the catalogue's preset of level i + 1, once served.
    // Kept for the module's life, so a behaviour of another level never holds a preset
    // that went.
    std::vector<std::unique_ptr<Preset>> _levelPresets;
    Engine::Ref<FightBehaviour> _towerPartBattle;

    // What Init subscribed to, so that the handlers are released where they were made.
    Engine::Ref<Block> _followedBlock;
    int _levelChangedSubscription = 0;
    int _destroingSubscription = 0;
    Engine::Ref<Hittable> _followedDamageable;
    int _deathSubscription = 0;
};

} // namespace Rampart::Battle::Tower
