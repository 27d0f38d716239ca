// The raider against the player's tower: it walks toward the player and stops at the
// first living object of the other side in view (shield bubbles and its own side do
// not stop it), throws bottles that take 1 / their speed seconds whatever the
// distance and still land after it died, picks the next target when its target dies,
// and dies into its ragdoll, reporting and paying once, then sinks and is gone.

#include "combat/enemies/Marauder.h"

#include "combat/actors/ActorDeathAnimation.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "combat/movement/MovementToTarget.h"
#include "combat/props/PropTemplates.h"
#include "combat/props/Shield.h"
#include "combat/ragdoll/Ragdoll.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/enemies/EnemiesTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::Team;
using Rampart::Combat::Enemies::Marauder;
using Rampart::Combat::Enemies::MarauderTemplateName;

class MarauderTest : public EnemiesFixture {
protected:
    // Ground for the corpses to come to rest on.
    MarauderTest() {
        Rampart::Combat::Props::RegisterPropTemplates();
        auto& floor = Engine::SceneObject::Create("Ground").AddComponent<Engine::BoxCollider>();
        floor.SetSize({200.0f, 1.0f, 200.0f});
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    }

    Marauder& MakeRaider(Vector3 position) {
        return Make<Marauder>(MarauderTemplateName, "Marauder", position);
    }

    // A still hittable box of `team` on its side's layer, health to spare.
    DamageableLight& MakeBox(const std::string& name, Vector3 position, Team team) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        object.SetLayer(Rampart::Combat::Damage::DamageUtils::GetTeamData(team)->Layer);
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<Engine::BoxCollider>();
        auto& damageable = object.AddComponent<DamageableLight>();
        damageable.SetTeam(team);
        damageable.SetMaxHp(1000);
        object.SetActive(true);
        damageable.ResetHP();
        return damageable;
    }

    int BottlesOut() const { return OutOfPool(Marauder::MolotovPoolName); }

    Engine::LogCapture log;
};

TEST_F(MarauderTest, WalksTowardThePlayerAndStopsAtTheFirstBlockInView) {
    BuildTower();
    Marauder& raider = MakeRaider({0.0f, 0.0f, 40.0f});
    Frames(10, Frame);
    const float walked = 40.0f - raider.GetTransform().Position().z;
    EXPECT_GT(walked, 0.5f) << "toward the tower at the origin";
    EXPECT_FALSE(raider.IsAttacking());

    Frames(300, Frame);

    ASSERT_TRUE(raider.IsAttacking());
    const DamageableLight* target = raider.Target();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Team(), Team::Player);
    const float stoppedAt = raider.GetTransform().Position().z;
    EXPECT_GT(stoppedAt, 10.0f) << "it stops where it first sees the tower, not at its foot";
    Frames(30, Frame);
    EXPECT_FLOAT_EQ(raider.GetTransform().Position().z, stoppedAt);
}

TEST_F(MarauderTest, AShieldBubbleAndItsOwnSideInViewDoNotStopIt) {
    Engine::SceneObject& shieldObject =
        Engine::Instantiate(Engine::Template{std::string(Rampart::Combat::Props::ShieldTemplateName)},
                            {0.0f, 1.0f, 30.0f}, Engine::Quaternion::Identity());
    auto& shield = *shieldObject.GetComponent<Rampart::Combat::Props::Shield>();
    shield.Init({3.0f, 100}, tower->GetSceneObject().AddComponent<DamageableLight>());
    MakeBox("Friend", {0.0f, 1.0f, 28.0f}, Team::Enemy);
    Marauder& raider = MakeRaider({0.0f, 0.0f, 34.0f});

    Frames(90, Frame);

    EXPECT_FALSE(raider.IsAttacking());
    EXPECT_LT(raider.GetTransform().Position().z, 27.0f) << "it walked past both";
}

struct FlightCase {
    float Distance;
};

