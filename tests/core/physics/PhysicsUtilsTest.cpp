/*
 * Tests the physics helpers that look for colliders by sphere, ray or box and pass each one to
 * damage or to a callback. Queries write into buffers that PhysicCacheBinder binds and later
 * queries reuse, so several tests start a second query from inside the first to show that the walk
 * in progress is not disturbed. Area damage makes one attempt per collider and returns false if
 * one is refused. Later tests cover layer masks up to bit 31 and the static caches that hold the
 * buffers, which must be bound again after being cleared.
 */
#include "core/physics/PhysicsUtils.h"

#include "combat/damage/DamagablesEffect.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "core/physics/CacheMany.h"
#include "core/physics/LayerUtils.h"
#include "core/physics/PhysicCacheBinder.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::BoxCollider;
using Engine::Collider;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::DamageParameters;
using Rampart::Combat::Damage::DamageUtils;
using Rampart::Combat::Damage::IDamageParameter;
using Rampart::Combat::Damage::Team;
using Rampart::Core::Physics::CacheMany;
using Rampart::Core::Physics::CacheSingle;
using Rampart::Core::Physics::LayerUtils;
using Rampart::Core::Physics::PhysicCacheBinder;
using Rampart::Core::Physics::PhysicsUtils;

// MakeTarget puts each side on its own layer. EnemyLayer must be in the mask GetEnemyLayers gives
// for the player, or hits made through playerWeapons would be refused.
constexpr int PlayerLayer = 9;
constexpr int EnemyLayer = 10;

// Counts what reached it and whether the parameters came through unchanged.
class CountingEffect : public Rampart::Combat::Damage::DamagablesEffect {
public:
    int Hits = 0;
    // Kept to compare addresses only: an equal pointer shows that the caller's own array arrived.
    // It must not be read through once that array is gone.
    const IDamageParameter* const* LastParameters = nullptr;
    void TakeDamage(int, Team, DamageParameters parameters) override {
        ++Hits;
        LastParameters = parameters.data();
    }
};

class PhysicsUtilsTest : public RampartTests::PhysicsFixture {
protected:
    // A kinematic body with a unit box, a DamageableLight of `hp` and a counting effect,
    // on the side's layer; built inactive so the damageable wakes with its fields set.
    DamageableLight& MakeTarget(const std::string& name, Vector3 position, Team team, int hp = 10) {
        SceneObject& object = MakeObject(name, position);
        object.SetActive(false);
        object.SetLayer(team == Team::Player ? PlayerLayer : EnemyLayer);
        object.AddComponent<Rigidbody>().SetIsKinematic(true);
        object.AddComponent<BoxCollider>();
        object.AddComponent<CountingEffect>();
        auto& damageable = object.AddComponent<DamageableLight>();
        damageable.SetTeam(team);
        damageable.SetMaxHp(hp);
        object.SetActive(true);
        return damageable;
    }

    static int Effects(const DamageableLight& damageable) {
        return damageable.GetSceneObject().GetComponent<CountingEffect>()->Hits;
    }

    const Engine::LayerMask playerWeapons = DamageUtils::GetEnemyLayers(Team::Player);
};

TEST_F(PhysicsUtilsTest, AreaDamageOverEmptySpaceIsTrueAndHitsNothing) {
    DamageableLight& far = MakeTarget("Far", {0.0f, 0.0f, 50.0f}, Team::Enemy);
    // The target at z = 50 lies far beyond the radius of 3. No attempt means no refusal, so the
    // result is true; callers cannot take it as proof of a hit.
    EXPECT_TRUE(PhysicsUtils::TryDealOverlapAOEDamage(Vector3::Zero(), 3.0f, 4, Team::Player,
                                                      Engine::Physics::AllLayers, {}));
    EXPECT_EQ(far.HP(), 10);
    EXPECT_EQ(Effects(far), 0);
}

