/*
 * Runs a module from the build stage to its wreck. Init ties the catalogue entry, block, joints
 * and hittable together and subscribes to the block and the hittable; after that their events
 * drive the level, removal and death handling. The served level is the hinge: it is worked out
 * from the level parameter, the catalogue and the behaviours found, and it picks both the active
 * behaviour and the preset. Whatever may change the level therefore ends in ChangeTowerBattle,
 * which brings behaviour, preset, maximum health and look back into step.
 */
#include "battle/tower/TowerPart.h"

#include "app/input/ModuleInputHandler.h"
#include "battle/buffs/BuffUtils.h"
#include "battle/constructor/ConnectionsView.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/LevelUpEffect.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ITowerPartsHandler.h"
#include "battle/tower/ShieldBlock.h"
#include "battle/tower/TowerPartBattle.h"
#include "combat/damage/DamageableLight.h"
#include "core/visuals/IVisualService.h"
#include "core/visuals/VisualPreset.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "meta/upgrades/IntUpgradeableParameter.h"

#include <algorithm>

namespace Rampart::Battle::Tower {

using Corvane::Rampart::Core::Constructor::PlacementMode;

TowerPart::TowerPart() = default;
TowerPart::~TowerPart() = default;

void TowerPart::Init(int level, ITowerPartsHandler& towerPartsHandler,
                     Core::Visuals::IVisualService& visualService) {
    // The tower arrives as an interface but is held as a component reference, so it must be both;
    // TowerPartsHandler() casts it back.
    auto* handlerComponent = dynamic_cast<Engine::Component*>(&towerPartsHandler);
    if (handlerComponent == nullptr) {
        Engine::ContractFailed("'{}': TowerPart::Init refused: the tower is not a component; give the module "
                               "its Tower",
                               Name());
        return;
    }
    BlockConfig* config = Config();
    Block* block = Constructor();
    Joints* joints = ConnectorsHandler();
    Hittable* hittable = Damageable();
    // Checked before anything is changed, so a refused second Init leaves the subscriptions and
    // the level of the first as they were.
    if (config == nullptr || block == nullptr || joints == nullptr || hittable == nullptr) {
        Engine::ContractFailed(
            "'{}': TowerPart::Init refused: the module lacks its {}; set it in the module's "
            "template",
            Name(),
            config == nullptr   ? "catalogue entry"
            : block == nullptr  ? "constructor block"
            : joints == nullptr ? "connectors handler"
                                : "damageable");
        return;
    }
    // A repeated Init would otherwise leave the old handlers subscribed beside the new ones, and
    // one level change would run twice. It must come before the followed references are
    // overwritten below.
    ReleaseSubscriptions();
    _towerPartsHandler = Engine::Ref<Engine::Component>(handlerComponent);
    _visualService = &visualService;
    // Creates the level parameter that the block is given two lines on, so it has to run first.
    InitLevel(level);
    // Written into the settings held by the catalogue entry itself, before the block is given
    // them.
    config->ConstructorSettings.MaxLevel = config->MaxLevel();
    block->Init(config->ConstructorSettings, _levelParameter);
    joints->Init(Engine::Ref<TowerPart>(*this), config->ConstructorSettings.NeedConnectionsCount);
    if (Fixings* fixings = _connections.Get()) {
        fixings->Init(_connectorsHandler);
    }
    _followedBlock = _constructorLogic;
    _levelChangedSubscription = block->LevelChanged.Subscribe([this] { OnLevelChanged(); });
    _destroingSubscription = block->Destroing.Subscribe([this] { OnBlockDestroying(); });
    _isUpdateConstructorView = true;
    // ServedLevel counts the behaviours collected here, so this comes before ChangeTowerBattle;
    // with an empty list no level would be served.
    CollectBlockLogics();
    _followedDamageable = _damageable;
    _deathSubscription = hittable->OnDeath.Subscribe([this] { OnDamageableDeath(); });
    ChangeTowerBattle();
    // A module initialised again during a fight goes back to its fight state: this undoes the
    // build look switched on above and refills the health after the new maximum is set.
    // OnFightBegin is invoked again too.
    if (_inFightState) {
        InitForBattle();
    }
}

// With a template level of 2 and a top level of 5, a request for 1 gives 2 and a request for 7
// gives 5. The result is stored in _level, so a later call can raise the level but not lower it
// below that. Without a catalogue entry the top level is 0, and so is the result. The new
// parameter is not handed to the block here; Init does that.
void TowerPart::InitLevel(int level) {
    _level = std::clamp(std::max(_level, level), 0, MaxLevel());
    _levelParameter = std::make_shared<Meta::Upgrades::IntUpgradeableParameter>(_level);
    _levelParameter->IsUpgradeable = true;
    _levelParameter->Type = Meta::Upgrades::ParameterTypes::Lvl;
}

const TowerPart::BuildSettings* TowerPart::ConstructorSettings() const {
    const BlockConfig* config = Config();
    return config != nullptr ? &config->ConstructorSettings : nullptr;
}

// Without a catalogue entry the answer is Gun, so it does not prove that the module is one.
BlockType TowerPart::Type() const {
    const BuildSettings* settings = ConstructorSettings();
    return settings != nullptr ? settings->Type : BlockType::Gun;
}

bool TowerPart::IsMainPart() const {
    const BuildSettings* settings = ConstructorSettings();
    return settings != nullptr && settings->IsCoreBlock;
}

int TowerPart::Level() const {
    return _levelParameter ? _levelParameter->Value() : _level;
}

int TowerPart::LevelBase() const {
    return _levelParameter ? _levelParameter->ValueBase : _level;
}

int TowerPart::MaxLevel() const {
    const BlockConfig* config = Config();
    return config != nullptr ? config->MaxLevel() : 0;
}

// With 5 catalogue levels and 3 behaviours, level 2 is served by 2 and level 4 by 3; with 5
// behaviours, a level buffed to 6 is served by 5. The result is 1-based, so users subtract 1 to
// index the behaviours and presets, and must rule out 0 first.
int TowerPart::ServedLevel() const {
    const int available = std::min(MaxLevel(), static_cast<int>(_blockLogics.size()));
    return std::clamp(Level(), 0, available);
}

void TowerPart::SetIsConnectedToTower(bool isConnected) {
    _isConnectedWithTower = isConnected;
    UpdateView();
}

bool TowerPart::IsLock() const {
    const Block* block = Constructor();
    return block != nullptr && block->IsLock();
}

// The block holds the state that IsLock reads; the input handler only follows it. Without a block,
// IsLock stays false whatever is set here.
void TowerPart::SetIsLock(bool isLock) {
    if (Block* block = Constructor()) {
        block->SetIsLock(isLock);
    }
    if (App::Input::ModuleInputHandler* input = _moduleInputHandler.Get()) {
        input->SetActive(!isLock);
        input->SetEnabled(!isLock);
    }
}

TowerPart::Joints* TowerPart::ConnectorsHandler() const {
    return _connectorsHandler.Get();
}

TowerPart::Block* TowerPart::Constructor() const {
    return _constructorLogic.Get();
}

TowerPart::Hittable* TowerPart::Damageable() const {
    return _damageable.Get();
}

TowerPart::FightBehaviour* TowerPart::TowerPartBattle() const {
    return _towerPartBattle.Get();
}

void TowerPart::UpdateView() {
    if (Fixings* fixings = _connections.Get()) {
        if (_isConnectedWithTower) {
            fixings->AttachFixings();
        } else {
            fixings->Detach();
        }
    }
    Block* block = Constructor();
    // The flag holds back only the block's build look; the fixings above follow the connection
    // during a fight as well. A joined module whose block is not in a correct position still shows
    // Blocked.
    if (_isUpdateConstructorView && block != nullptr) {
        const bool standsWell = _isConnectedWithTower && block->InCorrectPos;
        block->UpdateView(standsWell ? PlacementMode::None : PlacementMode::Blocked);
    }
}

void TowerPart::InitForBattle() {
    SetIsLock(true);
    // From here on, UpdateView leaves the block alone, so a change of connection in the fight
    // cannot bring the build colours back.
    _isUpdateConstructorView = false;
    _inFightState = true;
    if (Hittable* hittable = Damageable()) {
        hittable->ResetHP();
    }
    _events.OnFightBegin.Invoke();
}

void TowerPart::ActivateBattleMode() {
    if (FightBehaviour* battle = TowerPartBattle()) {
        battle->ActivateLogic();
    }
    if (Block* block = Constructor()) {
        block->ShowOutline(false);
    }
    UpdateVisualPreset();
}

void TowerPart::DisableBattleMode() {
    if (FightBehaviour* battle = TowerPartBattle()) {
        battle->DisableLogic();
    }
}

void TowerPart::ChangeTowerBattle() {
    const int served = ServedLevel();
    for (std::size_t i = 0; i < _blockLogics.size(); ++i) {
        if (FightBehaviour* logic = _blockLogics[i].Get()) {
            // Index i serves level i + 1: with level 2 served out of three, index 1 is switched on
            // and indices 0 and 2 are switched off.
            logic->GetSceneObject().SetActive(static_cast<int>(i) + 1 == served);
        }
    }
    // An empty reference at the served index is treated like level 0: no behaviour is in use.
    FightBehaviour* battle = served >= 1 ? _blockLogics[static_cast<std::size_t>(served - 1)].Get() : nullptr;
    _towerPartBattle = battle;
    if (battle == nullptr) {
        // Nothing serves this level: no preset is in use, none is asked for.
        _blockPreset = _copyPreset ? _presetCopy.get() : nullptr;
        return;
    }
    Preset* preset = GetBlockPreset();
    Hittable* hittable = Damageable();
    if (preset == nullptr || hittable == nullptr) {
        return;
    }
    // The behaviour gets the module's own preset by reference, which is why presets once made are
    // kept rather than replaced.
    battle->Init(*preset, *hittable);
    hittable->SetMaxHp(preset->Hp.Value());
    // Comes after _towerPartBattle is set, because the look is handed to the behaviour in use.
    UpdateVisualPreset();
}

TowerPart::Preset* TowerPart::GetBlockPreset() {
    const int served = ServedLevel();
    const BlockConfig* config = Config();
    // The served level never passes the catalogue's levels, so the catalogue is never
    // asked for a level it has no preset for; level 0 asks nothing.
    Preset* catalogued = served >= 1 && config != nullptr ? config->GetSpecificPreset(served) : nullptr;
    // In this mode the level matters only for the first copy: one made from the level 1 preset is
    // still returned when level 3 is served.
    if (_copyPreset) {
        if (!_presetCopy) {
            // With a custom preset asked for but none set, the catalogue is no fallback: no copy
            // is made, null is returned and the next call tries again.
            const Preset* source = _useCustomPreset ? _preset.get() : catalogued;
            if (source != nullptr) {
                _presetCopy = source->Copy();
            }
        }
        _blockPreset = _presetCopy.get();
        return _blockPreset;
    }
    if (catalogued == nullptr) {
        _blockPreset = nullptr;
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(served - 1);
    // A module that starts at level 3 gets three elements, the first two empty until their levels
    // are served. Growing the vector moves the owning pointers, not the presets, so references
    // held by behaviours stay valid.
    if (_levelPresets.size() <= index) {
        _levelPresets.resize(index + 1);
    }
    if (!_levelPresets[index]) {
        _levelPresets[index] = catalogued->Copy();
    }
    _blockPreset = _levelPresets[index].get();
    return _blockPreset;
}

void TowerPart::ApplyBuffs(std::span<const Buffs::BuffConfig* const> buffs) {
    // The level first: a level buff may change which level's preset is served, and
    // that preset is the one the buffs must reach.
    if (_levelParameter) {
        // The span needs the address of a pointer, so this local serves as an array of one.
        Meta::Upgrades::IntUpgradeableParameter* level = _levelParameter.get();
        level->Reset();
        Buffs::BuffUtils::ApplyBuffs(buffs, {}, std::span(&level, 1));
    }
    if (ServedLevel() >= 1) {
        if (Preset* preset = GetBlockPreset()) {
            // Clearing the earlier buffs first keeps repeated calls from stacking. With base level
            // 2 and a buff of one level, the level 3 preset is the one reset and buffed; the level
            // 2 copy keeps its old buffs until this method next reaches it.
            Buffs::BuffUtils::ResetBuffs(*preset);
            Buffs::BuffUtils::ApplyBuffs(buffs, *preset);
        }
    }
    // Switches to the behaviour of the level just buffed and carries a changed Hp into the
    // hittable's maximum.
    ChangeTowerBattle();
}

void TowerPart::UpdateVisualPreset() {
    const Hittable* hittable = Damageable();
    if (_visualService == nullptr || hittable == nullptr) {
        return;
    }
    const int level = Level();
    const Core::Visuals::VisualPreset* preset = _visualService->GetPreset(hittable->Team(), level);
    if (FightBehaviour* battle = TowerPartBattle()) {
        // The behaviour gets the buffed level, not the served one, and is told even when there is
        // no visual preset; the fixings then keep their material.
        battle->SetVisualPreset(preset, level);
    }
    Fixings* fixings = _connections.Get();
    if (preset == nullptr || fixings == nullptr) {
        return;
    }
    if (std::shared_ptr<Engine::Material> material =
            Core::Visuals::FindPresetMaterial(preset->BlockMaterial, Name())) {
        fixings->SetMaterial(std::move(material));
    }
}

void TowerPart::ShotLvlUpEffect() {
    if (!_levelEffectBlueprint.IsSet()) {
        return;
    }
    const Hittable* hittable = Damageable();
    const Engine::Vector3 position =
        hittable != nullptr ? hittable->CenterBody().Position() : GetTransform().Position();
    Engine::SceneObject& label =
        Engine::Instantiate(_levelEffectBlueprint, position, Engine::Quaternion::Identity());
    if (auto* effect = label.GetComponent<Corvane::Rampart::Core::Constructor::LevelUpEffect>()) {
        effect->ShowEffect(Level());
    }
}

void TowerPart::SetImmortal(bool isImmortal) {
    if (Hittable* hittable = Damageable()) {
        hittable->SetIsImmortal(isImmortal);
    }
    // The cast gives null both for another kind of behaviour and for none in use, so level 0 needs
    // no check of its own.
    if (auto* shield = dynamic_cast<ShieldBlock*>(TowerPartBattle())) {
        shield->SetShieldImmortal(isImmortal);
    }
}

void TowerPart::ResetHP() {
    if (Hittable* hittable = Damageable()) {
        hittable->ResetHP();
    }
    if (auto* shield = dynamic_cast<ShieldBlock*>(TowerPartBattle())) {
        shield->ResetShieldHp();
    }
}

void TowerPart::SetTeam(Combat::Damage::Team team) {
    if (Hittable* hittable = Damageable()) {
        hittable->SetTeam(team);
    }
}

// Listeners of OnDeath run while the module still hangs under its parent and its wreck is already
// shown. Each call invokes OnDeath, and the scene object is not destroyed here.
void TowerPart::Kill() {
    if (Hittable* hittable = Damageable()) {
        hittable->SetHP(0);
    }
    if (FightBehaviour* battle = TowerPartBattle()) {
        battle->Die();
    }
    _events.OnDeath.Invoke();
    GetSceneObject().SetParent(nullptr);
    if (Fixings* fixings = _connections.Get()) {
        fixings->Detach();
    }
}

void TowerPart::ForceKill() {
    if (Hittable* hittable = Damageable()) {
        hittable->Kill();
    }
}

// The pointers lead into the preset in use and are owned by the module. After a change of level
// they may belong to a preset no longer served, so fetch them again.
std::vector<Meta::Upgrades::FloatUpgradeableParameter*> TowerPart::GetFloatParameters() {
    return _blockPreset != nullptr ? _blockPreset->GetFloatParameters()
                                   : std::vector<Meta::Upgrades::FloatUpgradeableParameter*>{};
}

std::vector<Meta::Upgrades::IntUpgradeableParameter*> TowerPart::GetIntParameters() {
    std::vector<Meta::Upgrades::IntUpgradeableParameter*> parameters;
    if (_blockPreset != nullptr) {
        parameters = _blockPreset->GetIntParameters();
    }
    // Added even when no preset is in use, so a level buff can still reach a module at level 0.
    if (_levelParameter) {
        parameters.push_back(_levelParameter.get());
    }
    return parameters;
}

void TowerPart::OnDestroy() {
    // The handlers capture this module, so they are released before the listeners of Destroyed run
    // and before the object goes.
    ReleaseSubscriptions();
    Destroyed.Raise(*this);
}

ITowerPartsHandler* TowerPart::TowerPartsHandler() const {
    return dynamic_cast<ITowerPartsHandler*>(_towerPartsHandler.Get());
}

void TowerPart::OnLevelChanged() {
    if (_levelParameter) {
        // A merge or upgrade may have written a base past the top: 6 with a top level of 5 becomes
        // 5 before the label and the behaviours read it.
        _levelParameter->ValueBase = std::clamp(_levelParameter->ValueBase, 0, MaxLevel());
    }
    ShotLvlUpEffect();
    ChangeTowerBattle();
    if (ITowerPartsHandler* tower = TowerPartsHandler()) {
        // Told last, because the tower answers by applying buffs, which works on the level and
        // behaviour settled above.
        tower->BlockParameterChanged(*this);
    }
}

void TowerPart::OnBlockDestroying() {
    // The copy is free again now, not only once the object goes at the end of the frame:
    // the shop may count its copies before then.
    if (BlockConfig* config = Config()) {
        config->UnregisterInstance(*this);
    }
    if (ITowerPartsHandler* tower = TowerPartsHandler()) {
        tower->UnRegisterBlock(*this);
    }
    Engine::Object::Destroy(GetSceneObject());
}

void TowerPart::OnDamageableDeath() {
    if (ITowerPartsHandler* tower = TowerPartsHandler()) {
        // The tower lets go of the module before Kill detaches it from its parent.
        tower->UnRegisterBlock(*this);
    }
    Kill();
}

// Works on the references Init recorded, not on the editor's fields, which may point elsewhere by
// now. Once these are reset a second call does nothing, so both Init and OnDestroy may call it.
void TowerPart::ReleaseSubscriptions() {
    if (Block* block = _followedBlock.Get()) {
        block->LevelChanged.Unsubscribe(_levelChangedSubscription);
        block->Destroing.Unsubscribe(_destroingSubscription);
    }
    if (Hittable* hittable = _followedDamageable.Get()) {
        hittable->OnDeath.Unsubscribe(_deathSubscription);
    }
    _followedBlock.Reset();
    _followedDamageable.Reset();
    _levelChangedSubscription = 0;
    _destroingSubscription = 0;
    _deathSubscription = 0;
}

void TowerPart::CollectBlockLogics() {
    // Cleared before the parent is checked, so a module without one ends with no behaviours and
    // serves level 0.
    _blockLogics.clear();
    Engine::SceneObject* parent = _blockLogicParent.Get();
    if (parent == nullptr) {
        return;
    }
    std::vector<FightBehaviour*> found;
    parent->GetComponentsInChildren(found, true);
    _blockLogics.assign(found.begin(), found.end());
    // A mismatch is only reported, since ServedLevel copes with both cases: 3 behaviours for 5
    // levels leave the third serving levels 3 to 5, while a sixth behaviour for 5 levels is never
    // activated.
    if (static_cast<int>(_blockLogics.size()) != MaxLevel()) {
        Engine::Log::Warning(
            "'{}': the module has {} fight behaviours for the {} levels of its catalogue entry; "
            "levels without a behaviour are served by the last one there is",
            Name(), _blockLogics.size(), MaxLevel());
    }
}

} // namespace Rampart::Battle::Tower
