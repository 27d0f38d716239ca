// The components around the older damageable: the knock-back effect, the contact
// damager, the explosion, the blood spawner and the kill switch.

#include "combat/damage/BloadEmitor.h"
#include "combat/damage/DamagableKiller.h"
#include "combat/damage/DamageCollider.h"
#include "combat/damage/Damageable.h"
#include "combat/damage/Explosion.h"
#include "combat/damage/RepulsionDamagableEffect.h"
#include "combat/damage/RepulsionParameter.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneQueries.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

namespace {

using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Combat::Damage::BloadEmitor;
using Rampart::Combat::Damage::DamagableKiller;
using Rampart::Combat::Damage::Damageable;
using Rampart::Combat::Damage::DamageCollider;
using Rampart::Combat::Damage::Explosion;
using Rampart::Combat::Damage::IDamageParameter;
using Rampart::Combat::Damage::RepulsionDamagableEffect;
using Rampart::Combat::Damage::RepulsionParameter;
using Rampart::Combat::Damage::Team;

// Drives damage components by calling their handlers and update methods directly, then reads
// health, punch force, velocity or spawned objects. Targets are assembled inactive and activated
// last, so each component wakes with its fields set. A hit can carry a push, which the knock-back
// effect stores as a punch force and writes to the body's velocity in FixedUpdate. Explosions find
// their targets through physics, so those tests depend on where the colliders stand. Blood and
// chained blasts follow from a target's loss of health or its death.
constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

class DamageEffectsTest : public RampartTests::PhysicsFixture {
protected:
    // A damageable with a unit box on a kinematic body, built inactive so it wakes with
    // its fields set.
    Damageable& MakeTarget(const std::string& name, Vector3 position, Team team, int hp = 10) {
        SceneObject& object = MakeObject(name, position);
        object.SetActive(false);
        // A kinematic body is not moved by gravity or impacts, so targets stay where the explosion
        // tests place them.
        object.AddComponent<Rigidbody>().SetIsKinematic(true);
        object.AddComponent<Engine::BoxCollider>();
        auto& damageable = object.AddComponent<Damageable>();
        damageable.SetCurrentTeam(team);
        damageable.SetMAXHp(hp);
        object.SetActive(true);
        return damageable;
    }

    // A damageable with the knock-back effect on a body without gravity.
    RepulsionDamagableEffect& MakePunchable() {
        SceneObject& object = MakeObject("Punchable", Vector3::Zero());
        object.SetActive(false);
        // Without gravity, the punch force is the only source of velocity in these tests.
        object.AddComponent<Rigidbody>().SetUseGravity(false);
        // The effect is added before its damageable exists, so the object has to stay inactive
        // until both are there.
        auto& effect = object.AddComponent<RepulsionDamagableEffect>();
        object.AddComponent<Damageable>().SetMAXHp(10);
        object.SetActive(true);
        return effect;
    }

