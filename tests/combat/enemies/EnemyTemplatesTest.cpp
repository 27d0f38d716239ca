// The enemies' templates: each wired as its actor needs it, on the enemies' layer in
// their colours, the helicopters' rotors turning, the raider standing on the soldier's
// bones without helmet or rifle, and the raiders' bottle pool made from the weapons'
// configuration.

#include "combat/actors/ActorDeathAnimation.h"
#include "combat/actors/HelicopterDeathAnimation.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "combat/enemies/DeliveryHelicopter.h"
#include "combat/enemies/Helicopter.h"
#include "combat/enemies/Marauder.h"
#include "combat/movement/MovementByPath.h"
#include "combat/movement/MovementToTarget.h"
#include "combat/movement/Patrolling.h"
#include "combat/ragdoll/Ragdoll.h"
#include "core/animation/UnitAnimatorController.h"
#include "core/effects/LookAtTransform.h"
#include "core/motion/Rotatable.h"
#include "core/pools/PoolHandler.h"
#include "core/triggers/DamageableTrigger.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/combat/enemies/EnemiesTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
namespace Enemies = Rampart::Combat::Enemies;

// Instantiates enemy templates and inspects the resulting objects without calling Init, so the
// checks cover the wiring a template brings with it and not the behaviour of a started actor. The
// two helicopter tests take a snapshot of the rotor rotations, run a few frames and compare it
// with a second one. The raider test follows references from the actor through its death animation
// to the ragdoll. The last test borrows a bottle from the pool that the base fixture created and
// gives it back.
class EnemyTemplatesTest : public EnemiesFixture {
protected:
    // Hides the base fixture's Make, which would also call Init with a configuration and a death
    // handler.
    static SceneObject& Make(std::string_view name) {
        return Engine::Instantiate(Engine::Template{std::string(name)}, Vector3{0.0f, 5.0f, 20.0f},
                                   Engine::Quaternion::Identity());
    }

    // Looked up in the team data instead of written as a number, so the layer checks follow the
    // configuration. The enemy team must have an entry there.
    static int EnemyLayer() {
        return Rampart::Combat::Damage::DamageUtils::GetTeamData(Rampart::Combat::Damage::Team::Enemy)->Layer;
    }

    // The rotors and how far each has turned since the last call.
    static std::vector<Engine::Quaternion> Rotors(const SceneObject& root) {
        std::vector<Rampart::Core::Motion::Rotatable*> rotors;
        root.GetComponentsInChildren(rotors);
        // These are the current local rotations, not differences; ExpectTurning works out the
        // angle between two such snapshots.
        std::vector<Engine::Quaternion> turned;
        for (const auto* rotor : rotors) {
            turned.push_back(rotor->GetTransform().LocalRotation());
        }
        return turned;
    }

    static void ExpectTurning(const std::vector<Engine::Quaternion>& before,
                              const std::vector<Engine::Quaternion>& after) {
        // Rotors are paired by index, so both snapshots must come from the same root. Unequal
        // sizes stop the helper before it indexes past the shorter one. Two empty lists would
        // pass, which is why the callers check for two rotors first.
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_GT(Engine::Quaternion::Angle(before[i], after[i]), 1.0f) << "rotor " << i;
        }
    }

    // The hull's first renderer wears the enemies' dye.
    static void ExpectEnemyColours(const SceneObject& root, const char* part) {
        const SceneObject* piece = root.FindChild(part);
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_NE(piece, nullptr) << part;
        const Engine::Color color = piece->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->Color();
        // Red must lead green and blue by more than 0.3 each: (0.8, 0.4, 0.3) passes, while (0.8,
        // 0.6, 0.3) fails because 0.6 + 0.3 is 0.9.
        EXPECT_GT(color.r, color.g + 0.3f) << part << " is red";
        EXPECT_GT(color.r, color.b + 0.3f) << part << " is red";
    }
};

TEST_F(EnemyTemplatesTest, TheAttackHelicopterIsWiredWithTurningRotorsAndAGun) {
    SceneObject& root = Make(Enemies::HelicopterTemplateName);
    auto& helicopter = *root.GetComponent<Enemies::Helicopter>();
    EXPECT_TRUE(helicopter._movement.IsAlive());
    EXPECT_TRUE(helicopter._patrolling.IsAlive());
    EXPECT_TRUE(helicopter._lookAtTransform.IsAlive());
    // ASSERT and not EXPECT, because the next line reads through this reference; the same goes for
    // the death animation below.
    ASSERT_TRUE(helicopter._weaponBehaviour.IsAlive());
    EXPECT_EQ(helicopter._weaponBehaviour->_shootPoints.size(), 2u);
    ASSERT_TRUE(helicopter._deathAnimation.IsAlive());
    EXPECT_TRUE(helicopter._deathAnimation->_mainRigidbody->IsKinematic()) << "it flies until shot down";
    EXPECT_EQ(helicopter.Damageable()->Team(), Rampart::Combat::Damage::Team::Enemy);
    EXPECT_EQ(root.Layer(), EnemyLayer());
    ExpectEnemyColours(root, "Hull");

    const auto before = Rotors(root);
    EXPECT_EQ(before.size(), 2u) << "a main rotor and a tail rotor";
    // Three frames of 1/30 s give the rotors a tenth of a second to turn, with no Init or path
    // needed.
    Frames(3, Frame);
    ExpectTurning(before, Rotors(root));
}

