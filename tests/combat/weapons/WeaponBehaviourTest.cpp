// A gun of three muzzles in a headless scene, firing at dummies of the other side with
// the shipped ammunition: salvo timing, pooled projectiles, the floor rule, piercing
// casts, area shells and deflection.

#include "combat/weapons/WeaponBehaviour.h"

#include "combat/ammo/AmmoConfig.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/DeflectorDamageable.h"
#include "combat/damage/TeamData.h"
#include "combat/props/DeflectorDamageableEffect.h"
#include "combat/weapons/WeaponTemplates.h"
#include "combat/weapons/WeaponsConfig.h"
#include "core/pools/BulletPool.h"
#include "core/pools/EffectPool.h"
#include "core/pools/PoolHandler.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "meta/effects/EffectHandler.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Combat::Ammo::AmmoConfig;
using Rampart::Combat::Ammo::AmmoHandler;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::DamageUtils;
using Rampart::Combat::Damage::Team;
using Rampart::Combat::Weapons::WeaponBehaviour;
using Rampart::Combat::Weapons::WeaponsConfig;
namespace Pools = Rampart::Core::Pools;

// Fires a real gun through TryShoot at dummy bodies and reads the outcome from their health and
// from the number of projectiles the pools have out. The fixture's constructor creates the pools,
// the floor and the gun; a test then adds dummies, takes a copy of a shipped ammunition, wraps it
// with Info and steps time in frames of 0.05 s. Many tests stretch the delay between muzzles to 5
// s, so that a single projectile decides the result. Two smaller suites check how pools are made
// during a scene load and how the aim is computed.
constexpr float Frame = 0.05f;

class WeaponBehaviourTest : public PhysicsFixture {
protected:
    WeaponBehaviourTest() {
        // Captures what is logged while the pools and the gun are built; it ends with the
        // constructor, so the tests' own logging is not affected.
        Engine::LogCapture quiet;
        pools = &SceneObject::Create("Pools");
        Rampart::Combat::Weapons::CreateAmmoPools(*pools);
        SceneObject& floor = MakeFloor().GetSceneObject();
        floor.SetLayer(Engine::LayerMask::NameToLayer("Floor"));
        SceneObject& holder = MakeObject("Holder", {0.0f, 2.0f, 0.0f});
        gun = &Rampart::Combat::Weapons::CreateGun(holder, 3);
        gun->Init(DamageUtils::GetTeamData(Team::Player));
    }

    // A kinematic box body with a DamageableLight on its side's layer, and the hit
    // effects given, gathered as it wakes.
    template <class Hittable = DamageableLight, class... Effects>
    Hittable& MakeDummy(const std::string& name, Vector3 position, Team team, int hp = 100) {
        SceneObject& object = MakeObject(name, position);
        // Inactive until everything is attached. Waking earlier, the damageable would gather its
        // hit effects before side, health or all components were in place.
        object.SetActive(false);
        // The layer follows the side, as shots pick what they can hit by layer; the area test
        // overrides it on purpose.
        object.SetLayer(DamageUtils::GetTeamData(team)->Layer);
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<Engine::BoxCollider>();
        (object.AddComponent<Effects>(), ...);
        auto& damageable = object.AddComponent<Hittable>();
        damageable.SetTeam(team);
        damageable.SetMaxHp(hp);
        object.SetActive(true);
        return damageable;
    }

    // A second collider of `body`, on a child of the same layer.
    void AddChildCollider(DamageableLight& body, Vector3 localPosition) {
        // The child has a collider but no damageable of its own, so a hit on it has to be led back
        // to the parent body.
        SceneObject& child = MakeObject("Part", {}, &body.GetSceneObject());
        child.GetTransform().SetLocalPosition(localPosition);
        child.SetLayer(body.GetSceneObject().Layer());
        child.AddComponent<Engine::BoxCollider>();
    }

    AmmoConfig Ammo(const char* name) const { return WeaponsConfig::Instance().FindAmmo(name)->GetCopy(); }

    // Keeps the address of the ammunition, not a copy, so the caller's AmmoConfig has to outlive
    // the use of the returned info.
    WeaponBehaviour::ShootInfo Info(const AmmoConfig& ammo, Engine::Transform& target, Team side = Team::Player) {
        WeaponBehaviour::ShootInfo info;
        info.Target = target;
        info.AmmoConfig = &ammo;
        info.TeamData = DamageUtils::GetTeamData(side);
        // With three muzzles these defaults give shots at 0, 0.2 and 0.4 s, a salvo of 0.6 s and
        // then a cooldown of 1 s.
        info.DelayInShootQueue = 0.2f;
        info.DelayBetweenShoots = 1.0f;
        return info;
    }

