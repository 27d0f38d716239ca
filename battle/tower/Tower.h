#pragma once
// `Tower`: the modules of one side's tower, the player's or an enemy's, and which of
// them hold to its core.
//
// Joins: every module pairs its joints with its neighbours' (`ConnectTowerParts`); the
// connection walk goes from the core along the pairs and flags each module it reaches
// that holds (the core always; any other module when enough of its paired joints on
// one side lead to modules flagged joined); modules that need no joint stay when they
// stand where their rule allows. The build stage keeps the flags and looks current
// after every placement (`UpdateConnectedTowerParts`); the fight's preparation
// destroys what does not hold (`PrepareForFight`); in the fight, unless the tower is
// static, losing a module kills and removes every module that no longer holds.
//
// Events, raised synchronously in this order: registering raises TowerPartAdded, then
// applies the buffs again (to every module for a buff module, else to the new one),
// then TowerChanged. A removal raises
// AllPartsDestroyed (in the fight, when the last module goes) before
// TowerPartDestroyed, once per module; then TowerChanged. Handlers may remove further
// modules meanwhile: every walk and collapse works on lists of its own, and a module
// that already left is not removed again, so no module is announced twice and
// AllPartsDestroyed is raised once.
//
// Attack: between StartAttack and StopAttack every module fights; the manual guns fire
// while the aim point is in its Shoot mode.
//
// The module list holds references: a module destroyed some other way reads as gone
// and is passed over everywhere. Main thread only.

#include "battle/constructor/PossibleConnections.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/tower/ITowerPartsHandler.h"
#include "combat/damage/Team.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {
class ConnectorsHandler;
}
namespace Rampart::Battle::Buffs {
class IBuffManager;
class TowerBuffApplier;
} // namespace Rampart::Battle::Buffs

namespace Rampart::Battle::Tower {

class ManualAttackingBlock;
class TowerPart;

class Tower : public Engine::Behaviour, public ITowerPartsHandler {
public:
    using AimPoint = Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase;
    using Mode = AimPoint::Mode;
    using Parts = std::vector<Engine::Ref<TowerPart>>;
    template <class... Args>
    using Event = Core::Behaviours::Multicast<Tower, Args...>;

    // Set in the editor. `_towerParts` is also the running list, in registration order.
    Parts _towerParts;
    Engine::Ref<AimPoint> _shootingPoint;
    // Modules cut off in the fight stay.
    bool _isStatic = false;
    // Every module's side once the fight is prepared.
    Combat::Damage::Team _team = Combat::Damage::Team::Player;

    Event<TowerPart&> TowerPartAdded;
    Event<> TowerChanged;
    Event<TowerPart&> TowerPartDestroyed;
    Event<> AllPartsDestroyed;

    Tower();
    ~Tower() override;

    // Follows the aim point's mode and applies `buffManager`'s buffs to the modules
    // from now on (see TowerBuffApplier.h for its lifetime). A second call replaces the
    // first.
    void Init(Buffs::IBuffManager& buffManager);
    void OnDestroy() override;

    // Queries.
    const Parts& TowerParts() const { return _towerParts; }
    // Modules removed in the fight, in order of removal, each once.
    const Parts& DestroyingBlocks() const { return _destroyingBlocks; }
    // The live modules.
    int TowerPartsCount() const;
    AimPoint* ShootingPoint() const { return _shootingPoint.Get(); }
    // The first module whose catalogue entry is the core's; null for none.
    TowerPart* MainBlock() const;
    // Some module is not the core.
    bool HadBoughtBlocks() const;
    // Some module's active behaviour is a gun.
    bool HasAttackBlocks() const;
    // The same among the modules the fight's cut keeps (joined to the core by the last
    // walk, or standing free where their rule allows; in the fight every module): the
    // fight may start only then, since the cut removes the others.
    bool HasKeptAttackBlocks() const;
    // Each module's joints, in module order, as a new list.
    std::vector<Engine::Ref<Corvane::Rampart::Core::Constructor::ConnectorsHandler>>
    AllTowerConnectorHandlers() const;
    // Of the last CalculateDPS.
    int DPS() const { return _dps; }
    bool IsFightStage() const { return _isFightStage; }
    bool CanAttack() const { return _canAttack; }
    const std::vector<Engine::Ref<ManualAttackingBlock>>& ManualAttackingBlocks() const {
        return _manualAttackingBlocks;
    }

