/*
 * Runs one battle scene through its stages: building (or, for the opening cut scene, straight on),
 * the transition, the fight and its aftermath. Init checks the level data, starts the parts in a
 * fixed order and enters the first stage. Forward steps go through SetLevelStage, which checks the
 * step, runs the matching Enter method and raises the stage event. The fight manager's and the
 * tower's end events, subscribed in InitParts, lead to OnWon and OnLost, where _resultRaised lets
 * one result through. A further Init goes through ResetForRestart first.
 */
#include "battle/level/Level.h"

#include "app/config/GameConfig.h"
#include "app/rate/IARHandler.h"
#include "app/sound/BackgroundMusic.h"
#include "app/sound/SoundConfig.h"
#include "app/sound/SoundPlayer.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/BuffSpawner.h"
#include "battle/buffs/TowerBuffEffects.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/constructor/Connector.h"
#include "battle/constructor/ModuleTapPlacer.h"
#include "battle/constructor/ShopModuleSelector.h"
#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/context/GameContext.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/data/LevelTutorOnStartFightData.h"
#include "battle/fight/FightManager.h"
#include "battle/level/LevelLoadedGameEvent.h"
#include "battle/level/LevelStageGameEvent.h"
#include "battle/level/OfflineEarnPopupListener.h"
#include "battle/levels/LevelsManager.h"
#include "battle/lootbox/LootBoxSpawner.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/Tower.h"
#include "battle/upgrades/UpgradeManager.h"
#include "core/config/AssetReference.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/MainEnumEvent.h"
#include "engine/json/PolymorphicRecords.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/reactive/Disposable.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "meta/lootbox/LootBoxManager.h"
#include "meta/map/MapProgressionManager.h"

#include <typeindex>
#include <typeinfo>