    static void Punch(Damageable& target, Vector3 direction, float power) {
        // The push and the array live only for this call, so they have to be read while the damage
        // is being dealt.
        const RepulsionParameter push(direction, power);
        const IDamageParameter* parameters[] = {&push};
        target.DealDamage(1, Team::Enemy, parameters);
    }
};

TEST_F(DamageEffectsTest, APunchBecomesVelocityThatShrinksByTheFixedStepEachStep) {
    RepulsionDamagableEffect& effect = MakePunchable();
    Damageable& target = *effect.GetSceneObject().GetComponent<Damageable>();
    Rigidbody& body = *effect.GetSceneObject().GetComponent<Rigidbody>();
    Punch(target, {0.0f, 0.0f, 1.0f}, 10.0f);
    std::vector<float> speeds;
    for (int i = 0; i < 3; ++i) {
        // Called by hand with no physics step between, so each pass shows exactly one shrink.
        effect.FixedUpdate();
        speeds.push_back(body.Velocity().z);
    }
    ASSERT_EQ(speeds.size(), 3u);
    // The shrink already applies to the first velocity written. With a fixed step of 0.02 each
    // pass multiplies by 0.98: 10 becomes 9.8, then 9.604, then 9.41192.
    EXPECT_NEAR(speeds[0], 9.8f, 1e-4f);
    EXPECT_NEAR(speeds[1], 9.604f, 1e-4f);
    EXPECT_NEAR(speeds[2], 9.41192f, 1e-4f);
}

TEST_F(DamageEffectsTest, ThePunchForceIsWrittenAlsoAtZeroAndOnlyTheFirstPushCounts) {
    RepulsionDamagableEffect& effect = MakePunchable();
    Damageable& target = *effect.GetSceneObject().GetComponent<Damageable>();
    Rigidbody& body = *effect.GetSceneObject().GetComponent<Rigidbody>();
    // A velocity from elsewhere, which the next update overwrites with the punch force of zero.
    body.SetVelocity({3.0f, 0.0f, 0.0f});
    effect.FixedUpdate();
    EXPECT_EQ(body.Velocity(), Vector3::Zero()) << "the body moves only by punches";

    const RepulsionParameter first({1.0f, 0.0f, 0.0f}, 2.0f);
    const RepulsionParameter second({0.0f, 1.0f, 0.0f}, 5.0f);
    // The null entry is skipped and the first push gives (1, 0, 0) * 2. Adding both pushes would
    // give (2, 5, 0).
    const IDamageParameter* parameters[] = {nullptr, &first, &second};
    target.DealDamage(1, Team::Enemy, parameters);
    EXPECT_EQ(effect.CurrentPunchForce(), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(DamageEffectsTest, APushThatIsNotFiniteChangesNothing) {
    const struct {
        const char* Name;
        Vector3 Direction;
        float Power;
    } cases[] = {
        {"NaN power", {0.0f, 0.0f, 1.0f}, Nan},
        {"infinite power", {0.0f, 0.0f, 1.0f}, Inf},
        {"NaN direction", {Nan, 0.0f, 0.0f}, 1.0f},
        {"infinite direction", {0.0f, -Inf, 0.0f}, 1.0f},
        {"a sum that overflows", {0.0f, 0.0f, 1.0f}, std::numeric_limits<float>::max()},
    };
    for (const auto& test : cases) {
        RepulsionDamagableEffect& effect = MakePunchable();
        // Starts at the largest finite float, so the last case overflows to infinity when the same
        // amount is added again. The other cases are not finite by themselves.
        effect.AddPunchForce({0.0f, 0.0f, std::numeric_limits<float>::max()});
        const Vector3 before = effect.CurrentPunchForce();
        Punch(*effect.GetSceneObject().GetComponent<Damageable>(), test.Direction, test.Power);
        // The whole push is dropped, not clamped. A NaN in the force would also fail here, since
        // NaN does not equal itself.
        EXPECT_EQ(effect.CurrentPunchForce(), before) << test.Name;
        effect.FixedUpdate();
        const Vector3 velocity = effect.GetSceneObject().GetComponent<Rigidbody>()->Velocity();
        EXPECT_TRUE(std::isfinite(velocity.z)) << test.Name;
    }
}

TEST_F(DamageEffectsTest, TheContactDamagerHitsWhatItTouchesWithAPushAwayFromItself) {
    Damageable& target = MakeTarget("Target", {0.0f, 0.0f, 3.0f}, Team::Player);
    SceneObject& spikes = MakeObject("Spikes", Vector3::Zero());
    auto& damager = spikes.AddComponent<DamageCollider>();
    damager._damageCount = 4;
    damager._force = 2.0f;
    Engine::Collider& touched = *target.GetSceneObject().GetComponent<Engine::BoxCollider>();

    // The handler is called directly, so the two objects need not overlap. The damage of 4 takes
    // 10 to 6.
    damager.OnTriggerEnter(touched);
    EXPECT_EQ(target.HP(), 6);

    damager._attachedTeam = Team::Player;
    damager.OnTriggerEnter(touched);
    EXPECT_EQ(target.HP(), 6) << "its own side is not hit";

    // Back to the opposing side, so that only the disabled state can stop the next hit.
    damager._attachedTeam = Team::Enemy;
    damager.SetEnabled(false);
    damager.OnTriggerEnter(touched);
    EXPECT_EQ(target.HP(), 6) << "a disabled damager hits nothing";

    // The first target has no knock-back effect, so the push is measured on another object, placed
    // straight above the damager.
    RepulsionDamagableEffect& punchable = MakePunchable();
    punchable.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    damager.SetEnabled(true);
    damager._force = Nan;
    Engine::Collision collision;
    // The collision carries nothing but the object that was touched.
    collision.SceneObject = &punchable.GetSceneObject();
    damager.OnCollisionEnter(collision);
    EXPECT_EQ(punchable.CurrentPunchForce(), Vector3::Zero()) << "a NaN force pushes nothing";
    EXPECT_EQ(punchable.GetSceneObject().GetComponent<Damageable>()->HP(), 6) << "the damage is still dealt";
    damager._force = 2.0f;
    damager.OnCollisionEnter(collision);
    // The direction is normalized before the force scales it: the offset (0, 4, 0) becomes (0, 1,
    // 0), times 2. Scaling the raw offset would give 8.
    EXPECT_EQ(punchable.CurrentPunchForce(), Vector3(0.0f, 2.0f, 0.0f));
}

TEST_F(DamageEffectsTest, TheExplosionHitsEveryDamageableBelowButItsOwn) {
    Damageable& below = MakeTarget("Below", {0.0f, -5.0f, 0.0f}, Team::Enemy);
    // Stands in the path of the blast, behind Below, so only its team spares it.
    Damageable& friendly = MakeTarget("Friendly", {0.0f, -8.0f, 0.0f}, Team::Player);
    Damageable& aside = MakeTarget("Aside", {10.0f, -5.0f, 0.0f}, Team::Enemy);
    // On the same side as Below, which is hit, so its team does not protect it; the explosion has
    // to leave out its own object.
    Damageable& self = MakeTarget("Barrel", Vector3::Zero(), Team::Enemy);
    auto& explosion = self.GetSceneObject().AddComponent<Explosion>();
    explosion._radius = 1.0f;
    explosion._damage = 3;
    explosion.AttackTeam = Team::Player;
    explosion.Boom();
    // The blast sweeps downward from the barrel, so it reaches 5 units below with a radius of only
    // 1. 10 - 3 leaves 7.
    EXPECT_EQ(below.HP(), 7);
    EXPECT_EQ(friendly.HP(), 10) << "the attacking side's own are not hit";
    EXPECT_EQ(aside.HP(), 10) << "outside the sweep";
    EXPECT_EQ(self.HP(), 10) << "never its own object";
}

TEST_F(DamageEffectsTest, AChainOfExplosionsFromDeathHandlersHitsEveryTarget) {
    // Each barrel explodes when it dies; the first blast kills the barrel below it,
    // whose blast refills the shared buffer with fewer hits while the first is still
    // dealing damage: walked in place, the first blast would skip Bottom and hit Deep
    // twice.
    Damageable& top = MakeTarget("Top", Vector3::Zero(), Team::Enemy, 1);
    // The health values tell the blasts apart. Middle has 1 point and dies from the first blast,
    // while Bottom with 2 and Deep with 3 lose one point to each blast and end at 0 and 1.
    Damageable& middle = MakeTarget("Middle", {0.0f, -3.0f, 0.0f}, Team::Enemy, 1);
    Damageable& bottom = MakeTarget("Bottom", {0.0f, -6.0f, 0.0f}, Team::Enemy, 2);
    Damageable& deep = MakeTarget("Deep", {0.0f, -9.0f, 0.0f}, Team::Enemy, 3);
    for (Damageable* barrel : {&top, &middle}) {
        auto& explosion = barrel->GetSceneObject().AddComponent<Explosion>();
        explosion._radius = 1.0f;
        explosion._damage = 1;
        // Neither barrel's side, so the team check spares none of the targets.
        explosion.AttackTeam = Team::Neitral;
        // The handler refers to the component itself, not to the loop's local name, so it still
        // works after the loop has moved on.
        barrel->OnDeath.Subscribe([&explosion] { explosion.Boom(); });
    }
    // Starts the chain: Top's death handler explodes, and Middle's handler runs inside that blast,
    // before the first one has finished.
    top.ForceKill();
    EXPECT_FALSE(middle.IsAlive());
    EXPECT_EQ(bottom.HP(), 0) << "hit by both blasts";
    EXPECT_EQ(deep.HP(), 1) << "hit once by each blast";
}

TEST_F(DamageEffectsTest, BloodIsSpawnedAtTheObjectForEachHealthLossWhileEnabled) {
    int spawned = 0;
    Engine::TemplateRegistry::Get().Register("Blood", [&]() -> SceneObject& {
        ++spawned;
        return SceneObject::Create("Blood");
    });
    Damageable& target = MakeTarget("Bleeder", {1.0f, 2.0f, 3.0f}, Team::Enemy);
    // MakeTarget returns an active object, so it is switched off again until the emitter has its
    // template, and then woken with it.
    target.GetSceneObject().SetActive(false);
    target.GetSceneObject().AddComponent<BloadEmitor>()._bloadBlueprint = {"Blood"};
    target.GetSceneObject().SetActive(true);
    target.DealDamage(2, Team::Player, {});
    target.DealDamage(0, Team::Player, {});
    EXPECT_EQ(spawned, 1) << "a hit of 0 loses no health";
    SceneObject* blood = Engine::SceneQueries::Find("Blood");
    ASSERT_NE(blood, nullptr);
    // The factory sets no position, so this one comes from the emitter.
    EXPECT_EQ(blood->GetTransform().Position(), Vector3(1.0f, 2.0f, 3.0f));

    // Disables only the emitter; the target itself can still lose health from the next hit.
    target.GetComponent<BloadEmitor>()->SetEnabled(false);
    target.DealDamage(2, Team::Player, {});
    EXPECT_EQ(spawned, 1);
}

TEST_F(DamageEffectsTest, AMissingBloodTemplateDoesNotStopTheHit) {
    Damageable& target = MakeTarget("Bleeder", Vector3::Zero(), Team::Enemy);
    target.GetSceneObject().SetActive(false);
    target.GetSceneObject().AddComponent<BloadEmitor>()._bloadBlueprint = {"NoSuchBlood"};
    target.GetSceneObject().SetActive(true);
    // The capture starts before the hit, because the template is looked up only when blood is to
    // be spawned.
    Engine::LogCapture log;
    target.DealDamage(4, Team::Player, {});
    // The full damage of 4 is taken although the spawn fails, and the logged error names the
    // template.
    EXPECT_EQ(target.HP(), 6);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NoSuchBlood"));
}

TEST_F(DamageEffectsTest, TheKillSwitchKillsEveryListedObjectThatIsNotImmortal) {
    Damageable& orc = MakeTarget("Orc", Vector3::Zero(), Team::Enemy);
    Damageable& hero = MakeTarget("Hero", {5.0f, 0.0f, 0.0f}, Team::Player);
    Damageable& statue = MakeTarget("Statue", {9.0f, 0.0f, 0.0f}, Team::Player);
    statue.SetImmortal(true);
    auto& killer = MakeObject("Killer", Vector3::Zero()).AddComponent<DamagableKiller>();
    // The null entry stands before Hero and Statue, so the kill has to pass over it and go on for
    // Hero to die.
    killer._damagablesToKill = {orc, nullptr, hero, statue};
    killer.Kill();
    // Orc and Hero are on opposite sides and both die, so the kill does not depend on the team.
    EXPECT_EQ(orc.HP(), 0);
    EXPECT_EQ(hero.HP(), 0);
    EXPECT_FALSE(hero.IsAlive());
    EXPECT_EQ(statue.HP(), 10);
}

} // namespace
