/*
 * Keeps the list of a tower's modules, works out which of them hang together with the core, and
 * runs them through the fight. Modules join and leave through RegisterBlock and UnRegisterBlock;
 * in a fight a removal walks the joints again and kills what was cut off. The walk, Visit with
 * PassesCoreTest as its gate, leaves its result as a flag on the modules, which later tests read.
 * PrepareForFight must come before StartAttack, since it drops loose modules, readies the rest and
 * gathers the guns that UpdateState starts and stops.
 */
#include "battle/tower/Tower.h"

#include "battle/buffs/TowerBuffApplier.h"
#include "battle/constructor/Connector.h"
#include "battle/constructor/ConnectorUtils.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/tower/AttackingBlock.h"
#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/BuffBlockPreset.h"
#include "battle/tower/Deflector.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/ShieldBlockPreset.h"
#include "battle/tower/TowerPart.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <algorithm>
#include <array>

namespace Rampart::Battle::Tower {
namespace {

using Corvane::Rampart::Core::Constructor::Connector;
using Corvane::Rampart::Core::Constructor::ConnectorsHandler;
using Corvane::Rampart::Core::Constructor::ConnectorUtils;

bool Holds(const Tower::Parts& parts, const TowerPart& part) {
    return std::find(parts.begin(), parts.end(), &part) != parts.end();
}

// Keeps the order of first insertion, which the walk's results pass on to their users.
void AppendOnce(Tower::Parts& parts, TowerPart& part) {
    if (!Holds(parts, part)) {
        parts.emplace_back(part);
    }
}

} // namespace

// Takes the walk lists of this nesting depth, made on first use and kept.
class Tower::WalkScope {
public:
    // The first walk makes list set 0 and raises the depth to 1; a walk nested in it makes set 1.
    // Once both have ended the depth is 0 again and the next walk reuses set 0. The sets sit
    // behind unique_ptr, so growing the vector in a nested walk leaves the outer scope's pointer
    // valid.
    explicit WalkScope(Tower& tower) : _tower(tower) {
        if (tower._walkDepth == tower._walkLists.size()) {
            tower._walkLists.push_back(std::make_unique<WalkLists>());
        }
        _lists = tower._walkLists[tower._walkDepth++].get();
    }
    // Scopes must end in the reverse order of their creation, which local variables guarantee.
    ~WalkScope() { --_tower._walkDepth; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

    WalkLists& Lists() const { return *_lists; }

private:
    Tower& _tower;
    WalkLists* _lists;
};

Tower::Tower() = default;
Tower::~Tower() = default;

void Tower::Init(Buffs::IBuffManager& buffManager) {
    // Drops what an earlier Init set up, so a repeated call does not leave two subscriptions.
    ReleaseSubscriptions();
    if (AimPoint* point = _shootingPoint.Get()) {
        // Remembers the point actually subscribed to: `_shootingPoint` may be set to another one
        // later, and the unsubscribe has to go to this one.
        _followedShootingPoint = _shootingPoint;
        _modeSubscription = point->ModeChanged.Subscribe([this](Mode mode) { UpdateState(mode); });
    }
    _towerBuffApplier = std::make_unique<Buffs::TowerBuffApplier>(*this, buffManager);
    _parametersSubscription =
        _towerBuffApplier->BlockParametersUpdated.Subscribe([this] { ReInitAttackingBlocks(); });
}

void Tower::OnDestroy() {
    // The point's event holds a callback that captures this tower, so it must be removed before
    // the tower is gone.
    ReleaseSubscriptions();
}

void Tower::ReleaseSubscriptions() {
    if (AimPoint* point = _followedShootingPoint.Get()) {
        point->ModeChanged.Unsubscribe(_modeSubscription);
    }
    _followedShootingPoint.Reset();
    _modeSubscription = 0;
    // Its subscription goes with it.
    _towerBuffApplier.reset();
    _parametersSubscription = 0;
}

int Tower::TowerPartsCount() const {
    // Counts live modules rather than taking the list's size, because references to destroyed
    // modules can remain in the list.
    return static_cast<int>(std::count_if(_towerParts.begin(), _towerParts.end(),
                                          [](const Engine::Ref<TowerPart>& part) { return part.IsAlive(); }));
}

TowerPart* Tower::MainBlock() const {
    for (const Engine::Ref<TowerPart>& ref : _towerParts) {
        TowerPart* part = ref.Get();
        if (part != nullptr && part->IsMainPart()) {
            return part;
        }
    }
    return nullptr;
}

bool Tower::HadBoughtBlocks() const {
    return std::any_of(_towerParts.begin(), _towerParts.end(), [](const Engine::Ref<TowerPart>& ref) {
        const TowerPart* part = ref.Get();
        return part != nullptr && !part->IsMainPart();
    });
}

// Foretells, without a walk, whether a module would end up among the connected ones of
// GetConnectedTowerParts. The free-standing rule is the same as there, and the two must change
// together. Without a core nothing is kept, not even a module that stands free.
bool Tower::IsKeptByTheCut(const TowerPart& towerPart) const {
    if (_isFightStage) {
        return true;
    }
    // The flags are current: the build stage walks the tower after every change.
    const TowerPart::Block* block = towerPart.Constructor();
    const bool standsFree = block != nullptr && !block->IsRequireConnection() && block->InCorrectPos;
    return MainBlock() != nullptr && (towerPart.IsConnectedToTower() || standsFree);
}

bool Tower::HasAttackBlocks() const {
    return std::any_of(_towerParts.begin(), _towerParts.end(), [](const Engine::Ref<TowerPart>& ref) {
        const TowerPart* part = ref.Get();
        // A module without a fight behaviour gives a null pointer, for which dynamic_cast yields
        // null, so it counts as no gun.
        return part != nullptr && dynamic_cast<const AttackingBlock*>(part->TowerPartBattle()) != nullptr;
    });
}

bool Tower::HasKeptAttackBlocks() const {
    return std::any_of(_towerParts.begin(), _towerParts.end(), [this](const Engine::Ref<TowerPart>& ref) {
        const TowerPart* part = ref.Get();
        return part != nullptr && dynamic_cast<const AttackingBlock*>(part->TowerPartBattle()) != nullptr &&
               IsKeptByTheCut(*part);
    });
}

std::vector<Engine::Ref<ConnectorsHandler>> Tower::AllTowerConnectorHandlers() const {
    std::vector<Engine::Ref<ConnectorsHandler>> handlers;
    handlers.reserve(_towerParts.size());
    for (const Engine::Ref<TowerPart>& ref : _towerParts) {
        if (const TowerPart* part = ref.Get()) {
            handlers.emplace_back(part->ConnectorsHandler());
        }
    }
    return handlers;
}

bool Tower::Contains(const TowerPart& towerPart) const {
    return Holds(_towerParts, towerPart);
}

bool Tower::IsBuffModule(const TowerPart& towerPart) {
    return dynamic_cast<const BuffBlockPreset*>(towerPart.BlockPreset()) != nullptr;
}

void Tower::RegisterBlock(TowerPart& towerPart) {
    if (Contains(towerPart)) {
        return;
    }
    // Listed before the event, so handlers already find the module in the tower; TowerChanged
    // comes last, after the buffs have been applied.
    _towerParts.emplace_back(towerPart);
    TowerPartAdded.Raise(towerPart);
    BlockParameterChanged(towerPart);
    TowerChanged.Raise();
}

void Tower::BlockParameterChanged(TowerPart& towerPart) {
    ReapplyBuffs(towerPart);
}

void Tower::ReapplyBuffs(TowerPart& towerPart) {
    if (!_towerBuffApplier) {
        return;
    }
    // A buff module affects the whole tower, so the parameters of the blocks are updated together;
    // another module needs just the present buffs applied to itself.
    if (IsBuffModule(towerPart)) {
        _towerBuffApplier->UpdateBlocksParameters();
    } else {
        _towerBuffApplier->ApplyBuffs(towerPart);
    }
}

void Tower::UnRegisterBlock(TowerPart& towerPart) {
    // Also the answer to a module reported twice (its block destroyed after its death,
    // a handler removing it while the collapse holds it): it has left already.
    if (!Contains(towerPart)) {
        return;
    }
    bool buffModuleLeft = IsBuffModule(towerPart);
    UnConnectTowerPart(towerPart);
    // Collapse stands left of the `||` because it must run for its effects: with the operands
    // swapped, a destroyed buff module would short-circuit it and leave the cut-off modules
    // standing. In the build stage and in a static tower nothing falls.
    if (_isFightStage && !_isStatic) {
        // A buff module cut off takes its buffs with it as surely as one destroyed.
        buffModuleLeft = Collapse() || buffModuleLeft;
    }
    if (buffModuleLeft) {
        UpdateTowerParameters();
    }
    TowerChanged.Raise();
}

void Tower::UnConnectTowerPart(TowerPart& towerPart) {
    const auto found = std::find(_towerParts.begin(), _towerParts.end(), &towerPart);
    if (found == _towerParts.end()) {
        return;
    }
    _towerParts.erase(found);
    // Its neighbours' joints may still lead to it until the next pairing: as a module
    // that left, it must no longer count for them as one that holds.
    towerPart.SetIsConnectedToTower(false);
    const auto* gun = dynamic_cast<const ManualAttackingBlock*>(towerPart.TowerPartBattle());
    // For a module that is not such a gun, `gun` is null and the test removes just the dead
    // references.
    std::erase_if(_manualAttackingBlocks, [gun](const Engine::Ref<ManualAttackingBlock>& ref) {
        const ManualAttackingBlock* live = ref.Get();
        return live == nullptr || live == gun;
    });
    if (_isFightStage) {
        AppendOnce(_destroyingBlocks, towerPart);
        // The module is already out of the list, so the last one to leave brings the count to 0.
        // AllPartsDestroyed is then raised before that module's own TowerPartDestroyed.
        if (TowerPartsCount() == 0) {
            AllPartsDestroyed.Raise();
        }
    }
    TowerPartDestroyed.Raise(towerPart);
}

// Unlike RegisterBlock, this raises no event and applies no buffs; null entries and modules
// already listed are skipped.
void Tower::AddBlocks(std::span<TowerPart* const> towerParts) {
    for (TowerPart* part : towerParts) {
        if (part != nullptr) {
            AppendOnce(_towerParts, *part);
        }
    }
}

void Tower::ClearBlocks() {
    _towerParts.clear();
}

void Tower::ConnectTowerParts() {
    // Old pairs go first, so a module that has moved does not stay joined to its former neighbour.
    ClearAllConnections();
    _handlers.clear();
    // The handlers of the whole tower are gathered before the first pairing, so that the first
    // module can also pair with the last.
    for (const Engine::Ref<TowerPart>& ref : _towerParts) {
        if (const TowerPart* part = ref.Get()) {
            _handlers.emplace_back(part->ConnectorsHandler());
        }
    }
    for (const Engine::Ref<TowerPart>& ref : _towerParts) {
        const TowerPart* part = ref.Get();
        const ConnectorsHandler* joints = part != nullptr ? part->ConnectorsHandler() : nullptr;
        if (joints != nullptr) {
            ConnectorUtils::TryConnect(_handlers, *joints, part->GetTransform().Position(), _pairScratch);
        }
    }
}

void Tower::ClearAllConnections() {
    for (const Engine::Ref<TowerPart>& ref : _towerParts) {
        const TowerPart* part = ref.Get();
        if (ConnectorsHandler* joints = part != nullptr ? part->ConnectorsHandler() : nullptr) {
            joints->DisconnectAllJoints();
        }
    }
}

// The lists are scratch here; what callers get is the connection flag on each module. Pass
// `reconnect` when modules have moved or been added, because the walk follows the existing joints
// and does not look at positions.
void Tower::UpdateConnectedTowerParts(bool reconnect) {
    if (reconnect) {
        ConnectTowerParts();
    }
    WalkScope scope(*this);
    WalkLists& lists = scope.Lists();
    // The first pass can only flag a module whose partners were flagged before it was
    // reached; the second starts from the flags the first left.
    for (int pass = 0; pass < 2; ++pass) {
        GetConnectedTowerParts(_towerParts, lists.Connected, lists.NotConnected);
    }
}

// Splits the given modules into those that hold and those that do not, and updates their flags.
// Both outputs are cleared at the start, so neither may be the list that `towerParts` views.
void Tower::GetConnectedTowerParts(std::span<const Engine::Ref<TowerPart>> towerParts, Parts& connected,
                                   Parts& notConnected) {
    connected.clear();
    notConnected.clear();
    WalkScope scope(*this);
    WalkLists& lists = scope.Lists();
    lists.Remaining.clear();
    lists.NotJoined.clear();
    for (const Engine::Ref<TowerPart>& ref : towerParts) {
        if (TowerPart* part = ref.Get()) {
            AppendOnce(lists.Remaining, *part);
        }
    }
    TowerPart* core = MainBlock();
    if (core == nullptr) {
        // Without a core nothing holds, and no flag changes.
        notConnected = lists.Remaining;
        return;
    }
    Visit(*core, *core, connected, lists);
    // Modules that need no joint stay where their rule lets them stand.
    for (std::size_t i = lists.Remaining.size(); i-- > 0;) {
        const TowerPart* part = lists.Remaining[i].Get();
        const TowerPart::Block* block = part != nullptr ? part->Constructor() : nullptr;
        if (block != nullptr && !block->IsRequireConnection() && block->InCorrectPos) {
            // The flag is not raised for a module that merely stands free, so IsKeptByTheCut has
            // to test this rule itself.
            connected.push_back(lists.Remaining[i]);
            // The loop runs from the back, so the erase shifts just entries it has already looked
            // at.
            lists.Remaining.erase(lists.Remaining.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // A module refused at one neighbour may have been accepted from another or may stand free,
    // hence the check against `connected`. The refused ones are also still in Remaining, and
    // AppendOnce keeps them from being listed twice.
    for (const Engine::Ref<TowerPart>& ref : lists.NotJoined) {
        TowerPart* part = ref.Get();
        if (part != nullptr && !Holds(connected, *part)) {
            AppendOnce(notConnected, *part);
        }
    }
    for (const Engine::Ref<TowerPart>& ref : lists.Remaining) {
        if (TowerPart* part = ref.Get()) {
            AppendOnce(notConnected, *part);
        }
    }
    // Modules the walk never reached would otherwise keep the flag of an earlier walk and go on
    // holding up their neighbours.
    for (const Engine::Ref<TowerPart>& ref : notConnected) {
        if (TowerPart* part = ref.Get()) {
            part->SetIsConnectedToTower(false);
        }
    }
}

// Walks depth first along the joints. Say a module needs two joints on one side, one to each of
// two neighbours whose flags start out false: reached from the first it counts 1 and is refused,
// reached again from the second it counts 2 and joins.
void Tower::Visit(TowerPart& towerPart, const TowerPart& core, Parts& connected, WalkLists& lists) {
    const auto found = std::find(lists.Remaining.begin(), lists.Remaining.end(), &towerPart);
    // A module already joined, or not among those given to the walk, ends the recursion here; this
    // is what stops it on rings of modules.
    if (found == lists.Remaining.end()) {
        return;
    }
    const bool joined = &towerPart == &core || PassesCoreTest(towerPart);
    // Set before the neighbours are visited, because their own test counts joints to flagged
    // modules. The core needs no test, as it is what the others hang from.
    towerPart.SetIsConnectedToTower(joined);
    if (!joined) {
        // It stays among the remaining modules: another neighbour may reach it later.
        AppendOnce(lists.NotJoined, towerPart);
        return;
    }
    connected.emplace_back(towerPart);
    // Must precede the recursion: deeper visits erase from the same vector, after which `found`
    // would no longer be valid.
    lists.Remaining.erase(found);
    const ConnectorsHandler* joints = towerPart.ConnectorsHandler();
    if (joints == nullptr) {
        return;
    }
    for (const Engine::Ref<Connector>& jointRef : joints->GetAll()) {
        const Connector* joint = jointRef.Get();
        const Connector* partner = joint != nullptr ? joint->ConnectedConnector().Get() : nullptr;
        if (TowerPart* owner = partner != nullptr ? partner->Owner().Get() : nullptr) {
            Visit(*owner, core, connected, lists);
        }
    }
}

// Asks for enough joints on a single side, not in total. With NeedConnectionCount 2, one joint on
// each of two sides gives a best side of 1 and fails, while two joints on the same side pass.
bool Tower::PassesCoreTest(const TowerPart& towerPart) {
    const ConnectorsHandler* joints = towerPart.ConnectorsHandler();
    if (joints == nullptr) {
        return false;
    }
    std::array<int, 4> bySide{};
    int joinedPairs = 0;
    for (const Engine::Ref<Connector>& jointRef : joints->GetAll()) {
        const Connector* joint = jointRef.Get();
        const Connector* partner = joint != nullptr ? joint->ConnectedConnector().Get() : nullptr;
        const TowerPart* owner = partner != nullptr ? partner->Owner().Get() : nullptr;
        if (owner == nullptr || !owner->IsConnectedToTower()) {
            continue;
        }
        const auto side = static_cast<std::size_t>(joint->Side());
        // Keeps a side value outside 0 to 3 from indexing past the array; a negative one becomes a
        // huge number in the cast and is skipped too.
        if (side < bySide.size()) {
            ++bySide[side];
            ++joinedPairs;
        }
    }
    // Needed when NeedConnectionCount is 0: the comparison below would be 0 >= 0 and accept a
    // module that touches nothing.
    if (joinedPairs == 0) {
        return false;
    }
    return *std::max_element(bySide.begin(), bySide.end()) >= joints->NeedConnectionCount;
}

bool Tower::Collapse() {
    WalkScope scope(*this);
    WalkLists& lists = scope.Lists();
    GetConnectedTowerParts(_towerParts, lists.Connected, lists.NotConnected);
    bool buffModuleLeft = false;
    // By index: handlers of the removals below may start walks of their own, which take
    // the lists of a deeper scope and leave these alone.
    for (std::size_t i = 0; i < lists.NotConnected.size(); ++i) {
        TowerPart* cut = lists.NotConnected[i].Get();
        // A handler run for an earlier removal may have destroyed or removed this module already.
        if (cut == nullptr || !Contains(*cut)) {
            continue;
        }
        buffModuleLeft = IsBuffModule(*cut) || buffModuleLeft;
        // Taken out before the kill, so a report of this death arriving at UnRegisterBlock finds
        // it gone and starts no further collapse. The buffs are left to the caller, which updates
        // them once for the whole fall.
        UnConnectTowerPart(*cut);
        cut->Kill();
    }
    return buffModuleLeft;
}

void Tower::PrepareForFight() {
    SetupBlocks();
    // By index, with the size read at each step: calls into a module may change the list, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < _towerParts.size(); ++i) {
        if (TowerPart* part = _towerParts[i].Get()) {
            part->InitForBattle();
        }
    }
    CollectManualAttackingBlocks();
    // Raised after the modules are set up, so a buff update arriving before this point regathers
    // the guns without activating anything.
    _isFightStage = true;
    // Of the modules the fight keeps.
    CalculateDPS();
}

void Tower::SetupBlocks() {
    WalkScope scope(*this);
    WalkLists& lists = scope.Lists();
    GetConnectedTowerParts(_towerParts, lists.Connected, lists.NotConnected);
    for (const Engine::Ref<TowerPart>& ref : lists.NotConnected) {
        if (TowerPart* part = ref.Get()) {
            Engine::Object::Destroy(part->GetSceneObject());
        }
    }
    // The list now holds just the modules that stay, the core first. Without a core it becomes
    // empty, since the walk then reports the whole tower as not connected.
    _towerParts = lists.Connected;
    for (std::size_t i = 0; i < _towerParts.size(); ++i) {
        if (TowerPart* part = _towerParts[i].Get()) {
            part->SetTeam(_team);
        }
    }
}

void Tower::StartAttack() {
    // UpdateState reads this flag, so it is set first. The guns also need their target from
    // ActivateAttackingBlocks before UpdateState starts them, because StartAttack hands the target
    // on.
    _canAttack = true;
    AimPoint* point = ShootingPoint();
    if (point != nullptr) {
        point->Init();
    }
    ActivateAttackingBlocks();
    UpdateState(point != nullptr ? point->CurrentMode() : Mode::None);
}

void Tower::StopAttack() {
    // With the flag down, a later change of the aim point's mode can stop guns but not start them.
    _canAttack = false;
    for (std::size_t i = 0; i < _towerParts.size(); ++i) {
        if (TowerPart* part = _towerParts[i].Get()) {
            part->DisableBattleMode();
        }
    }
}

void Tower::ActivateAttackingBlocks() {
    for (std::size_t i = 0; i < _towerParts.size(); ++i) {
        if (TowerPart* part = _towerParts[i].Get()) {
            part->ActivateBattleMode();
        }
    }
    AimPoint* point = ShootingPoint();
    if (point == nullptr) {
        return;
    }
    for (const Engine::Ref<ManualAttackingBlock>& ref : _manualAttackingBlocks) {
        if (ManualAttackingBlock* gun = ref.Get()) {
            gun->SetTargetPoint(point->GetTransform());
        }
    }
}

void Tower::UpdateState(Mode mode) {
    const bool shoot = _canAttack && mode == Mode::Shoot;
    for (const Engine::Ref<ManualAttackingBlock>& ref : _manualAttackingBlocks) {
        ManualAttackingBlock* gun = ref.Get();
        if (gun == nullptr) {
            continue;
        }
        if (shoot) {
            gun->StartAttack();
        } else {
            gun->StopAttack();
        }
    }
}

void Tower::CollectManualAttackingBlocks() {
    _manualAttackingBlocks.clear();
    for (const Engine::Ref<TowerPart>& ref : _towerParts) {
        const TowerPart* part = ref.Get();
        if (auto* gun =
                part != nullptr ? dynamic_cast<ManualAttackingBlock*>(part->TowerPartBattle()) : nullptr) {
            _manualAttackingBlocks.emplace_back(*gun);
        }
    }
}

// Runs after a buff update. In the build stage it just refreshes the gun list; in a fight it
// activates the modules again and brings the guns back to the aim point's present mode, which
// leaves them stopped while `_canAttack` is false.
void Tower::ReInitAttackingBlocks() {
    CollectManualAttackingBlocks();
    if (!_isFightStage) {
        return;
    }
    ActivateAttackingBlocks();
    const AimPoint* point = ShootingPoint();
    UpdateState(point != nullptr ? point->CurrentMode() : Mode::None);
}

void Tower::UpdateTowerParameters() {
    if (_towerBuffApplier) {
        _towerBuffApplier->UpdateBlocksParameters();
    }
}

void Tower::ExplodeTower() {
    // Kills the core alone. Once it has left the list in a fight, a tower that is not static loses
    // the rest through Collapse, as nothing holds without a core.
    if (TowerPart* core = MainBlock()) {
        core->ForceKill();
    }
}

void Tower::SetTowerImmortal() {
    for (std::size_t i = 0; i < _towerParts.size(); ++i) {
        if (TowerPart* part = _towerParts[i].Get()) {
            part->SetImmortal(true);
        }
    }
}

// Guns and deflectors count, plain shields and passive modules do not: two guns of 5 and a
// deflector of 3 give 13. The sum is a snapshot and stays as it is when modules fall, until the
// next call.
void Tower::CalculateDPS() {
    int sum = 0;
    for (const Engine::Ref<TowerPart>& ref : _towerParts) {
        const TowerPart* part = ref.Get();
        const TowerPartBattle* battle = part != nullptr ? part->TowerPartBattle() : nullptr;
        if (const auto* gun = dynamic_cast<const AttackingBlock*>(battle); gun != nullptr && gun->Data()) {
            sum += gun->Data()->DPSForTTK;
        } else if (const auto* deflector = dynamic_cast<const Deflector*>(battle);
                   deflector != nullptr && deflector->Data()) {
            sum += deflector->Data()->DPSForTTK;
        }
    }
    _dps = sum;
}

void Tower::ActivateShootingPoint() {
    if (AimPoint* point = ShootingPoint()) {
        point->Init();
    }
}

} // namespace Rampart::Battle::Tower