namespace Corvane::Rampart::Core {

namespace {

using Meta::Economic::Currencies::CompositeCurrencyData;
using Meta::Economic::Currencies::RewardOwner;
using ::Rampart::App::Levels::AdditionData;
using ::Rampart::App::Levels::ILevelExtensionData;
using ::Rampart::App::Sound::BackgroundMusic;
using ::Rampart::App::Sound::SoundConfig;
using ::Rampart::Battle::Tower::BattleFieldConfig;
using Tq::EventManager::EventManager;

// The music is optional scenery: a scene without the music object plays silently.
BackgroundMusic* Music() {
    return BackgroundMusic::InstanceExists() ? &BackgroundMusic::Instance() : nullptr;
}

// Null both without a game context and when the context holds no levels manager. A non-null result
// therefore proves that the context exists; Init checks this once, and InitParts and InitLootBoxes
// then use the context without a check of their own.
Levels::LevelsManager* CurrentLevelsManager() {
    Games::GameContext* context = Games::GameContext::Instance();
    return context != nullptr ? context->LevelsManager.Get() : nullptr;
}

// The kind an extension slot holds, as the levels configuration names it.
std::string KindOf(const std::shared_ptr<ILevelExtensionData>& extension) {
    // Must come first: the lookup below dereferences the pointer to read the dynamic type of the
    // object, not the interface's type.
    if (!extension) {
        return "an empty slot";
    }
    const auto* kind =
        Engine::PolymorphicRecords<ILevelExtensionData>::FindByType(std::type_index(typeid(*extension)));
    return kind != nullptr ? "a " + kind->Tag : "an extension of an unregistered kind";
}

// The refund of the modules lost in the fight (RewardOwner::DestroyedModules) is the
// shop's, asked once per result; a level scene without a shop pays none.
int DestroyedModulesRefund(const Constructor::TowerConstructor* constructor) {
    // Either link may be missing, the constructor or its shop; both cases end in a refund of 0.
    const Constructor::IShopHandler* shop =
        constructor != nullptr ? constructor->_shopController.Get() : nullptr;
    return shop != nullptr ? shop->GetIncomeForDestroyingModules() : 0;
}

// The bundle leaves out parts of 0.
CompositeCurrencyData WinReward(const BattleFieldConfig& config, int bossReward, int destroyedModules) {
    // Money and gems come from the shared battlefield settings, the boss part from this level's
    // own reward data. With 100 money, 0 gems, a boss reward of 50 and a refund of 30, the bundle
    // holds three parts: 100, 50 and 30.
    CompositeCurrencyData bundle;
    bundle.Add(RewardOwner::Money, config.MoneyForWinFight);
    bundle.Add(RewardOwner::Gems, config.GemsForWin);
    bundle.Add(RewardOwner::Boss, bossReward);
    bundle.Add(RewardOwner::DestroyedModules, destroyedModules);
    return bundle;
}

// A loss pays neither gems nor the boss part, but the modules lost in the fight are still
// refunded.
CompositeCurrencyData LoseReward(const BattleFieldConfig& config, int destroyedModules) {
    CompositeCurrencyData bundle;
    bundle.Add(RewardOwner::Money, config.MoneyForLoseFight);
    bundle.Add(RewardOwner::DestroyedModules, destroyedModules);
    return bundle;
}

} // namespace

Level::Level() = default;
Level::~Level() = default;

Fighting::FightManager* Level::FightManager() const {
    return _fightManager.Get();
}

// Null has two causes, no fight manager or a manager without a mode, so callers check the result
// before they start or stop the mode.
Fighting::FightModes::FightModeHandler* Level::FightModeHandler() const {
    // None when the fight manager refused its settings (it said why).
    auto* fight = _fightManager.Get();
    return fight != nullptr ? fight->FightModeHandler() : nullptr;
}

::Rampart::Battle::Tower::Tower* Level::Tower() const {
    return _tower.Get();
}

::Rampart::Battle::Buffs::TowerBuffManager* Level::TowerBuffManager() const {
    return _towerBuffManager.Get();
}

LootBox::LootBoxSpawner* Level::LootBoxSpawner() const {
    return _lootBoxSpawner.Get();
}

::Rampart::Battle::Upgrades::UpgradeManager* Level::UpgradeManager() const {
    return _upgradeManager.Get();
}

std::string Level::Describe() const {
    std::string text = "'" + Name() + "'";
    Levels::LevelsManager* levels = CurrentLevelsManager();
    // Asked only of an initialised manager, because this text is built for error messages and may
    // be wanted before the level data can be read. The scene object's name alone is the fallback.
    if (levels != nullptr && levels->IsInitialised()) {
        if (auto data = levels->GetLevelData(levels->LevelIndex())) {
            text += " (level data '" + data->AssetName() + "' in Configs/LevelsConfig.json)";
        }
    }
    return text;
}

// Reads the extensions by position: element 0 must be the fight settings, element 1 may be the
// popup. A wrong or empty element 0 is an error and returns false, while a wrong element 1 just
// leaves secondData null. With false, secondData is not written.
bool Level::TryTakeInitData(const std::vector<AdditionData>& data,
                            std::shared_ptr<const Data::LevelExtensionData>& extensionData,
                            std::shared_ptr<const Data::LevelTutorOnStartFightData>& secondData) const {
    if (data.empty()) {
        Engine::Log::Error("Level {0} cannot start: its level data has no extensions; give it a "
                           "LevelExtensionData with the fight settings as element 0 of AdditionsData",
                           Describe());
        return false;
    }
    extensionData = std::dynamic_pointer_cast<const Data::LevelExtensionData>(data[0].ExtensionData);
    if (!extensionData) {
        Engine::Log::Error("Level {0} cannot start: element 0 of its AdditionsData is {1}, not a "
                           "LevelExtensionData with the fight settings; put that first",
                           Describe(), KindOf(data[0].ExtensionData));
        return false;
    }
    // The pre-fight popup is optional; a slot of another kind is none.
    secondData =
        data.size() > 1
            ? std::dynamic_pointer_cast<const Data::LevelTutorOnStartFightData>(data[1].ExtensionData)
            : nullptr;
    return true;
}

// Data that does not fit returns before anything changes, so a level already running keeps its
// stage and subscriptions. _instance is set before the other overload runs, so code called during
// the start can already reach the level through it.
void Level::Init(const std::vector<AdditionData>& data) {
    std::shared_ptr<const Data::LevelExtensionData> extensionData;
    std::shared_ptr<const Data::LevelTutorOnStartFightData> secondData;
    if (!TryTakeInitData(data, extensionData, secondData)) {
        return;
    }
    _instance = Engine::Ref<Level>(*this);
    Init(std::move(extensionData), std::move(secondData));
}

// The refusals all come before the first change to this level's state. The fight manager and the
// tower are required here because InitParts and EnterTransition dereference them unchecked; if
// both are missing, the message names _fightManager.
void Level::Init(std::shared_ptr<const Data::LevelExtensionData> extensionData,
                 std::shared_ptr<const Data::LevelTutorOnStartFightData> secondData) {
    if (!extensionData) {
        Engine::ContractFailed(
            "Level::Init refused on '{0}': no fight data; pass the level's LevelExtensionData", Name());
        return;
    }
    if (!_fightManager || !_tower) {
        Engine::ContractFailed("Level::Init refused on '{0}': no {1}; the level scene's builder sets it",
                               Name(), _fightManager ? "_tower" : "_fightManager");
        return;
    }
    Levels::LevelsManager* levels = CurrentLevelsManager();
    if (levels == nullptr) {
        Engine::ContractFailed("Level::Init refused on '{0}': the game context is not initialised; start "
                               "levels through the level loader",
                               Name());
        return;
    }
    if (_initialised) {
        // The loader starts a level scene it finds open again: the level starts over.
        Engine::Log::Info("Level '{0}' starts again", Name());
        // Must run before the new data is stored and the parts start: it drops the old
        // subscriptions, which InitParts makes anew, and puts the stage back to None, the only one
        // from which the build stage can be entered.
        ResetForRestart();
    }
    _extensionData = std::move(extensionData);
    _secondData = std::move(secondData);
    // Set before the first stage is entered, since SetLevelStage refuses a level without this
    // flag. InitParts needs the data stored above: it reads the fight settings from
    // _extensionData.
    _initialised = true;
    InitParts();

    // Only the first level opened for the first time in this run plays the cut scene,
    // so a restart of level 0 goes straight to building.
    _isCutScene = levels->LevelIndex() == 0 && levels->NumberOfTimesLevelWasLoaded() <= 1;
    Engine::Log::Info("Level '{0}' initialised; first stage: {1}", Name(),
                      _isCutScene ? "the opening cut scene" : "the build stage");
    // Listeners may read IsCutScene now.
    if (_levelLoadedGameEvent) {
        _levelLoadedGameEvent->Invoke(Engine::Ref<Level>(*this));
    }
    // Index 0 on its first load starts in Transition; index 0 on its second load, or index 3 on
    // any load, starts in Constructor. The parts are ready and the loaded event has gone out by
    // now, so its listeners still see the stage None.
    SetLevelStage(_isCutScene ? LevelStage::Transition : LevelStage::Constructor);
}

void Level::InitParts() {
    // The order is the level's contract with its parts: each part may use the ones
    // before it. The buffs first (the tower's buff manager and effects, the buff
    // crates), then the loot boxes (the slots' manager, whose first start in a run loads
    // the slots, then the in-fight drops); the tower's Init takes that buff manager and
    // joins with it.
    ::Rampart::Battle::Buffs::TowerBuffManager* buffs = _towerBuffManager.Get();
    const ::Rampart::App::Config::GameConfig& config = ::Rampart::App::Config::GameConfig::Instance();
    ::Rampart::Battle::Buffs::BuffSpawner* crates = buffs != nullptr ? _buffSpawner.Get() : nullptr;
    if (buffs != nullptr) {
        buffs->Init(_towerBuffEffects.Get());
    }
    // The crates depend on the tower's buff manager. Without one, the pointer was left null above,
    // the spawner is not initialised, and the fight manager below receives null instead of a
    // spawner that was never set up.
    if (crates != nullptr) {
        crates->Init(*buffs, config.BuffsSettings);
    }
    LootBox::LootBoxSpawner* lootDrops = InitLootBoxes(config.LootBoxSettings);
    ::Rampart::Battle::Tower::Tower& tower = *_tower;
    if (buffs != nullptr) {
        tower.Init(*buffs);
    }
    // The returned ids are kept because Unsubscribe needs them to take exactly these handlers off
    // again, on a restart and on destruction.
    _partDestroyedSubscription =
        tower.TowerPartDestroyed.Subscribe([this](auto&) { OnTowerPartDestroyed(); });
    _allPartsDestroyedSubscription = tower.AllPartsDestroyed.Subscribe([this] { OnLost(); });

    Fighting::FightManager& fight = *_fightManager;
    // Comes after the crates and the loot drops, which are passed in here already initialised or
    // as null.
    fight.Init(_extensionData->FightSettings, config.TtkSettings, crates, lootDrops,
               Games::GameContext::Instance()->VisualService());
    _fightEndedSubscription = fight.FightEnded.Subscribe([this] { OnWon(); });

    // The popup listeners hear the level-loaded event the loader raises right after
    // this initialisation. The rate prompt opens on the game screen; without one an
    // eligible level is only logged. The offline earnings offer joins with the
    // progression map.
    auto rate = std::make_shared<::Rampart::App::Rate::IARHandler>(
        &::Rampart::App::Rate::IARHandler::OpenOnGameScreen);
    // The lambda's shared pointer is what keeps the handler alive after this method returns; it
    // lives until _disposables is cleared or disposed. The offline earnings listener below is held
    // the same way.
    _disposables.Add(Engine::Disposable::Create([rate] { rate->Dispose(); }));
    if (ProgressionMap::MapProgressionManager* map =
            Games::GameContext::Instance()->MapProgressionManager.Get()) {
        auto offline = std::make_shared<OfflineEarnPopupListener>(*map, config.MapSettings);
        _disposables.Add(Engine::Disposable::Create([offline] { offline->Dispose(); }));
    }

    // Then the tower constructor, which restores the saved tower once per level scene;
    // the restore button joins here once it exists.
    Constructor::TowerConstructor* constructor = _towerConstructor.Get();
    // On a restart of the same scene the constructor is already initialised and is skipped, so the
    // saved tower is not restored a second time over the one standing there.
    if (constructor != nullptr && !constructor->IsInitialised()) {
        if (::Rampart::Core::Visuals::IVisualService* visuals =
                Games::GameContext::Instance()->VisualService()) {
            constructor->Init(*visuals);
        }
    }
    // The upgrades after the restored tower, so their buffs reach its modules.
    if (::Rampart::Battle::Upgrades::UpgradeManager* upgrades = _upgradeManager.Get(); upgrades && buffs) {
        upgrades->Init(*buffs);
    }
}

// Sets up the slots' manager and then the drops, and returns the drops for the fight manager.
// Without a loot box manager it returns null even if the scene has a drop spawner, so a spawner is
// never handed on uninitialised.
LootBox::LootBoxSpawner* Level::InitLootBoxes(const LootBox::LootBoxSettings& settings) {
    LootBox::LootBoxManager* lootBoxes = Games::GameContext::Instance()->LootBoxManager.Get();
    if (lootBoxes == nullptr) {
        return nullptr;
    }
    // The build stage's tap placer and shop selection are the tower constructor's.
    Constructor::TowerConstructor* constructor = _towerConstructor.Get();
    lootBoxes->Init(settings, constructor,
                    constructor != nullptr ? constructor->_moduleTapPlacer.Get() : nullptr,
                    constructor != nullptr ? constructor->_shopModuleSelector.Get() : nullptr);
    // The drops after the slots: a level may start with the popup of a box received.
    LootBox::LootBoxSpawner* drops = _lootBoxSpawner.Get();
    if (drops != nullptr) {
        drops->Init(*lootBoxes, settings);
    }
    return drops;
}

// The table of allowed steps, keyed by the stage to enter. No stage may follow itself, so a
// repeated request is refused, and nothing follows AfterFight. None cannot be requested; only
// ResetForRestart returns to it, by writing the field directly.
bool Level::CanChangeStage(LevelStage from, LevelStage to) {
    switch (to) {
    case LevelStage::Constructor:
        return from == LevelStage::None;
    case LevelStage::Transition:
        // From None only at the start: the opening cut scene.
        return from == LevelStage::None || from == LevelStage::Constructor;
    case LevelStage::Fight:
        return from == LevelStage::Transition;
    case LevelStage::AfterFight:
        // The tower can fall already during the transition.
        return from == LevelStage::Transition || from == LevelStage::Fight;
    case LevelStage::None:
        return false;
    }
    return false;
}

// A refused step logs a warning and changes nothing, so callers such as StartFight and GoToFight
// need no stage check of their own. For example, a second press of the fight button asks for
// Transition from Transition and is turned down here.
void Level::SetLevelStage(LevelStage stage) {
    if (!_initialised) {
        Engine::ContractFailed("Level::SetLevelStage refused on '{0}': Init the level first", Name());
        return;
    }
    if (!CanChangeStage(_currentStage, stage)) {
        Engine::Log::Warning("Level '{0}': the stage {1} cannot follow {2}; the level stays in {2}", Name(),
                             LevelStageName(stage), LevelStageName(_currentStage));
        return;
    }
    // Written before the Enter method runs, because code called from there reads it: EnterFight
    // may call StartFightMode at once, and that refuses to work unless the stage is already Fight.
    // The stage event comes last, after the Enter method has done its work.
    _currentStage = stage;
    switch (stage) {
    case LevelStage::Constructor:
        EnterConstructor();
        break;
    case LevelStage::Transition:
        EnterTransition();
        break;
    case LevelStage::Fight:
        EnterFight();
        break;
    case LevelStage::AfterFight:
        EnterAfterFight();
        break;
    case LevelStage::None:
        break;
    }
    if (_levelStageGameEvent) {
        _levelStageGameEvent->Invoke(_currentStage);
    }
}

void Level::EnterConstructor() {
    Events.OnConstructorStarted.Invoke();
    if (auto* effects = _towerBuffEffects.Get()) {
        effects->IsShowEffect = false;
    }
    if (BackgroundMusic* music = Music()) {
        // Undoes the mute that EnterAfterFight leaves behind, so a level that starts over has
        // music again while building.
        music->SetMute(false);
        music->ChangeBackgroundMusic(SoundConfig::Instance().ConstructorMusic);
    }
}

// Reached from the build stage and, in the opening cut scene, directly from None. The fight does
// not start here: the level stays in this stage until StartFight is called, as FightTransition
// does once its camera move is over.
void Level::EnterTransition() {
    Events.OnTransitionStarted.Invoke();
    Constructor::Connector::HideAll();
    _fightManager->PrepareForFight();
    if (Constructor::TowerConstructor* constructor = _towerConstructor.Get()) {
        constructor->IsSaveGrid = false;
        constructor->SaveTowerBeforeFight();
    }
    if (auto* effects = _towerBuffEffects.Get()) {
        effects->IsShowEffect = true;
    }
    EventManager::Invoke(GameStatesEM::FightStarted);
    if (BackgroundMusic* music = Music()) {
        music->ChangeBackgroundMusic(SoundConfig::Instance().FightMusic);
    }
}

// Without a popup the fight mode starts within the stage change itself. With one, the level is
// already in Fight but the mode waits for the popup's callback, which may come much later.
void Level::EnterFight() {
    if (!_secondData) {
        StartFightMode();
        return;
    }
    // The fight starts when the popup closes; a popup that outlives the level starts
    // nothing.
    Engine::Ref<Level> self(*this);
    EventManager::Invoke<Data::ViewPopupData>(_secondData->EventPopup, _secondData->ViewPopup([self] {
        if (Level* level = self.Get()) {
            level->StartFightMode();
        }
    }));
}

// Both checks guard against a late or repeated popup callback. If the level has restarted while
// the popup was open, the level object still exists but its stage is no longer Fight, and the call
// is refused.
void Level::StartFightMode() {
    if (_fightModeStarted) {
        Engine::Log::Warning("Level '{0}': the fight mode has started already; it starts once per level",
                             Name());
        return;
    }
    if (_currentStage != LevelStage::Fight) {
        Engine::Log::Warning("Level '{0}': the fight mode starts only in the fight stage, not in {1}", Name(),
                             LevelStageName(_currentStage));
        return;
    }
    // Set only after both checks, so a refused call does not use up the one start. The immortality
    // buff is added before the mode starts, so that it is in place when the fight begins.
    _fightModeStarted = true;
    AddTutorialImmortality();
    if (auto* mode = FightModeHandler()) {
        mode->Start();
    }
}

void Level::AddTutorialImmortality() {
    // The first playable fight cannot be lost.
    ::Rampart::Battle::Buffs::TowerBuffManager* buffs = _towerBuffManager.Get();
    Levels::LevelsManager* levels = CurrentLevelsManager();
    // Applies when ActualLevel is exactly 1; 0, 2 and higher get no buff.
    if (buffs == nullptr || levels == nullptr || levels->ActualLevel() != 1) {
        return;
    }
    const std::string& path = ::Rampart::App::Config::GameConfig::Instance().TutorialSettings.ImmortalBuff;
    if (path.empty()) {
        Engine::Log::Warning(
            "Level '{0}': the first fight has no immortality: TutorialSettings.ImmortalBuff of "
            "Configs/GameConfig.json names no buff",
            Name());
        return;
    }
    // The buff settings are loaded from the configured path, which can throw. The error is caught
    // and logged here so that StartFightMode goes on and the fight starts without the buff.
    try {
        buffs->AddBuff(::Rampart::Battle::Buffs::Buff(
            ::Rampart::Core::Config::SharedAssets<::Rampart::Battle::Buffs::BuffConfig>::Get(path)));
    } catch (const std::exception& error) {
        Engine::Log::Error(
            "Level '{0}': the first fight has no immortality: TutorialSettings.ImmortalBuff of "
            "Configs/GameConfig.json names \"{1}\", which does not read: {2}",
            Name(), path, error.what());
    }
}

// Can be entered from Transition, when the tower falls before the fight; the mode is then told to
// stop although it was never started.
void Level::EnterAfterFight() {
    if (auto* mode = FightModeHandler()) {
        mode->Stop();
    }
    if (Constructor::TowerConstructor* constructor = _towerConstructor.Get()) {
        constructor->SaveActualTower();
    }
    if (BackgroundMusic* music = Music()) {
        music->SetMute(true);
    }
}

// Gates only GoToFight. PrepareForFight asks for the same stage without this check, so its caller
// can enter the transition with a tower that has no attacking block.
bool Level::CanStartFight() const {
    const auto* tower = _tower.Get();
    return tower != nullptr && tower->HasKeptAttackBlocks();
}

void Level::GoToFight() {
    // The button is shown only with an attacking block; a press without one is ignored.
    if (!CanStartFight()) {
        return;
    }
    SetLevelStage(LevelStage::Transition);
}

void Level::PrepareForFight() {
    SetLevelStage(LevelStage::Transition);
}

void Level::StartFight() {
    SetLevelStage(LevelStage::Fight);
}

// Decides whether a win or loss counts; the text serves only the log. The flag is tested first, so
// the second of two results, such as the tower falling just after the win, is a plain note and not
// a warning about the stage.
bool Level::TryTakeResult(const char* result) {
    if (_resultRaised) {
        Engine::Log::Info("Level '{0}': a {1} after the fight's result is ignored", Name(), result);
        return false;
    }
    if (!CanChangeStage(_currentStage, LevelStage::AfterFight)) {
        Engine::Log::Warning("Level '{0}': a {1} in the stage {2} is refused; results come in the fight",
                             Name(), result, LevelStageName(_currentStage));
        return false;
    }
    // Set before the caller raises its event, so a second result arriving while the listeners run
    // is already ignored. The stage was checked first, so no reward is announced for a result that
    // comes during building.
    _resultRaised = true;
    return true;
}

void Level::OnWon() {
    if (!TryTakeResult("win")) {
        return;
    }
    const CompositeCurrencyData bundle =
        WinReward(BattleFieldConfig::Instance(), _extensionData->RewardData.Money,
                  DestroyedModulesRefund(_towerConstructor.Get()));
    // The game-states manager unlocks the next level within this call.
    EventManager::Invoke<CompositeCurrencyData>(MainEnumEvent::Win, bundle);
    // Follows the event, so listeners to the win still find the level in the stage the result came
    // in. The refund was also worked out earlier, before EnterAfterFight saves the tower.
    SetLevelStage(LevelStage::AfterFight);
    if (auto* tower = _tower.Get()) {
        tower->SetTowerImmortal();
    }
}

void Level::OnLost() {
    if (!TryTakeResult("loss")) {
        return;
    }
    const CompositeCurrencyData bundle =
        LoseReward(BattleFieldConfig::Instance(), DestroyedModulesRefund(_towerConstructor.Get()));
    // Same order as in OnWon: reward, event, then stage.
    EventManager::Invoke<CompositeCurrencyData>(MainEnumEvent::Fail, bundle);
    SetLevelStage(LevelStage::AfterFight);
}

void Level::OnTowerPartDestroyed() {
    // A tower left without a gun cannot win: it falls at once.
    if (_currentStage != LevelStage::Fight) {
        return;
    }
    auto* tower = _tower.Get();
    // Three parts left with no attack block among them bring the tower down just as zero parts do.
    // No result is raised here; a loss reaches OnLost through the tower's AllPartsDestroyed event.
    if (tower != nullptr && (tower->TowerPartsCount() == 0 || !tower->HasAttackBlocks())) {
        tower->ExplodeTower();
    }
}

void Level::EndCutScene() {
    if (!_isCutScene) {
        return;
    }
    if (_cutSceneEnded) {
        Engine::Log::Warning("Level '{0}': the opening cut scene has ended already; it ends once", Name());
        return;
    }
    Levels::LevelsManager* levels = CurrentLevelsManager();
    // Returns before _cutSceneEnded is set, so a later call can still end the cut scene once the
    // context is there.
    if (levels == nullptr) {
        Engine::Log::Error(
            "Level '{0}': the opening cut scene ended without a game context; no level follows", Name());
        return;
    }
    // Set before the event and the level load, so a call made from inside them is refused and the
    // next level is not unlocked twice. Unlocking has to come before LoadLevel, which is meant to
    // open the level that follows.
    _cutSceneEnded = true;
    EventManager::Invoke(GameStatesEM::CutSceneEnded);
    levels->UnlockNextLevel();
    levels->LoadLevel();
    ::Rampart::App::Sound::SoundPlayer::SetSoundEnabled(true);
}

// Clears what belongs to one run of the level. The level data is left alone because Init replaces
// it right afterwards.
void Level::ResetForRestart() {
    Unsubscribe();
    _disposables.Clear();
    _currentStage = LevelStage::None;
    _isCutScene = false;
    _cutSceneEnded = false;
    _fightModeStarted = false;
    _resultRaised = false;
}

// Skipping this before a restart would leave the old handlers in place beside the new ones, and
// each destroyed part would be handled twice. The manager and the tower may be gone already when
// the scene closes, so each is checked; the ids are zeroed either way.
void Level::Unsubscribe() {
    if (auto* fight = _fightManager.Get()) {
        fight->FightEnded.Unsubscribe(_fightEndedSubscription);
    }
    if (auto* tower = _tower.Get()) {
        tower->TowerPartDestroyed.Unsubscribe(_partDestroyedSubscription);
        tower->AllPartsDestroyed.Unsubscribe(_allPartsDestroyedSubscription);
    }
    _fightEndedSubscription = 0;
    _partDestroyedSubscription = 0;
    _allPartsDestroyedSubscription = 0;
}

// _instance is cleared only while it still refers to this level, because a level initialised later
// may have put itself there.
void Level::OnDestroy() {
    Unsubscribe();
    _disposables.Dispose();
    // A win popup waiting for its delay must not find a level whose scene is gone.
    if (_instance.Get() == this) {
        _instance.Reset();
    }
}

} // namespace Corvane::Rampart::Core