    // Projectiles (or effects) of the pool under `key` that are out: flying, or playing.
    template <class Pool = Pools::BulletPool>
    int Out(const std::string& key) const {
        // Searches inactive objects too and passes over a component that has the key but no
        // current pool. A missing pool gives -1, so it cannot be mistaken for a pool with nothing
        // out.
        std::vector<Pool*> found;
        pools->GetComponentsInChildren(found, true);
        for (Pool* pool : found) {
            if (pool->PoolKey == key && pool->CurrentPool()) {
                return pool->CurrentPool()->InGameCount();
            }
        }
        return -1;
    }

    SceneObject* pools = nullptr;
    WeaponBehaviour* gun = nullptr;
};

TEST_F(WeaponBehaviourTest, ThreeMuzzlesFireAtTheSalvoTimesAndTheirProjectilesHitAndGoBackToThePool) {
    DamageableLight& dummy = MakeDummy("Dummy", {0.0f, 2.0f, 12.0f}, Team::Enemy);
    const AmmoConfig bullet = Ammo("Bullet");
    ASSERT_TRUE(gun->TryShoot(Info(bullet, dummy.GetTransform())));

    // No frame has run yet, so this shot must have left inside TryShoot.
    EXPECT_EQ(Out("BulletPool"), 1) << "the first shot leaves at once";
    // Holds the first shot already, so its size is the number of shots seen; a CurrentBulletIndex
    // above it means that one more has left during the latest frame.
    std::vector<float> shotTimes{0.0f};
    float ready = -1.0f;
    // 60 frames are 3 s: past the salvo, the cooldown and the flight of the last bullet.
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1, Frame);
        const float now = static_cast<float>(frame) * Frame;
        if (gun->CurrentBulletIndex() > static_cast<int>(shotTimes.size())) {
            shotTimes.push_back(now);
        }
        // Keeps the first frame at which the gun is ready and ignores the later ones.
        if (ready < 0.0f && gun->CanShooting()) {
            ready = now;
        }
    }
    ASSERT_EQ(shotTimes.size(), 3u);
    EXPECT_NEAR(shotTimes[1], 0.2f, 1e-4f);
    EXPECT_NEAR(shotTimes[2], 0.4f, 1e-4f);
    // The delay after the third shot counts too: 3 times 0.2 s plus 1 s is 1.6 s, reached at frame
    // 32.
    EXPECT_NEAR(ready, 1.6f, 1e-4f) << "salvo 0.6 s, then a cooldown of 1 s";
    EXPECT_EQ(dummy.HP(), 70) << "three hits of 10";
    EXPECT_EQ(Out("BulletPool"), 0) << "every projectile went back to its pool";
}

TEST_F(WeaponBehaviourTest, APlayerProjectileExplodesOnTheFloorWithoutDamageAndAnEnemyOnePassesIt) {
    for (Team side : {Team::Player, Team::Enemy}) {
        SCOPED_TRACE(side == Team::Player ? "player" : "enemy");
        // Below the floor, straight down from the gun: every shot meets the floor first.
        DamageableLight& below = MakeDummy("Below", {0.0f, -6.0f, 0.6f}, side == Team::Player ? Team::Enemy : Team::Player);
        AmmoConfig rocket = Ammo("Rocket");
        WeaponBehaviour::ShootInfo info = Info(rocket, below.GetTransform(), side);
        // The second muzzle would fire after 5 s, while the checks below take 6 + 80 frames, or
        // 4.3 s. One rocket is thus all that can be out.
        info.DelayInShootQueue = 5.0f;
        // Passes at once for the first side; the second side has to wait until the gun is ready
        // again.
        while (!gun->CanShooting()) {
            Frames(1, Frame);
        }
        ASSERT_TRUE(gun->TryShoot(info));
        // Counted after the shot and before any frame, so that the rise by one belongs to the
        // impact.
        const int effectsBefore = Out<Pools::EffectPool>("HitEffectPool");
        // 0.3 s is enough to get to the floor, but not to the dummy far below it.
        Frames(6, Frame);
        if (side == Team::Player) {
            EXPECT_EQ(Out("RocketPool"), 0) << "exploded at the floor";
            EXPECT_EQ(Out<Pools::EffectPool>("HitEffectPool"), effectsBefore + 1) << "with its hit effect";
        } else {
            EXPECT_EQ(Out("RocketPool"), 1) << "flies on through the floor";
        }
        // Holds for both sides for different reasons: the player's rocket ended at the floor, the
        // enemy's is still on its way.
        EXPECT_EQ(below.HP(), 100);
        Frames(80, Frame);
        EXPECT_EQ(Out("RocketPool"), 0) << "gone after its longest flight at the latest";
        // The next side's dummy stands on the same spot, so this one has to go first.
        Engine::Object::Destroy(below.GetSceneObject());
    }
}