    // ITowerPartsHandler. Registering a module already in the list does nothing;
    // unregistering one that is not in it does nothing.
    void RegisterBlock(TowerPart& towerPart) override;
    void UnRegisterBlock(TowerPart& towerPart) override;
    // The module's level or preset changed (it joined, merged, was upgraded):
    // ReapplyBuffs.
    void BlockParameterChanged(TowerPart& towerPart) override;
    // Applies the buffs again to one module: to every module when it is a buff module
    // (its buffs reach the whole tower), else to that module alone. For the placement
    // code after it writes a module's base level; the module's own level-change
    // handling calls it already.
    void ReapplyBuffs(TowerPart& towerPart);

    // Takes the module out (and out of the manual guns) and clears its joined flag; in
    // the fight it joins the destroyed modules, and the last one raises
    // AllPartsDestroyed; then TowerPartDestroyed. Nothing for a module that is not in
    // the tower.
    void UnConnectTowerPart(TowerPart& towerPart);
    // Enemy towers fill their list from their children: no events.
    void AddBlocks(std::span<TowerPart* const> towerParts);
    void ClearBlocks();

    // Breaks every pair, then pairs each module in order with all the others at its
    // present position.
    void ConnectTowerParts();
    void ClearAllConnections();
    // (Re-pairing first when asked.) The connection walk twice over the list: the second
    // pass starts from the flags the first left. Only flags and views change.
    void UpdateConnectedTowerParts(bool reconnect);
    // The connection walk over `towerParts`: `connected` gets the modules that hold (the
    // walk's order, then the free-standing ones), `notConnected` the others, each once;
    // the two never share a module. Both are cleared first; neither may be
    // `towerParts` itself.
    void GetConnectedTowerParts(std::span<const Engine::Ref<TowerPart>> towerParts, Parts& connected,
                                Parts& notConnected);

    // SetupBlocks, every module prepared, the manual guns collected; the fight stage;
    // then CalculateDPS over the modules kept.
    void PrepareForFight();
    // Destroys the modules that do not hold; the others, in walk order, are the list
    // and take the tower's side.
    void SetupBlocks();
    void StartAttack();
    void StopAttack();
    void ActivateAttackingBlocks();
    // While attacking, Shoot starts the manual guns and any other mode stops them; when
    // not attacking they are stopped. Automatic guns are left alone.
    void UpdateState(Mode mode);
    // The manual guns collected again; in the fight also re-activated and set to the
    // aim point's mode (buffs may have switched a module's behaviour).
    void ReInitAttackingBlocks();
    void UpdateTowerParameters();
    // Kills the core outright, whatever its immortality; its death collapses the rest.
    void ExplodeTower();
    void SetTowerImmortal();
    // The sum of DPSForTTK over the modules whose behaviour is a gun or a deflector.
    void CalculateDPS();
    void ActivateShootingPoint();

    std::string TypeName() const override { return "Tower"; }

private:
    // The lists of one walk or collapse; each nested call (a handler removing modules
    // while a removal runs) takes its own, kept for reuse.
    struct WalkLists {
        Parts Remaining;
        Parts Connected;
        Parts NotConnected;
        Parts NotJoined;
    };
    class WalkScope;

    bool Contains(const TowerPart& towerPart) const;
    // Whether SetupBlocks would keep the module.
    bool IsKeptByTheCut(const TowerPart& towerPart) const;
    static bool IsBuffModule(const TowerPart& towerPart);
    void Visit(TowerPart& towerPart, const TowerPart& core, Parts& connected, WalkLists& lists);
    static bool PassesCoreTest(const TowerPart& towerPart);
    void CollectManualAttackingBlocks();
    // Kills and removes every module that no longer holds; whether one of them was a
    // buff module.
    bool Collapse();
    void ReleaseSubscriptions();

    bool _isFightStage = false;
    std::vector<Engine::Ref<ManualAttackingBlock>> _manualAttackingBlocks;
    Parts _destroyingBlocks;
    std::unique_ptr<Buffs::TowerBuffApplier> _towerBuffApplier;
    bool _canAttack = false;
    int _dps = 0;

    Engine::Ref<AimPoint> _followedShootingPoint;
    int _modeSubscription = 0;
    int _parametersSubscription = 0;

    // Reused by every re-pairing, so that pairing allocates nothing once warm.
    std::vector<Engine::Ref<Corvane::Rampart::Core::Constructor::ConnectorsHandler>> _handlers;
    Corvane::Rampart::Core::Constructor::PossibleConnections _pairScratch;
    std::vector<std::unique_ptr<WalkLists>> _walkLists;
    std::size_t _walkDepth = 0;
};

} // namespace Rampart::Battle::Tower