class MarauderFlightTest : public MarauderTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(MarauderFlightTest, ABottleFliesToWhereItsTargetWasInOneOverItsSpeedWhateverTheDistance) {
    // The shipped bottle flies at 2: it covers a fifth of the way in 0.1 s, and lands.
    Marauder& raider = MakeRaider({0.0f, 0.0f, 0.0f});
    const Vector3 hand = raider._shootPoint->Position();
    DamageableLight& target =
        MakeBox("Target", hand + Vector3{0.0f, 0.0f, GetParam().Distance}, Team::Player);
    for (int frame = 0; frame < 20 && !raider.IsAttacking(); ++frame) {
        Frames(1, 0.01f);
    }
    ASSERT_TRUE(raider.IsAttacking());
    Rampart::Combat::Ammo::AmmoHandler* bottle = nullptr;
    for (int frame = 0; frame < 400 && !bottle; ++frame) {
        Frames(1, 0.01f);
        bottle = Engine::SceneObject::FindFirstObjectByType<Rampart::Combat::Ammo::AmmoHandler>();
    }
    ASSERT_NE(bottle, nullptr) << "a bottle is thrown";
    const Vector3 thrownFrom = bottle->GetTransform().Position();

    Frames(10, 0.01f);

    const float covered = bottle->GetTransform().Position().z - thrownFrom.z;
    EXPECT_NEAR(covered, 0.2f * (target.GetTransform().Position().z - thrownFrom.z), 0.02f);
    Frames(50, 0.01f);
    EXPECT_LT(target.HP(), target.MaxHp()) << "and lands";
}

INSTANTIATE_TEST_SUITE_P(Distances, MarauderFlightTest,
                         ::testing::Values(FlightCase{10.0f}, FlightCase{2.0f}));

TEST_F(MarauderTest, ABottleInTheAirStillLandsWhenTheRaiderDies) {
    Marauder& raider = MakeRaider({0.0f, 0.0f, 0.0f});
    DamageableLight& target =
        MakeBox("Target", raider._shootPoint->Position() + Vector3{0.0f, 0.0f, 8.0f}, Team::Player);
    for (int frame = 0; frame < 300 && BottlesOut() == 0; ++frame) {
        Frames(1, 0.01f);
    }
    ASSERT_GT(BottlesOut(), 0);

    raider.Damageable()->Kill();
    Frames(60, 0.01f);

    EXPECT_LT(target.HP(), target.MaxHp());
}

TEST_F(MarauderTest, TakesTheNextTargetInViewWhenItsTargetDies) {
    Marauder& raider = MakeRaider({0.0f, 0.0f, 0.0f});
    DamageableLight& first = MakeBox("First", {0.0f, 1.0f, 5.0f}, Team::Player);
    Frames(2, Frame);
    DamageableLight& second = MakeBox("Second", {0.0f, 1.0f, 7.0f}, Team::Player);
    Frames(2, Frame);
    ASSERT_EQ(raider.Target(), &first);

    first.Kill();

    EXPECT_TRUE(raider.IsAttacking());
    EXPECT_EQ(raider.Target(), &second);
    second.Kill();
    EXPECT_FALSE(raider.IsAttacking());
    EXPECT_EQ(raider.Target(), nullptr);
}

TEST_F(MarauderTest, DiesIntoItsRagdollReportingAndPayingOnceThenSinksAndIsGone) {
    Marauder& raider = MakeRaider({0.0f, 0.0f, 30.0f});
    Engine::Ref<Engine::SceneObject> body(raider.GetSceneObject());
    auto& ragdoll = *raider.GetSceneObject().GetComponentInChildren<Rampart::Combat::Ragdoll::Ragdoll>();

    raider.Damageable()->Kill();
    raider.Damageable()->Kill();

    EXPECT_TRUE(raider.IsDead());
    EXPECT_FALSE(ragdoll.CenterBody()->IsKinematic()) << "the body falls as a ragdoll";
    EXPECT_EQ(deaths.Dead.size(), 1u);
    EXPECT_EQ(rewards.Rewards, 1);
    EXPECT_EQ(rewards.Paid, 1) << "the shipped raider's kill cost, in stars";
    Frames(200, Frame);
    EXPECT_FALSE(body.IsAlive()) << "the corpse sank and the raider went";
    EXPECT_EQ(deaths.Dead.size(), 1u);
}

TEST_F(MarauderTest, DestroyedAliveItReportsItsDeathOnce) {
    Marauder& raider = MakeRaider({0.0f, 0.0f, 30.0f});

    Engine::Object::Destroy(raider.GetSceneObject());
    Frames(1, Frame);

    EXPECT_EQ(deaths.Dead.size(), 1u);
    EXPECT_EQ(rewards.Rewards, 0);
}

} // namespace
} // namespace RampartTests