TEST_F(PhysicsUtilsTest, AreaDamageIsFalseWhenOneColliderRefusesButStillHitsTheRest) {
    DamageableLight& enemy = MakeTarget("Enemy", {1.0f, 0.0f, 0.0f}, Team::Enemy);
    DamageableLight& own = MakeTarget("Own", {-1.0f, 0.0f, 0.0f}, Team::Player);
    const IDamageParameter* none[] = {nullptr};
    const DamageParameters parameters(none);

    EXPECT_FALSE(PhysicsUtils::TryDealOverlapAOEDamage(Vector3::Zero(), 3.0f, 4, Team::Player,
                                                       Engine::Physics::AllLayers, parameters));
    // 10 - 4 = 6: the refusal by the object on the side dealing the damage changes the return
    // value but does not stop the loop.
    EXPECT_EQ(enemy.HP(), 6);
    EXPECT_EQ(own.HP(), 10);
    EXPECT_EQ(Effects(own), 0);
    EXPECT_EQ(enemy.GetSceneObject().GetComponent<CountingEffect>()->LastParameters, parameters.data());

    // An immortal object of the other side takes the hit without health, and counts.
    own.SetTeam(Team::Enemy);
    own.SetIsImmortal(true);
    EXPECT_TRUE(PhysicsUtils::TryDealOverlapAOEDamage(Vector3::Zero(), 3.0f, 4, Team::Player,
                                                      Engine::Physics::AllLayers, {}));
    // Only the team changed, not the layer, which AllLayers lets through. The effect count goes
    // from 0 to 1 while health stays at 10; the enemy drops from 6 to 2.
    EXPECT_EQ(own.HP(), 10);
    EXPECT_EQ(Effects(own), 1);
    EXPECT_EQ(enemy.HP(), 2);
}

TEST_F(PhysicsUtilsTest, SingleDamageRefusesWithoutSideEffects) {
    DamageableLight& target = MakeTarget("Target", Vector3::Zero(), Team::Enemy);
    // Outside the mask in the first case only. With playerWeapons the same collider is damaged at
    // the end, so the mask alone caused the refusal.
    BoxCollider& outsideMask = *target.GetSceneObject().GetComponent<BoxCollider>();
    BoxCollider& staticBox = MakeBox("Static", {5.0f, 0.0f, 0.0f});
    // On the enemy layer, so the mask lets it by and the missing Rigidbody is what refuses it. The
    // bare object below likewise lacks just the damageable.
    staticBox.GetSceneObject().SetLayer(EnemyLayer);
    SceneObject& bare = MakeObject("Bare", {10.0f, 0.0f, 0.0f});
    bare.SetLayer(EnemyLayer);
    bare.AddComponent<Rigidbody>().SetIsKinematic(true);
    BoxCollider& bodyWithoutDamageable = bare.AddComponent<BoxCollider>();

    struct Case {
        const char* Name;
        Collider* Hit;
        Engine::LayerMask Mask;
    };
    const Case cases[] = {
        {"object outside the mask", &outsideMask, Engine::LayerMask(1 << PlayerLayer)},
        {"collider without a body", &staticBox, playerWeapons},
        {"body without a DamageableLight", &bodyWithoutDamageable, playerWeapons},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        EXPECT_FALSE(PhysicsUtils::TryDealSingleDamage(*test.Hit, 5, Team::Player, test.Mask, {}));
    }
    EXPECT_EQ(target.HP(), 10);
    EXPECT_EQ(Effects(target), 0);
    EXPECT_TRUE(PhysicsUtils::TryDealSingleDamage(outsideMask, 5, Team::Player, playerWeapons, {}));
    EXPECT_EQ(target.HP(), 5);
}

