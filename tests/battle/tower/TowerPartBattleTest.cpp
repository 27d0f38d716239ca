// The fight behaviours of the modules' levels: looks, colliders and side of the base,
// the guns' attack and aim, the automatic guns' target search, the shield's bubble, the
// core's explosion and the presets each kind relies on.

#include "battle/tower/TowerPartBattle.h"

#include "battle/misc/CollidersHolder.h"
#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/AutoAttackingBlock.h"
#include "battle/tower/CoreBlock.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/MoneyBlock.h"
#include "battle/tower/ShieldBlock.h"
#include "battle/tower/ShieldBlockPreset.h"
#include "battle/tower/TrajectoryView.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "combat/props/Shield.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "core/effects/LookAtTransform.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::Battle::Tower;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::Team;

// Modules are made without being placed on the grid, so the tests drive their behaviours directly:
// they give them sides, points and enemies, and call the start and the end of the fight by hand.
class TowerPartBattleTest : public TowerFixture {
protected:
    // Gives the serving behaviour as its concrete kind. The module must be served by one, so not
    // at level 0; a wrong kind throws out of the cast.
    template <class Kind>
    static Kind& Battle(const TowerPart& part) {
        return dynamic_cast<Kind&>(*part.TowerPartBattle());
    }

    // Only the first collider is looked at, so the holder must have at least one.
    static bool ColliderOn(const TowerPartBattle& battle) {
        return battle._collidersHolder->_colliders.front()->IsEnabled();
    }

    static int LayerOf(Team team) { return Rampart::Combat::Damage::DamageUtils::GetTeamData(team)->Layer; }

    // A living hittable of `team` at `position`, in the registry the guns search.
    DamageableLight& MakeTarget(const std::string& name, Team team, Engine::Vector3 position) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& target = object.AddComponent<DamageableLight>();
        // The maximum is given before the health is reset, so that the target starts alive and the
        // search can consider it.
        target.SetMaxHp(10);
        target.ResetHP();
        target.SetTeam(team);
        return target;
    }

    // The fights here have no ammunition pools: a shot is reported as not fired.
    Engine::LogCapture log;
};

