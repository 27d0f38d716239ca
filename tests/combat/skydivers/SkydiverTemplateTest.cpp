// The "Skydiver" template as the editor would have made it: every part of the skydiver
// wired, the bodies the player's guns must hit on the enemy's layer, the animator's
// controller with the states the skydiver plays, the gun at the rifle's muzzle, the
// health bar hidden until the first hit, and the enemy's look on the uniform only.

#include "combat/actors/ActorDeathAnimation.h"
#include "combat/bars/HealthBar.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/props/EnemyDetector.h"
#include "combat/props/GroundChecker.h"
#include "combat/skydivers/SkydiverDeathHandler.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "core/animation/UnitAnimatorController.h"
#include "core/effects/SyncTransforms.h"
#include "core/visuals/VisualChanger.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/skydivers/SkydiverTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::Combat::Damage::Team;

// Looks at a skydiver as the template leaves it, before the game has had a say. Make only
// instantiates it, so the wiring and animator tests see values that come from the template and not
// from Init; the health bar test uses Spawn, which also runs Init with a configuration copy. The
// animator test plays animations directly on the controller instead of going through the
// skydiver's states. The skydivers are placed 40 units along z from the tower's core, so the fight
// beside them stays out of the picture.
class SkydiverTemplateTest : public SkydiverFixture {
protected:
    static int EnemyLayer() { return Engine::LayerMask::NameToLayer("Enemy"); }
};

TEST_F(SkydiverTemplateTest, EveryPartIsWiredAndWhatGunsHitIsOnTheEnemysLayer) {
    Skydiver& skydiver = Make(Beside(20.0f, 40.0f));
    Engine::SceneObject& root = skydiver.GetSceneObject();

    // The references are checked here for being set at all; the lines below then follow them to
    // look at single values.
    EXPECT_TRUE(skydiver._damageable && skydiver._stateManager && skydiver._movement &&
                skydiver._weaponBehaviour && skydiver._enemyDetector && skydiver._groundChecker &&
                skydiver._syncTransforms && skydiver._animator && skydiver._deathHandler &&
                skydiver._visualChanger);
    EXPECT_EQ(root.Layer(), EnemyLayer());
    EXPECT_TRUE(root.GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(root.GetComponent<Engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(skydiver.Damageable()->Team(), Team::Enemy);
    // Compares addresses: the body that is aimed at has to be another transform than the root's,
    // whatever its position.
    EXPECT_NE(&skydiver.Damageable()->CenterBody(), &skydiver.GetTransform()) << "guns aim at the torso";
    ASSERT_EQ(skydiver._parachutes.size(), 2u);
    // The parachutes carry damageables of their own, so layer and side have to be right on them as
    // well as on the root.
    for (const auto& parachute : skydiver._parachutes) {
        EXPECT_EQ(parachute.Get()->GetSceneObject().Layer(), EnemyLayer());
        EXPECT_EQ(parachute.Get()->_damageable.Get()->Team(), Team::Enemy);
    }
    EXPECT_EQ(skydiver._weaponBehaviour.Get()->_shootPoints.size(), 1u);
    EXPECT_EQ(skydiver._movement.Get()->_direction, Engine::Vector3::Down());
    EXPECT_FALSE(skydiver._movement.Get()->_lookAtDirection);
    const auto& death = *skydiver._deathHandler.Get();
    EXPECT_TRUE(death._actorDeathAnimation && death._movement && death._damageable && death._skydiver &&
                death._bodyHealthBar);
    EXPECT_TRUE(death._actorDeathAnimation.Get()->_ragdoll);
    EXPECT_EQ(skydiver._visualChanger.Get()->_renderer.size(), 5u) << "the torso, the arms and the legs";
}

TEST_F(SkydiverTemplateTest, TheAnimatorHasTheStatesTheSkydiverPlaysAndFiresOnTheAttack) {
    // Starts before Make, so that warnings raised while the template is built count in the final
    // check too.
    Engine::LogCapture log;
    Skydiver& skydiver = Make(Beside(20.0f, 40.0f));
    Engine::Animator& animator = *skydiver._animator.Get()->Animator();
    ASSERT_TRUE(animator.Controller());
    EXPECT_EQ(animator.Controller()->Name(), "Skydiver");
    // No Init and no frame has run yet, so this is the state the controller starts in by itself.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("ParashuteIdle"));

    using AnimType = Rampart::Core::Animation::UnitAnimatorController::AnimType;
    int fired = 0;
    skydiver._animator.Get()->PlayAnimation(
        AnimType::Attack, {{Rampart::Misc::AnimatorEventListener::AnimEvent::Attack, [&fired] {
                                ++fired;
                            }}});
    // 40 frames of 0.02 s are 0.8 s: long enough for the attack to reach its event, and the event
    // must not come a second time within it.
    Frames(40, Frame);
    EXPECT_EQ(fired, 1);
    // No frame runs between these calls. They are made for the warning count at the end, which
    // would show a missing state or parameter.
    for (AnimType type : {AnimType::GetUp, AnimType::ParashuteIdle}) {
        skydiver._animator.Get()->PlayAnimation(type);
    }
    skydiver._animator.Get()->PlayFly();
    Frames(2, Frame);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("FlatImpact"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << "every state and parameter it asks for is there";
}

TEST_F(SkydiverTemplateTest, TheHealthBarShowsFromTheFirstHit) {
    Skydiver& skydiver = Spawn(Beside(20.0f, 40.0f));
    Engine::SceneObject& bar = skydiver._deathHandler.Get()->_bodyHealthBar.Get()->GetSceneObject();
    Frames(1, Frame);
    EXPECT_FALSE(bar.ActiveSelf());

    // One point from the opposing side is enough. No frame follows, so the bar has to be switched
    // on within the damage call itself.
    skydiver.Damageable()->TryDealDamage(1, Team::Player, {});

    EXPECT_TRUE(bar.ActiveSelf());
}

} // namespace
} // namespace RampartTests