TEST_F(PhysicsUtilsTest, ChildColliderDamagesItsBodyAndTwoCollidersAreTwoAttempts) {
    DamageableLight& body = MakeTarget("Body", Vector3::Zero(), Team::Enemy, 20);
    BoxCollider& child = MakeBox("Child", {0.0f, 2.0f, 0.0f}, Vector3::One(), &body.GetSceneObject());
    child.GetSceneObject().SetLayer(EnemyLayer);

    EXPECT_TRUE(PhysicsUtils::TryDealSingleDamage(child, 3, Team::Player, playerWeapons, {}));
    EXPECT_EQ(body.HP(), 17);

    // Both the body's box and the child's box lie inside the sphere.
    EXPECT_TRUE(
        PhysicsUtils::TryDealOverlapAOEDamage({0.0f, 1.0f, 0.0f}, 2.0f, 3, Team::Player, playerWeapons, {}));
    // Two colliders of one body take two hits: 17 - 2 * 3 = 11. With the single hit before, the
    // effect has run three times.
    EXPECT_EQ(body.HP(), 11);
    EXPECT_EQ(Effects(body), 3);
}

TEST_F(PhysicsUtilsTest, QueryFromADeathHandlerDoesNotDisturbTheAreaDamageInProgress) {
    // Filled nearest first: the near one dies and queries elsewhere, which overwrites the
    // collider buffer with three unrelated colliders; both others must still be hit.
    DamageableLight& nearest = MakeTarget("Nearest", {0.5f, 0.0f, 0.0f}, Team::Enemy, 1);
    DamageableLight& middle = MakeTarget("Middle", {0.0f, 1.5f, 0.0f}, Team::Enemy);
    DamageableLight& farthest = MakeTarget("Farthest", {0.0f, 0.0f, 2.5f}, Team::Enemy);
    // As many boxes as there are targets, so the handler's query overwrites each slot the area
    // damage filled.
    for (float x : {99.0f, 100.0f, 101.0f}) {
        MakeBox("Elsewhere", {x, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
    }
    std::vector<std::string> seenByHandler;
    // Runs inside the area damage: 4 points kill the target with 1 health, and its death raises
    // the event before the other two are dealt with.
    nearest.OnDeath.Subscribe([&] {
        PhysicsUtils::OverlapSphereCastNonAlloc(
            {100.0f, 0.0f, 0.0f}, 1.5f, Engine::Physics::AllLayers,
            [&](Collider& collider) { seenByHandler.push_back(collider.Name()); });
    });

    EXPECT_TRUE(
        PhysicsUtils::TryDealOverlapAOEDamage(Vector3::Zero(), 3.5f, 4, Team::Player, playerWeapons, {}));
    EXPECT_EQ(seenByHandler, (std::vector<std::string>{"Elsewhere", "Elsewhere", "Elsewhere"}));
    EXPECT_FALSE(nearest.IsAlive());
    EXPECT_EQ(middle.HP(), 6);
    EXPECT_EQ(farthest.HP(), 6);
    // Slot 0 holds the handler's result, which shows that the buffer was overwritten while the
    // others waited. Area damage therefore has to work from its own copy of the hits.
    EXPECT_EQ((*PhysicCacheBinder::ReadCachedHitColliders())[0]->Name(), "Elsewhere");
}

TEST_F(PhysicsUtilsTest, ColliderDestroyedByAnEarlierAttemptIsSkippedAndDoesNotCount) {
    DamageableLight& nearest = MakeTarget("Nearest", {0.5f, 0.0f, 0.0f}, Team::Enemy, 1);
    DamageableLight& farther = MakeTarget("Farther", {0.0f, 0.0f, 2.0f}, Team::Enemy);
    // The farther target is destroyed after it was found but before its turn. It must be passed
    // over, since a refused attempt on it would make the result false.
    nearest.OnDeath.Subscribe([&] { SceneObject::Destroy(farther.GetSceneObject()); });

    EXPECT_TRUE(
        PhysicsUtils::TryDealOverlapAOEDamage(Vector3::Zero(), 3.0f, 4, Team::Player, playerWeapons, {}));
    EXPECT_EQ(farther.HP(), 10);
    EXPECT_EQ(Effects(farther), 0);
}

TEST_F(PhysicsUtilsTest, CastsReportEveryHitAndANestedQueryDoesNotDisturbTheWalk) {
    MakeBox("A", {0.0f, 0.0f, 5.0f});
    MakeBox("B", {0.0f, 0.0f, 10.0f});
    MakeBox("Side", {30.0f, 0.0f, 0.0f});
    std::vector<std::string> outer;
    PhysicsUtils::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), 50.0f, Engine::Physics::AllLayers,
                                  [&](Collider& collider) {
                                      outer.push_back(collider.Name());
                                      // The inner ray hits Side and overwrites the raycast buffer
                                      // during each outer callback; a walk reading that buffer
                                      // directly would report Side in place of the second box. A
                                      // null action is accepted and just fills the buffer.
                                      PhysicsUtils::RaycastNonAlloc(Vector3::Zero(), Vector3::Right(), 50.0f,
                                                                    Engine::Physics::AllLayers, nullptr);
                                  });
    std::sort(outer.begin(), outer.end());
    EXPECT_EQ(outer, (std::vector<std::string>{"A", "B"}));
    // The null-action query still wrote its result.
    EXPECT_EQ((*PhysicCacheBinder::ReadCachedRaycastHints())[0].Collider->Name(), "Side");
}