TEST_F(TowerPartBattleTest, ABehaviourStaysIntactAndUntouchableUntilItFightsAndThenDies) {
    TowerPart& part = MakePart(BlockType::LinkingBlock);
    TowerPartBattle& battle = *part.TowerPartBattle();
    int started = 0;
    int destroyed = 0;
    // The listeners are added before the fight starts, so the counts also show that making the
    // module raised neither event.
    battle._events.OnStartAttackEvent.AddListener([&] { ++started; });
    battle._events.OnDestroyEvent.AddListener([&] { ++destroyed; });
    EXPECT_TRUE(battle._normalPart->ActiveSelf());
    EXPECT_FALSE(battle._explodedPart->ActiveSelf());
    // The colliders stay off until the behaviour is activated, so a module that is not fighting
    // yet cannot be touched.
    EXPECT_FALSE(ColliderOn(battle));

    battle.ActivateLogic();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(ColliderOn(battle));

    // The two looks swap on death: the intact part goes off as the exploded one comes on, and the
    // destroy event is raised once.
    battle.Die();
    EXPECT_FALSE(battle._normalPart->ActiveSelf());
    EXPECT_TRUE(battle._explodedPart->ActiveSelf());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(TowerPartBattleTest, TheIntactLookMovesToTheLayerOfEachNewSideOfItsLatestHolder) {
    TowerPart& part = MakePart(BlockType::LinkingBlock);
    TowerPartBattle& battle = *part.TowerPartBattle();

    part.SetTeam(Team::Enemy);
    EXPECT_EQ(battle._normalPart->Layer(), LayerOf(Team::Enemy));

    DamageableLight& other = MakeTarget("Other", Team::Player, {});
    // Initialising again moves the behaviour to another holder. That holder is already on the
    // player's side, yet the layer stays the enemy's below: only a change of side moves the look,
    // not the binding itself.
    battle.Init(*part.BlockPreset(), other);
    part.SetTeam(Team::Player);
    EXPECT_EQ(battle._normalPart->Layer(), LayerOf(Team::Enemy)) << "the old holder is no longer followed";
    // The new holder needs a side it does not have yet, so that there is a change to follow.
    other.SetTeam(Team::Neitral);
    EXPECT_EQ(battle._normalPart->Layer(), LayerOf(Team::Neitral));
}

// The gun's side, and whether its trajectory may be seen on that side.
struct SideCase {
    Team Side;
    bool ShowsTrajectory;
};

void PrintTo(const SideCase& c, std::ostream* os) {
    *os << "side " << static_cast<int>(c.Side);
}

class TrajectoryTest : public TowerPartBattleTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(TrajectoryTest, AManualGunDrawsItsLineToThePointForThePlayerOnlyWhileItFires) {
    TowerPart& part = MakePart(BlockType::Gun);
    // The side is set before the attack starts, as it decides whether the trajectory is shown.
    part.SetTeam(GetParam().Side);
    auto& gun = Battle<ManualAttackingBlock>(part);
    TrajectoryView& line = *gun._trajectory.Get();

    gun.SetTargetPoint(aim->GetTransform());
    // The trajectory is made ready for both sides; the side matters only when it comes to showing
    // it.
    EXPECT_TRUE(line.IsInitialized());
    gun.StartAttack();

    EXPECT_TRUE(gun.IsAttacking());
    // The gun turns to the point on either side, so an enemy gun aims the same way but gives its
    // aim away to nobody.
    EXPECT_EQ(gun._lookAtTransform->Target(), &aim->GetTransform());
    EXPECT_EQ(line.IsShow(), GetParam().ShowsTrajectory);
    EXPECT_EQ(line.GetSceneObject().ActiveSelf(), GetParam().ShowsTrajectory);

    gun.StopAttack();
    EXPECT_FALSE(gun.IsAttacking());
    // For the enemy this was false all along; for the player it shows that the line goes away with
    // the attack.
    EXPECT_FALSE(line.IsShow());
}

TEST_F(TowerPartBattleTest, TheTrajectoryFollowsThePointFrameByFrame) {
    TowerPart& part = MakePart(BlockType::Gun);
    auto& gun = Battle<ManualAttackingBlock>(part);
    gun.SetTargetPoint(aim->GetTransform());
    gun.StartAttack();
    const Engine::LineRenderer& line = *gun._trajectory->_lineRenderer.Get();
    // The line has two points, the muzzle end at index 0 and the target at index 1; the checks
    // below index both, so this has to hold first.
    ASSERT_EQ(line.PositionCount(), 2);

    // The point moves after the attack has started, so a line drawn once at the start would still
    // end at the old place.
    aim->GetTransform().SetPosition({0.0f, 3.0f, 4.0f});
    Frames(1);

    EXPECT_EQ(line.Positions()[0], gun._trajectory->_startTrajectoryPoint->Position());
    EXPECT_EQ(line.Positions()[1], (Engine::Vector3{0.0f, 3.0f, 4.0f}));
}

INSTANTIATE_TEST_SUITE_P(Sides, TrajectoryTest,
                         ::testing::Values(SideCase{Team::Player, true}, SideCase{Team::Enemy, false}));

TEST_F(TowerPartBattleTest, AManualGunWithoutAPointHoldsFire) {
    TowerPart& part = MakePart(BlockType::Gun);
    auto& gun = Battle<ManualAttackingBlock>(part);

    gun.StartAttack();
    // Two frames give the attack routine time to fire if it were going to; the weapon still being
    // ready means that it held back.
    Frames(2);

    EXPECT_FALSE(gun.CanAttack());
    EXPECT_TRUE(gun._weaponBehaviour->CanShooting()) << "no salvo was started";
}

TEST_F(TowerPartBattleTest, AnAttackingGunStartsASalvoOnceItsWeaponIsReadyAndAWreckStopsIt) {
    TowerPart& part = MakePart(BlockType::Gun);
    auto& gun = Battle<ManualAttackingBlock>(part);
    gun.SetTargetPoint(aim->GetTransform());
    // The weapon must be ready beforehand, otherwise the loss of readiness after the start would
    // prove nothing.
    ASSERT_TRUE(gun._weaponBehaviour->CanShooting());

    // The routine runs up to its first wait at once: the weapon is ready, so it fires.
    gun.StartAttack();
    EXPECT_FALSE(gun._weaponBehaviour->CanShooting()) << "in its salvo or its cooldown";
    // Without ammunition pools no projectile can appear, so the reported error is the evidence
    // that the salvo got as far as shooting.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the shot is not fired")) << "it shot";
    Frames(1);
    EXPECT_TRUE(gun.IsAttacking());

    // Dying has to end the attack by itself, since nothing else here calls for a stop.
    gun.Die();
    EXPECT_FALSE(gun.IsAttacking());
}

TEST_F(TowerPartBattleTest, AGunThatIsOffDoesNotStart) {
    TowerPart& part = MakePart(BlockType::Gun, 2);
    // The module is at level 2, so the first behaviour, the one of level 1, exists but is switched
    // off.
    auto& idle = dynamic_cast<ManualAttackingBlock&>(*part.BlockLogics().front().Get());
    ASSERT_FALSE(idle.GetSceneObject().ActiveSelf());

    idle.StartAttack();

    EXPECT_FALSE(idle.IsAttacking());
}

// The turret stands at the origin with the reach of its level-1 preset.
class TargetSearchTest : public TowerPartBattleTest {
protected:
    // Runs before each search test, so the pointers and the radius are set by the time a test
    // places its enemies relative to them.
    TargetSearchTest() {
        part = &MakePart(BlockType::AutoTurret);
        turret = &Battle<AutoAttackingBlock>(*part);
        radius = turret->Data()->AttackRadius;
    }

    // Drops the returned flag and keeps only the target, so null means that nothing was found.
    Engine::Transform* Found() const {
        Engine::Transform* target = nullptr;
        turret->TryFindTarget(target);
        return target;
    }

    TowerPart* part = nullptr;
    AutoAttackingBlock* turret = nullptr;
    float radius = 0.0f;
};

TEST_F(TargetSearchTest, TheNearestEnemyWithinReachIsTakenAndOneAtTheEdgeCounts) {
    // The nearer enemy below stands at the radius minus 1, which lies in front of the turret only
    // if the radius is above 1.
    ASSERT_GT(radius, 1.0f);
    MakeTarget("Beyond", Team::Enemy, {0.0f, 0.0f, radius + 0.5f});
    // It stands exactly at the radius, straight up, so the reach includes its limit and is not
    // measured along the ground only. The enemy half a unit beyond is passed over.
    DamageableLight& edge = MakeTarget("Edge", Team::Enemy, {0.0f, radius, 0.0f});
    EXPECT_EQ(Found(), &edge.CenterBody());

    // This one is added last and still wins, so the choice goes by distance and not by the order
    // of arrival.
    DamageableLight& nearer = MakeTarget("Nearer", Team::Enemy, {0.0f, 0.0f, radius - 1.0f});
    EXPECT_EQ(Found(), &nearer.CenterBody());
}

TEST_F(TargetSearchTest, NeitherTheNeutralNorTheDeadNorItsOwnSideIsTaken) {
    MakeTarget("Neutral", Team::Neitral, {0.0f, 1.0f, 0.0f});
    MakeTarget("Friend", Team::Player, {0.0f, 1.0f, 0.0f});
    // It is on the enemy side and close by, so being dead is the only reason to pass it over.
    MakeTarget("Dead", Team::Enemy, {0.0f, 1.0f, 0.0f}).Kill();

    // A made-up address that is never followed. It only has to differ from null, so that the check
    // below can tell a cleared target from an untouched one.
    Engine::Transform* target = reinterpret_cast<Engine::Transform*>(1);
    EXPECT_FALSE(turret->TryFindTarget(target));
    EXPECT_EQ(target, nullptr) << "the target is overwritten with none";
}

TEST_F(TargetSearchTest, TheSearchRunsFromActivationAndTurnsTheGunToWhatItFinds) {
    DamageableLight& enemy = MakeTarget("Enemy", Team::Enemy, {0.0f, 1.0f, 1.0f});

    // Activation alone starts the search, turns the gun and fires. No frame is run before the
    // checks, so the first search happens within this call.
    turret->ActivateLogic();

    EXPECT_TRUE(turret->IsSearching());
    EXPECT_EQ(turret->GetTarget(), &enemy.CenterBody());
    EXPECT_EQ(turret->_lookAtTransform->Target(), &enemy.CenterBody());
    EXPECT_TRUE(turret->IsAttacking());
    EXPECT_FALSE(turret->_weaponBehaviour->CanShooting()) << "it fired at what it found";
}

TEST_F(TowerPartBattleTest, AShieldRaisesItsBubbleWhenItFightsAndLosesItWhenItDies) {
    TowerPart& part = MakePart(BlockType::Shield);
    auto& shield = Battle<ShieldBlock>(part);
    Rampart::Combat::Props::Shield& bubble = *shield._shield.Get();
    ASSERT_NE(shield.Data(), nullptr);
    // The bubble takes its health from the shield part of the preset, not from the module's own
    // health.
    EXPECT_EQ(bubble._damageable->MaxHp(), shield.Data()->Shield.HP);
    // The bubble has its health from the start but is raised only by activation, so it does not
    // shield anything before the fight.
    EXPECT_FALSE(bubble.Active());

    shield.ActivateLogic();
    EXPECT_TRUE(bubble.Active());

    shield.Die();
    // The bubble's own damageable must die with the module, or a shield would be left standing
    // around a wreck.
    EXPECT_FALSE(bubble._damageable->IsAlive());
}

TEST_F(TowerPartBattleTest, TheCoresWreckPushesTheBodiesAroundIt) {
    TowerPart& part = MakePart(BlockType::Core);
    auto& core = Battle<CoreBlock>(part);
    Engine::SceneObject& crate = Engine::SceneObject::Create("Crate");
    crate.SetLayer(LayerOf(Team::Enemy));
    // The crate lies ahead along z, so a push away from the core has to give it a positive z
    // velocity.
    crate.GetTransform().SetPosition({0.0f, 0.5f, 1.0f});
    crate.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
    auto& body = crate.AddComponent<Engine::Rigidbody>();
    // With gravity off the crate stays at rest until the core dies, so its speed afterwards comes
    // from the blast.
    body.SetUseGravity(false);
    Frames(1);

    core.Die();

    EXPECT_GT(body.Velocity().z, 0.0f) << "pushed away from the core";
}

TEST_F(TowerPartBattleTest, KindsRefuseAPresetOfAnotherKind) {
    // A refused preset counts as a broken contract. While this object lives the process goes on
    // after one, so the test can look at the state left behind.
    Engine::ContractAbortSuspension suspension;
    TowerPart& money = MakePart(BlockType::MoneyBox);
    TowerPart& shield = MakePart(BlockType::Shield);
    // A preset of the base kind, which neither the money block nor the shield can use.
    BlockPreset plain;

    Battle<MoneyBlock>(money).Init(plain, *money.Damageable());
    Battle<ShieldBlock>(shield).Init(plain, *shield.Damageable());

    // Both modules were made with a fitting preset first. A refused one clears it instead of
    // leaving the old one in use, so code that reads these must be ready for null.
    EXPECT_EQ(Battle<MoneyBlock>(money).Preset(), nullptr);
    EXPECT_EQ(Battle<ShieldBlock>(shield).Data(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is not a money preset"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is not a shield preset"));
}

} // namespace
} // namespace RampartTests