TEST_F(WeaponBehaviourTest, AnInstantShotPiercesTheConfiguredNumberOfBodiesNearestFirstEachOnce) {
    // Made far to near, so that the order of creation is not the order of distance; the
    // nearest has a second collider behind it.
    DamageableLight& far = MakeDummy("Far", {0.0f, 2.0f, 9.0f}, Team::Enemy);
    DamageableLight& near = MakeDummy("Near", {0.0f, 2.0f, 3.0f}, Team::Enemy);
    DamageableLight& middle = MakeDummy("Middle", {0.0f, 2.0f, 6.0f}, Team::Enemy);
    // Puts the extra collider at z 4.2, between the near body and the middle one at z 6. If
    // colliders were counted instead of bodies, the near body would use up both pierces and the
    // middle one would stay unhurt.
    AddChildCollider(near, {0.0f, 0.0f, 1.2f});
    const AmmoConfig railgun = Ammo("Railgun");
    // The expected health below rests on a count of exactly 2, so a changed configuration should
    // stop the test here.
    ASSERT_EQ(railgun.PiercedObjects.Value(), 2.0f);
    // Aims at the farthest body, so that the line of the shot runs through the other two.
    WeaponBehaviour::ShootInfo info = Info(railgun, far.GetTransform());

    ASSERT_TRUE(gun->TryShoot(info));
    // One frame of 0.05 s is shorter than the 0.2 s between muzzles, so only the first muzzle has
    // fired: one hit of 15 takes 100 to 85.
    Frames(1, Frame);

    EXPECT_EQ(near.HP(), 85) << "struck once although two of its colliders lie in the cast";
    EXPECT_EQ(middle.HP(), 85);
    EXPECT_EQ(far.HP(), 100) << "beyond the piercing count";
}

TEST_F(WeaponBehaviourTest, AnAreaShellExplodesOnceAndDamagesEachBodyInReachOnce) {
    DamageableLight& struck = MakeDummy("Struck", {0.0f, 2.0f, 8.0f}, Team::Enemy);
    DamageableLight& beside = MakeDummy("Beside", {0.0f, 3.2f, 8.5f}, Team::Enemy);
    // A second collider at y 4, above the body's own at y 3.2. Were the damage dealt for each
    // collider, this body would lose 50 instead of 25.
    AddChildCollider(beside, {0.0f, 0.8f, 0.0f});
    DamageableLight& own = MakeDummy("Own", {0.0f, 0.8f, 8.5f}, Team::Player);
    // A body of the shooter's side on the enemy's layer: the explosion can find it there, so what
    // spares it has to be its side and not the layer.
    own.GetSceneObject().SetLayer(DamageUtils::GetTeamData(Team::Enemy)->Layer);
    AmmoConfig rocket = Ammo("Rocket");
    WeaponBehaviour::ShootInfo info = Info(rocket, struck.GetTransform());
    // The 40 frames below are 2 s, less than this delay, so the damage comes from one rocket.
    info.DelayInShootQueue = 5.0f;

    ASSERT_TRUE(gun->TryShoot(info));
    Frames(40, Frame);

    EXPECT_EQ(struck.HP(), 75);
    EXPECT_EQ(beside.HP(), 75) << "two colliders in reach, one body, one hit";
    EXPECT_EQ(own.HP(), 100) << "refuses, and the explosion stands";
    EXPECT_EQ(Out("RocketPool"), 0) << "one explosion, then back to its pool";
}

TEST_F(WeaponBehaviourTest, ADeflectorSendsAProjectileBackAndTakesItOver) {
    using Rampart::Combat::Damage::DeflectorDamageable;
    using Rampart::Combat::Props::DeflectorDamageableEffect;
    // The effect goes in as a template argument because it must be on the object before the
    // damageable wakes and gathers its effects.
    auto& deflector = MakeDummy<DeflectorDamageable, DeflectorDamageableEffect>("Deflector", {0.0f, 2.0f, 8.0f},
                                                                                Team::Enemy);
    // On the gun's own side, so only a bullet that has changed sides can hurt it. The bullet
    // climbs about 0.3 over 8 units; going back along that line it is about 0.2 below the muzzle's
    // 1.7 at z -6, near this body's centre.
    DamageableLight& behind = MakeDummy("Behind", {0.0f, 1.45f, -6.0f}, Team::Player);
    // Muzzle 0 sits at y 1.7: the bullet climbs toward the deflector and comes back down.
    const AmmoConfig bullet = Ammo("Bullet");
    WeaponBehaviour::ShootInfo info = Info(bullet, deflector.GetTransform());
    // Only one bullet leaves in the 20 frames, or 1 s, that follow, so each body can be hit by
    // that one alone.
    info.DelayInShootQueue = 5.0f;

    ASSERT_TRUE(gun->TryShoot(info));
    Frames(20, Frame);

    EXPECT_EQ(deflector.HP(), 90) << "takes the hit, answers false";
    EXPECT_EQ(behind.HP(), 90) << "the bullet came back for the deflector's side";
    EXPECT_EQ(Out("BulletPool"), 0);
}

