// The attack helicopter against the player's tower: it fires at the block nearest to
// it, switches at once to the nearest one left when that block dies, stays idle and
// keeps patrolling with none left, and, shot down (also in mid-salvo), falls as a wreck
// that reports its death and pays its reward once; destroyed alive, it still reports
// once.

#include "combat/enemies/Helicopter.h"

#include "combat/actors/HelicopterDeathAnimation.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/MovementByPath.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "engine/log/Contract.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/enemies/EnemiesTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::Combat::Enemies::Helicopter;
using Rampart::Combat::Enemies::HelicopterTemplateName;

// Sets a started helicopter against a tower of core, gun and link, and watches its target, its
// attack state and the fixture's death and reward counters. The tower is built first in each test,
// because a target is expected as soon as Make returns, before a frame has run. Blocks are then
// killed, detached or blown up together, or the helicopter itself is killed, destroyed or given
// the wrong configuration. Where it hovers decides which block counts as nearest.
class HelicopterTest : public EnemiesFixture {
protected:
    // Hovering 3 m above `part`, still until given a path.
    Helicopter& MakeOver(const TowerPart& part) {
        return Make<Helicopter>(HelicopterTemplateName, "Helicopter", At(part) + Vector3{0.0f, 3.0f, 0.0f});
    }

    static Rampart::Combat::Damage::DamageableLight& Self(Helicopter& helicopter) {
        return *helicopter.Damageable();
    }

    // Already recording when a test body begins, so messages logged during Init can be searched
    // afterwards.
    Engine::LogCapture log;
};

TEST_F(HelicopterTest, FiresAtTheBlockNearestToItUntilItIsHit) {
    BuildTower();
    Helicopter& helicopter = MakeOver(*gun);

    ASSERT_TRUE(helicopter.IsAttacking());
    EXPECT_EQ(helicopter.Target(), &Hittable(*gun));
    const int full = Hittable(*gun).HP();
    // 60 frames of 1/30 s are two seconds, time for a rocket to be fired and to cross the 3 m.
    Frames(60, Frame);
    EXPECT_LT(Hittable(*gun).HP(), full) << "its rockets reach the block";
}

TEST_F(HelicopterTest, SwitchesAtOnceToTheNearestBlockLeftWhenItsBlockDies) {
    BuildTower();
    Helicopter& helicopter = MakeOver(*gun);

    // No frame runs between the kill and the checks, so the new target has to be chosen within the
    // Kill call itself.
    Hittable(*gun).Kill();

    EXPECT_TRUE(helicopter.IsAttacking());
    EXPECT_EQ(helicopter.Target(), &Hittable(*core)) << "the core stands right under the gun";
    // The link was not hit, yet it must not become the next target, since losing the core takes
    // the whole tower down.
    Hittable(*core).Kill();
    EXPECT_EQ(helicopter.Target(), nullptr) << "the tower fell with its core";
    EXPECT_FALSE(helicopter.IsAttacking());
}

TEST_F(HelicopterTest, ATargetTakenAwayWithoutDyingIsReplacedByTheNextNearest) {
    BuildTower();
    // Beyond the link, on the side away from the core.
    const Vector3 away = At(*link) + (At(*link) - At(*core)) * 3.0f;
    // With the step from core to link as 1, this point is 3 from the link and 4 from the core, so
    // the link is the first target.
    Helicopter& helicopter = Make<Helicopter>(HelicopterTemplateName, "Helicopter", away);
    ASSERT_EQ(helicopter.Target(), &Hittable(*link));

    // Detached and destroyed without Kill, so no death of the block announces that the target is
    // gone.
    tower->UnConnectTowerPart(*link);
    Engine::Object::Destroy(link->GetSceneObject());
    // A destroyed object is gone only at the end of its frame; the second frame runs with the link
    // already missing.
    Frames(2, Frame);

    EXPECT_NE(helicopter.Target(), nullptr);
    EXPECT_NE(helicopter.Target(), &Hittable(*gun)) << "the core is nearer to where the link stood";
    EXPECT_EQ(helicopter.Target(), &Hittable(*core));
}

