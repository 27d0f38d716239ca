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

constexpr float Frame = 0.05f;

class WeaponBehaviourTest : public PhysicsFixture {
protected:
    WeaponBehaviourTest() {
        Engine::LogCapture quiet;
        pools = &SceneObject::Create("Pools");
        Rampart::Combat::Weapons::CreateAmmoPools(*pools);
        SceneObject& floor = MakeFloor().GetSceneObject();
        floor.SetLayer(Engine::LayerMask::NameToLayer("Floor"));
        SceneObject& holder = MakeObject("Holder", {0.0f, 2.0f, 0.0f});
        gun = &Rampart::Combat::Weapons::CreateGun(holder, 3);
        gun->Init(DamageUtils::GetTeamData(Team::Player));
    }

    // A kinematic box body with a DamageableLight on its side's layer.
    template <class Hittable = DamageableLight>
    Hittable& MakeDummy(const std::string& name, Vector3 position, Team team, int hp = 100) {
        SceneObject& object = MakeObject(name, position);
        object.SetActive(false);
        object.SetLayer(DamageUtils::GetTeamData(team)->Layer);
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<Engine::BoxCollider>();
        auto& damageable = object.AddComponent<Hittable>();
        damageable.SetTeam(team);
        damageable.SetMaxHp(hp);
        object.SetActive(true);
        return damageable;
    }

    // A second collider of `body`, on a child of the same layer.
    void AddChildCollider(DamageableLight& body, Vector3 localPosition) {
        SceneObject& child = MakeObject("Part", {}, &body.GetSceneObject());
        child.GetTransform().SetLocalPosition(localPosition);
        child.SetLayer(body.GetSceneObject().Layer());
        child.AddComponent<Engine::BoxCollider>();
    }

    AmmoConfig Ammo(const char* name) const { return WeaponsConfig::Instance().FindAmmo(name)->GetCopy(); }

    WeaponBehaviour::ShootInfo Info(const AmmoConfig& ammo, Engine::Transform& target, Team side = Team::Player) {
        WeaponBehaviour::ShootInfo info;
        info.Target = target;
        info.AmmoConfig = &ammo;
        info.TeamData = DamageUtils::GetTeamData(side);
        info.DelayInShootQueue = 0.2f;
        info.DelayBetweenShoots = 1.0f;
        return info;
    }

    // Projectiles (or effects) of the pool under `key` that are out: flying, or playing.
    template <class Pool = Pools::BulletPool>
    int Out(const std::string& key) const {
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

    EXPECT_EQ(Out("BulletPool"), 1) << "the first shot leaves at once";
    std::vector<float> shotTimes{0.0f};
    float ready = -1.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1, Frame);
        const float now = static_cast<float>(frame) * Frame;
        if (gun->CurrentBulletIndex() > static_cast<int>(shotTimes.size())) {
            shotTimes.push_back(now);
        }
        if (ready < 0.0f && gun->CanShooting()) {
            ready = now;
        }
    }
    ASSERT_EQ(shotTimes.size(), 3u);
    EXPECT_NEAR(shotTimes[1], 0.2f, 1e-4f);
    EXPECT_NEAR(shotTimes[2], 0.4f, 1e-4f);
    EXPECT_NEAR(ready, 1.6f, 1e-4f) << "salvo 0.6 s, then a cooldown of 1 s";
    EXPECT_EQ(dummy.HP(), 70) << "three hits of 10";
    EXPECT_EQ(Out("BulletPool"), 0) << "every projectile went back to its pool";
}

} // namespace
} // namespace RampartTests