TEST_F(WeaponBehaviourTest, AMuzzleWithAnEmptyRecoverableSlotSkipsItsShotAndTheGunGoesOn) {
    DamageableLight& dummy = MakeDummy("Dummy", {0.0f, 2.0f, 12.0f}, Team::Enemy);
    // Switches the gun to projectiles that wait in slots, one for each muzzle. The null entries
    // start all three slots empty, as if their projectiles had been fired and not yet replaced.
    gun->_recoverAmmo = true;
    gun->_recoverTime = 0.5f;
    gun->_ammoInstances.assign(3, nullptr);
    const AmmoConfig bullet = Ammo("Bullet");

    ASSERT_TRUE(gun->TryShoot(Info(bullet, dummy.GetTransform())));
    // 33 frames are 1.65 s, just past the 1.6 s of salvo and cooldown: skipped shots take up their
    // time like fired ones. The 0.5 s of recovery fits in as well.
    Frames(33, Frame);
    EXPECT_EQ(Out("BulletPool"), 3) << "every slot refilled after its recovery time, waiting at its muzzle";
    ASSERT_TRUE(gun->CanShooting()) << "the empty salvo ended and its cooldown ran";

    // The same call now finds filled slots, and three hits of 10 bring the dummy from 100 to 70.
    ASSERT_TRUE(gun->TryShoot(Info(bullet, dummy.GetTransform())));
    Frames(30, Frame);
    EXPECT_EQ(dummy.HP(), 70) << "the refilled projectiles fly";
}

// Starts from the plain engine fixture, because the weapon fixture's constructor already creates
// pools of its own under these keys.
class AmmoPoolsTest : public EngineFixture {};

TEST_F(AmmoPoolsTest, ASceneBuilderMakesEachPoolOnceAlthoughItsPoolsWakeAfterIt) {
    // The builder runs during the load, before the objects it makes wake up. Creating the pools
    // therefore cannot rely on an earlier pool having announced its key already.
    runtime.Scenes().RegisterScene("Armoury", 1, [](Engine::Scene&) {
        Rampart::Combat::Weapons::CreateAmmoPools(SceneObject::Create("Pools"));
    });
    // Has to be in place before the load, as an error about a key set twice would be logged while
    // the pools wake.
    Engine::LogCapture log;

    ASSERT_NE(runtime.Scenes().LoadSceneNow("Armoury"), nullptr);

    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "KEY SETTED")) << "the rockets share the bullets' effect pool";
    for (const char* key : {"BulletPool", "RocketPool", "HitEffectPool"}) {
        EXPECT_TRUE(Pools::PoolHandler::HasPool(key)) << key;
    }
}

// Needs no fixture: AimDirection is called without a gun and works on plain vectors.
TEST(WeaponAimTest, AimsWithinTheFightsPlane) {
    struct Case {
        const char* Name;
        Vector3 Target;
        Vector3 Expected;
    };
    // The muzzle is at (0, 1, 0) throughout. In the last case the offset is (7, 3, 4); dropping x
    // leaves 3 up and 4 ahead, length 5, hence 0.6 and 0.8. An offset in x alone leaves nothing in
    // the plane, and the result has to be the zero vector, not a division by a zero length.
    const Case cases[] = {
        {"straight ahead", {0.0f, 1.0f, 5.0f}, {0.0f, 0.0f, 1.0f}},
        {"straight behind", {0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, -1.0f}},
        {"offset only in x", {4.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"above and ahead, x ignored", {7.0f, 4.0f, 4.0f}, {0.0f, 0.6f, 0.8f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const Vector3 aimed = WeaponBehaviour::AimDirection({0.0f, 1.0f, 0.0f}, test.Target, Vector3::Zero());
        EXPECT_NEAR(aimed.x, test.Expected.x, 1e-5f);
        EXPECT_NEAR(aimed.y, test.Expected.y, 1e-5f);
        EXPECT_NEAR(aimed.z, test.Expected.z, 1e-5f);
    }
}

} // namespace
} // namespace RampartTests