TEST_F(HelicopterTest, WithNoBlockLeftItStaysIdleAndKeepsPatrolling) {
    BuildTower();
    Helicopter& helicopter = MakeOver(*gun);
    Engine::SceneObject& a = Engine::SceneObject::Create("A");
    a.GetTransform().SetPosition(At(*gun) + Vector3{0.0f, 3.0f, 10.0f});
    Engine::SceneObject& b = Engine::SceneObject::Create("B");
    b.GetTransform().SetPosition(At(*gun) + Vector3{0.0f, 6.0f, 20.0f});
    helicopter.SetPath({a.GetTransform(), b.GetTransform()}, Vector3::Zero());
    helicopter.StartMove();

    tower->ExplodeTower();
    const Vector3 before = helicopter.GetTransform().Position();
    // One second of flight, in which the helicopter must cover more than 1 m along the path
    // although it has nothing to shoot at.
    Frames(30, Frame);

    EXPECT_FALSE(helicopter.IsAttacking());
    EXPECT_EQ(helicopter.Target(), nullptr);
    EXPECT_FALSE(helicopter.IsDead());
    EXPECT_GT(Vector3::Distance(helicopter.GetTransform().Position(), before), 1.0f) << "it flies on";
    EXPECT_TRUE(deaths.Dead.empty());
}

TEST_F(HelicopterTest, ShotDownInMidSalvoItFallsAsAWreckReportingAndPayingOnce) {
    BuildTower();
    Helicopter& helicopter = MakeOver(*gun);
    // One frame is enough for the first salvo to begin, which the assertion on CanShooting
    // confirms.
    Frames(1, Frame);
    auto& weapon = *helicopter._weaponBehaviour.Get();
    ASSERT_FALSE(weapon.CanShooting()) << "a salvo is under way";

    // Damage equal to the remaining hit points is just enough to kill.
    EXPECT_TRUE(
        Self(helicopter).TryDealDamage(Self(helicopter).HP(), Rampart::Combat::Damage::Team::Player, {}));
    // A second kill on the dead helicopter: the counts below must still be 1.
    Self(helicopter).Kill();
    Frames(30, Frame);

    EXPECT_TRUE(helicopter.IsDead());
    EXPECT_EQ(deaths.Dead.size(), 1u);
    EXPECT_EQ(rewards.Rewards, 1);
    EXPECT_EQ(rewards.Paid, 2) << "the shipped helicopter's kill cost, in stars";
    EXPECT_TRUE(helicopter._deathAnimation->HasPlayed());
    // No longer kinematic, so physics now moves the wreck and it can fall.
    EXPECT_FALSE(helicopter.GetSceneObject().GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(weapon.IsEnabled()) << "the wreck fires no more";
    EXPECT_FALSE(helicopter.IsAttacking());

    Engine::Object::Destroy(helicopter.GetSceneObject());
    Frames(1, Frame);
    EXPECT_EQ(deaths.Dead.size(), 1u) << "the wreck taken away with its scene is not another death";
    EXPECT_EQ(rewards.Rewards, 1);
}

TEST_F(HelicopterTest, DestroyedAliveItReportsItsDeathOnceAndPaysNothing) {
    BuildTower();
    Helicopter& helicopter = MakeOver(*gun);

    // Removal without a kill: the handler must still hear of the death, but the reward receiver
    // must not be called.
    Engine::Object::Destroy(helicopter.GetSceneObject());
    Frames(1, Frame);

    EXPECT_EQ(deaths.Dead.size(), 1u);
    EXPECT_EQ(rewards.Rewards, 0);
}

TEST_F(HelicopterTest, AConfigurationOfAnotherKindIsRefusedAndLeavesItIdle) {
    BuildTower();
    // Stays in scope for the whole test, so the contract broken in Init is logged and the checks
    // below can still run.
    Engine::ContractAbortSuspension suspension;
    Engine::SceneObject& object = Engine::Instantiate(Engine::Template{std::string(HelicopterTemplateName)},
                                                      At(*gun), Engine::Quaternion::Identity());
    auto& helicopter = *object.GetComponent<Helicopter>();
    // The entry itself exists, so Find succeeds and only the kind of configuration is wrong.
    helicopter.Init(deaths, Rampart::Combat::Actors::ActorsConfig::Instance().Find("Marauder")->GetCopy(),
                    nullptr, visuals);

    EXPECT_FALSE(helicopter.IsAttacking());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no HelicopterConfig"));
}

} // namespace
} // namespace RampartTests