TEST_F(PhysicsUtilsTest, BoxCastTakesTheFullSizeAndIsNeverRotated) {
    // The cast runs along +z from the origin; a box of full size 2 reaches x = 1.
    MakeBox("Reached", {1.4f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}); // spans x 0.9..1.9
    MakeBox("Missed", {-1.4f, 0.0f, 20.0f}, {0.6f, 0.6f, 0.6f}); // spans x -1.7..-1.1
    // A diagonal box of half extent 1 turned by 45 degrees would reach x = 1.41.
    std::vector<std::string> names;
    // Taken as half extents, the 2 would reach x = -2 and catch both boxes. Halved, it reaches 1:
    // past the near face of Reached at 0.9, short of Missed at -1.1.
    PhysicsUtils::BoxRaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), {2.0f, 2.0f, 2.0f}, 50.0f,
                                     Engine::Physics::AllLayers,
                                     [&](Collider& collider) { names.push_back(collider.Name()); });
    EXPECT_EQ(names, std::vector<std::string>{"Reached"});
}

TEST_F(PhysicsUtilsTest, HitNormalIsTheSurfaceNormalOrZero) {
    BoxCollider& wall = MakeBox("Wall", {0.0f, 0.0f, 5.0f});
    wall.GetSceneObject().SetLayer(EnemyLayer);
    // The ray runs along +z and meets the face turned back towards it, hence -1.
    const Vector3 normal = PhysicsUtils::GetHitNormal(Vector3::Zero(), Vector3::Forward(), 1 << EnemyLayer);
    EXPECT_NEAR(normal.z, -1.0f, 1e-4f);
    const Vector3 none = PhysicsUtils::GetHitNormal(Vector3::Zero(), Vector3::Forward(), 1 << PlayerLayer);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    EXPECT_EQ(none.z, 0.0f);
}