TEST_F(EnemyTemplatesTest, TheTransportHasTwoTurningRotorsAndNoGun) {
    SceneObject& root = Make(Enemies::DeliveryHelicopterTemplateName);
    auto& transport = *root.GetComponent<Enemies::DeliveryHelicopter>();
    EXPECT_TRUE(transport._damageable.IsAlive());
    EXPECT_TRUE(transport._movement.IsAlive());
    EXPECT_TRUE(transport._deathAnimation.IsAlive());
    // The true argument includes inactive children, so a gun that was merely switched off would be
    // found as well.
    EXPECT_EQ(root.GetComponentInChildren<Rampart::Combat::Weapons::WeaponBehaviour>(true), nullptr);
    EXPECT_EQ(root.Layer(), EnemyLayer());
    ExpectEnemyColours(root, "Hull");

    const auto before = Rotors(root);
    EXPECT_EQ(before.size(), 2u);
    Frames(3, Frame);
    ExpectTurning(before, Rotors(root));
}

TEST_F(EnemyTemplatesTest, TheRaiderStandsOnTheSoldiersBonesWithABottleAndNoRifle) {
    SceneObject& root = Make(Enemies::MarauderTemplateName);
    auto& raider = *root.GetComponent<Enemies::Marauder>();
    EXPECT_TRUE(raider._movement.IsAlive());
    EXPECT_TRUE(raider._animator.IsAlive());
    EXPECT_TRUE(raider._viewCollider.IsAlive());
    EXPECT_TRUE(raider._triggerCollider.IsAlive());
    EXPECT_TRUE(raider._shootPoint.IsAlive());
    ASSERT_TRUE(raider._actorDeathAnimation.IsAlive());
    // The ragdoll is reached through the death animation, so this also proves that the two are
    // linked.
    const auto* ragdoll = raider._actorDeathAnimation->_ragdoll.Get();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(ragdoll->_rbs.size(), 6u) << "torso, head, arms and legs";
    ASSERT_NE(ragdoll->CenterBody(), nullptr);
    EXPECT_TRUE(ragdoll->CenterBody()->IsKinematic()) << "it stands animated until it dies";
    // Compares addresses: the damageable must name the very transform of the ragdoll's central
    // body, not another one at the same place.
    EXPECT_EQ(&raider.Damageable()->CenterBody(), &ragdoll->CenterBody()->GetTransform());
    EXPECT_EQ(root.Layer(), EnemyLayer());
    // The view collider's object has a layer of its own, different from the enemies' layer checked
    // on the root above.
    EXPECT_EQ(raider._viewCollider->GetSceneObject().Layer(), Engine::LayerMask::NameToLayer("Detector"))
        << "no weapon hits the view sphere";

    std::vector<SceneObject*> hidden;
    for (const char* name : {"Rifle", "Helmet"}) {
        std::vector<Engine::Transform*> all;
        // The rifle and the helmet are expected to be switched off, so the search has to include
        // inactive objects; without the true argument it would miss them.
        root.GetComponentsInChildren(all, true);
        for (Engine::Transform* transform : all) {
            if (transform->GetSceneObject().Name() == name) {
                EXPECT_FALSE(transform->GetSceneObject().ActiveSelf()) << name;
                hidden.push_back(&transform->GetSceneObject());
            }
        }
    }
    // The check inside the loop runs only for objects that were found, so a missing one would go
    // unnoticed there. The count catches it: a raider with a rifle but no helmet object gives 1.
    EXPECT_EQ(hidden.size(), 2u);
    EXPECT_NE(raider._shootPoint->GetSceneObject().FindChild("Glass"), nullptr)
        << "the bottle raised to throw";
}

TEST_F(EnemyTemplatesTest, TheRaidersBottlesComeFromAPoolMadeOfTheBottleTemplate) {
    // Stops the test here if the pool was not registered, before Get asks for a bottle from it.
    ASSERT_TRUE(Rampart::Core::Pools::PoolHandler::HasPool(Enemies::Marauder::MolotovPoolName));
    auto& bottle = Rampart::Core::Pools::PoolHandler::Get<Rampart::Combat::Ammo::AmmoHandler>(
        Enemies::Marauder::MolotovPoolName);
    // With a start position of 0, rfind can match only at the beginning of the name, so 0 means
    // the name starts with the template's name. Anything appended after it is accepted.
    EXPECT_EQ(
        bottle.GetSceneObject().Name().rfind(std::string(Rampart::Combat::Weapons::MolotovTemplateName), 0),
        0u);
    EXPECT_NE(bottle.GetSceneObject().FindChild("Rag"), nullptr);
    // Hands the borrowed bottle back, so none is still out of the pool when the fixture shuts
    // down.
    Rampart::Core::Pools::PoolHandler::Return(bottle);
}

} // namespace
} // namespace RampartTests
