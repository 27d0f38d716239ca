#pragma once
// `Level`: the controller on the root object of every level scene. The level loader
// starts it with the level's extensions (its fight data first); it wires the level's
// parts together in a fixed order, picks its first stage (the build stage, or the
// opening cut scene when the first level opens for the first time in a run) and runs
// the stage machine: build stage → transition → fight → after the fight. It decides
// the fight's result and its reward bundle and raises it on the event bus for the
// game-states manager and the result popups.
//
// The stage machine refuses changes the level cannot make (CanChangeStage): the
// transition only from the build stage (or the opening cut scene at the start), the
// fight only from the transition, the time after the fight only from the transition or
// the fight. So a second start press cannot save the tower again over the one saved
// before the fight, and the fight mode starts once. A win and a loss are single and
// exclusive: the first one raised decides.
//
// This folder owns the level, its stages and the scriptable bindings of both (event
// assets, listeners, wired events, variables and references: LevelLoadedGameEvent.h,
// LevelStageGameEvent.h and their siblings). It uses the game context and its levels
// manager (battle/context, battle/levels), the level data records (battle/data), the
// fight manager (battle/fight), the tower's buffs (battle/buffs), the joints and the
// tower constructor of the build stage (battle/constructor), the
// player's tower and the fight's configuration (battle/tower), the permanent upgrades
// (battle/upgrades), the reward bundle (meta/currency), the
// loot-box slots (meta/lootbox) and their drops in the fight (battle/lootbox), the rate
// prompt (app/rate), the sound player and background music (app/sound), the event bus
// and the scriptable events (core/events, core/scriptable). Main thread only.

#include "battle/level/IFightStarter.h"
#include "battle/level/LevelStage.h"
#include "battle/levels/LevelBase.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Rampart::Core::Data {
class LevelExtensionData;
class LevelTutorOnStartFightData;
} // namespace Corvane::Rampart::Core::Data
namespace Corvane::Rampart::Core::Fighting {
class FightManager;
}
namespace Corvane::Rampart::Core::Constructor {
class TowerConstructor;
}
namespace Corvane::Rampart::Core::LootBox {
class LootBoxSpawner;
struct LootBoxSettings;
} // namespace Corvane::Rampart::Core::LootBox
namespace Corvane::Rampart::Core::Fighting::FightModes {
class FightModeHandler;
}
namespace Rampart::Battle::Buffs {
class BuffSpawner;
class TowerBuffEffects;
class TowerBuffManager;
} // namespace Rampart::Battle::Buffs
namespace Rampart::Battle::Tower {
class Tower;
class TowerPart;
} // namespace Rampart::Battle::Tower
namespace Rampart::Battle::Upgrades {
class UpgradeManager;
}

namespace Corvane::Rampart::Core {

class LevelLoadedGameEvent;
class LevelStageGameEvent;

class Level : public Levels::LevelBase, public IFightStarter {
public:
    // The builder-wired events of the stages, invoked first among each stage's entry
    // actions.
    struct LevelEvents {
        Engine::UiEvent<> OnConstructorStarted;
        Engine::UiEvent<> OnTransitionStarted;
    };

    // Set in the builder. The fight manager and the player's tower are required; the
    // tower constructor (the build stage, which restores the saved tower) and the
    // scriptable events may be empty: a level scene played without a build stage, or
    // nobody listening.
    Engine::Ref<Fighting::FightManager> _fightManager;
    Engine::Ref<::Rampart::Battle::Tower::Tower> _tower;
    Engine::Ref<Constructor::TowerConstructor> _towerConstructor;
    // The player's tower's buffs and their effects; without a manager the tower fights
    // unbuffed (a level scene played without them).
    Engine::Ref<::Rampart::Battle::Buffs::TowerBuffManager> _towerBuffManager;
    Engine::Ref<::Rampart::Battle::Buffs::TowerBuffEffects> _towerBuffEffects;
    // The fight's buff crates; none without it (or without the buff manager).
    Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner> _buffSpawner;
    // The fight's loot-box drops; none without it (or without the game context's
    // loot-box manager).
    Engine::Ref<LootBox::LootBoxSpawner> _lootBoxSpawner;
    // The permanent upgrades, started after the tower constructor; none without it (or
    // without the buff manager).
    Engine::Ref<::Rampart::Battle::Upgrades::UpgradeManager> _upgradeManager;
    std::shared_ptr<LevelLoadedGameEvent> _levelLoadedGameEvent;
    std::shared_ptr<LevelStageGameEvent> _levelStageGameEvent;
    LevelEvents Events;