TEST_F(PhysicsUtilsTest, LayerThirtyOneCountsLikeAnyOtherLayer) {
    SceneObject& object = MakeObject("Top", Vector3::Zero());
    object.SetLayer(31);
    // Bit 31 is the sign bit of an int, so a mask of this layer alone is negative. The check must
    // ask for nonzero, not for a value above zero.
    EXPECT_TRUE(LayerUtils::CheckForComparerLayer(LayerUtils::LayerToLayerMask(31), object));
    EXPECT_TRUE(LayerUtils::CheckForComparerLayer(Engine::LayerMask(Engine::Physics::AllLayers), object));
    EXPECT_FALSE(LayerUtils::CheckForComparerLayer(Engine::LayerMask(0x7fffffff), object));
    EXPECT_EQ(LayerUtils::LayerToLayerMask(31).Value, static_cast<int>(0x80000000u));
    // The layer wraps to its low five bits: 33 & 31 = 1.
    EXPECT_EQ(LayerUtils::LayerToLayerMask(33).Value, 1 << 1);

    // A damageable on layer 31 is reached through a mask holding it.
    DamageableLight& target = MakeTarget("Target31", {0.0f, 0.0f, 40.0f}, Team::Enemy);
    target.GetSceneObject().SetLayer(31);
    auto& collider = *target.GetSceneObject().GetComponent<BoxCollider>();
    EXPECT_TRUE(
        PhysicsUtils::TryDealSingleDamage(collider, 1, Team::Player, LayerUtils::LayerToLayerMask(31), {}));
}

TEST_F(PhysicsUtilsTest, QueriesWithAnUnboundBufferAreRefusedNotReportedAsSuccess) {
    MakeTarget("Enemy", Vector3::Zero(), Team::Enemy);
    // Both buffers are static, so they stay unbound until Bind below puts them back.
    CacheSingle<PhysicCacheBinder::HitColliderBuffer*>::Clear();
    CacheSingle<PhysicCacheBinder::RaycastHitBuffer*>::Clear();
    {
        // A failed contract would otherwise abort; the suspension lets the calls below return
        // while the capture collects the error.
        Engine::ContractAbortSuspension suspension;
        Engine::LogCapture capture;
        int reported = 0;
        // An empty area gives true, so a search that never took place has to give false to be told
        // apart from it.
        EXPECT_FALSE(PhysicsUtils::TryDealOverlapAOEDamage(Vector3::Zero(), 3.0f, 1, Team::Player,
                                                           Engine::Physics::AllLayers, {}));
        PhysicsUtils::RaycastNonAlloc(Vector3::Zero(), Vector3::Forward(), 5.0f, Engine::Physics::AllLayers,
                                      [&](Collider&) { ++reported; });
        EXPECT_EQ(reported, 0);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "PhysicCacheBinder::Bind"));
    }
    PhysicCacheBinder::Bind();
    EXPECT_NE(PhysicCacheBinder::ReadCachedHitColliders(), nullptr);
    EXPECT_TRUE(PhysicsUtils::TryDealOverlapAOEDamage(Vector3::Zero(), 3.0f, 1, Team::Player,
                                                      Engine::Physics::AllLayers, {}));
}

// A type of its own gives the cache separate static slots, so nothing else binds into them.
struct CacheManyTag {
    int Value = 0;
};

TEST(CacheManyTest, RemoveKeepsTokensAndANewBindTakesTheNextIndex) {
    using Cache = CacheMany<CacheManyTag*>;
    CacheManyTag a, b, c;
    Cache::Clear();
    EXPECT_EQ(Cache::Bind(&a, 4), 0);
    EXPECT_EQ(Cache::Bind(&b, 4), 1);
    Cache::Remove(0);
    // A removed slot stays as a gap: the count remains 2 and token 1 still finds b. Closing the
    // gap would shift tokens that callers hold.
    EXPECT_EQ(Cache::Count(), 2);
    EXPECT_EQ(Cache::Read(0), nullptr);
    EXPECT_EQ(Cache::Read(1), &b);
    EXPECT_EQ(Cache::Bind(&c, 4), 2);
    {
        Engine::ContractAbortSuspension suspension;
        Engine::LogCapture capture;
        EXPECT_EQ(Cache::Read(7), nullptr);
        Cache::Remove(-1);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2);
    }
    Cache::Clear();
    EXPECT_EQ(Cache::Bind(&c, 0), 0);
    // The slots are static and would otherwise keep a pointer to the local c.
    Cache::Clear();
}

} // namespace