    // The level most recently started through Init(data); null once its object is gone.
    static Level* Instance() { return _instance.Get(); }

    // The loader's start: takes element 0 as the fight data and element 1, when it is
    // one, as the pre-fight popup, becomes the Instance and initialises (Init below).
    // A level without extensions, or whose element 0 is not a LevelExtensionData, is
    // refused with an error naming the level: it has no fight to play.
    void Init(const std::vector<::Rampart::App::Levels::AdditionData>& data) override;

    // Initialises the level's parts in order and enters the first stage; see Level.cpp.
    // `secondData` may be null. Does not make this level the Instance. Refused (a broken
    // contract) without fight data, without a fight manager or a tower, and before the
    // game context is initialised. On a level initialised before (the loader found its scene open),
    // the level starts over: the first start's subscriptions, listeners, stage and
    // result go first.
    void Init(std::shared_ptr<const Data::LevelExtensionData> extensionData,
              std::shared_ptr<const Data::LevelTutorOnStartFightData> secondData);
    bool IsInitialised() const { return _initialised; }

    // The start-fight button: enters the transition, only while the tower has an
    // attacking block that the fight's cut keeps (otherwise nothing).
    void GoToFight() override;
    // Whether the tower has an attacking block that stays when the fight's preparation
    // removes the cut-off modules: the fight needs one.
    bool CanStartFight() const;
    // Enters the transition without asking for an attacking block (scene wiring).
    void PrepareForFight();
    // Enters the fight stage: the end of the transition (scene wiring).
    void StartFight();
    // The end of the opening cut scene (scene wiring): the first level counts as done
    // and the next one loads. Only during the cut scene, and only once.
    void EndCutScene();

    // The stage machine: stores the stage, runs its entry actions, then raises the
    // stage event. A change CanChangeStage refuses is logged and changes nothing.
    void SetLevelStage(LevelStage stage);
    // Whether the stage machine may go from `from` to `to`.
    static bool CanChangeStage(LevelStage from, LevelStage to);

    LevelStage CurrentStage() const { return _currentStage; }
    // True while the level plays the opening cut scene instead of the build stage.
    bool IsCutScene() const { return _isCutScene; }
    // True once a win or a loss has been raised in this level.
    bool IsResultRaised() const { return _resultRaised; }

    Fighting::FightManager* FightManager() const;
    ::Rampart::Battle::Tower::Tower* Tower() const;
    ::Rampart::Battle::Buffs::TowerBuffManager* TowerBuffManager() const;
    // The result popups read the boxes counted in the fight from it.
    LootBox::LootBoxSpawner* LootBoxSpawner() const;
    // The upgrade popup and its button buy through it; null without one.
    ::Rampart::Battle::Upgrades::UpgradeManager* UpgradeManager() const;

    // Out of line: the records' types are complete only there.
    Level();
    ~Level() override;

    void OnDestroy() override;

    std::string TypeName() const override { return "Level"; }

private:
    bool TryTakeInitData(const std::vector<::Rampart::App::Levels::AdditionData>& data,
                         std::shared_ptr<const Data::LevelExtensionData>& extensionData,
                         std::shared_ptr<const Data::LevelTutorOnStartFightData>& secondData) const;
    void InitParts();
    // The game context's loot-box manager with this level's build stage, then the
    // fight's drops, when the game scene has a manager; the drops ready for the fight
    // (null without a manager or a spawner).
    LootBox::LootBoxSpawner* InitLootBoxes(const LootBox::LootBoxSettings& settings);
    void EnterConstructor();
    void EnterTransition();
    void EnterFight();
    void EnterAfterFight();
    void StartFightMode();
    void AddTutorialImmortality();
    void OnWon();
    void OnLost();
    void OnTowerPartDestroyed();
    bool TryTakeResult(const char* result);
    Fighting::FightModes::FightModeHandler* FightModeHandler() const;
    void ResetForRestart();
    void Unsubscribe();
    std::string Describe() const;

    static inline Engine::Ref<Level> _instance;

    std::shared_ptr<const Data::LevelExtensionData> _extensionData;
    std::shared_ptr<const Data::LevelTutorOnStartFightData> _secondData;
    // The popup listeners, ended with the level in the order added.
    Engine::CompositeDisposable _disposables;
    int _fightEndedSubscription = 0;
    int _partDestroyedSubscription = 0;
    int _allPartsDestroyedSubscription = 0;

    LevelStage _currentStage = LevelStage::None;
    bool _initialised = false;
    bool _isCutScene = false;
    bool _cutSceneEnded = false;
    bool _fightModeStarted = false;
    bool _resultRaised = false;
};

} // namespace Corvane::Rampart::Core
