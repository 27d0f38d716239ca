// What a skydiver attacks: the tower's living modules only. When its target dies it
// takes another living one or goes back to Idle and looks again (a dead target, which
// the detector keeps, counts as none); a skydiver that left the attack no longer hears
// its old target's death; one that gets up with nothing to attack goes back to Idle; and
// the attack rhythm is the animation followed by DelayBetweenShoots in whole
// milliseconds.

#include "combat/actors/SkydiverConfig.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/props/EnemyDetector.h"
#include "combat/skydivers/CanAttack.h"
#include "combat/skydivers/HasParachutes.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "core/animation/UnitAnimatorController.h"
#include "engine/animation/Animator.h"
#include "tests/combat/skydivers/SkydiverTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Skydivers::CanAttack;
using Rampart::Combat::Skydivers::HasParachutes;

class SkydiverTargetTest : public SkydiverFixture {
protected:
    // Hanging still where it sees the tower, attacking.
    Skydiver& Attacking(float height = 12.0f) {
        Skydiver& skydiver = Spawn(Beside(height));
        skydiver._movement.Get()->StopMove();
        EXPECT_TRUE(RunUntil([&] { return skydiver.CurrentState() == SkydiverStates::Attack; }, 1.0f));
        return skydiver;
    }

    static DamageableLight* Target(const Skydiver& skydiver) {
        return skydiver._enemyDetector.Get()->Target();
    }

    void KillTower() {
        for (TowerPart* part : {gun, core}) {
            part->Damageable()->Kill();
        }
    }

    // Parachutes shot away low enough to live: it falls.
    void DropLow(Skydiver& skydiver) {
        skydiver.GetTransform().SetPosition(Beside(2.0f));
        ShootParachutes(skydiver);
        ASSERT_EQ(skydiver.CurrentState(), SkydiverStates::Fall);
    }
};

// The top of a taller tower comes into view first and can die alone (the core's death
// takes the whole tower with it); the next module to come into view is attacked then.
TEST_F(SkydiverTargetTest, ATargetThatDiesIsDroppedAndTheNextModuleInViewIsAttacked) {
    TowerPart& top = Place(BlockType::Gun, 3, 2);
    tower->PrepareForFight();
    tower->StartAttack();
    Skydiver& skydiver = Spawn(Beside(20.0f, 0.0f));
    skydiver._movement.Get()->StopMove();
    // Just out of view of the top, sinking slowly: only the top is seen at first.
    const float view = skydiver.Config()->ViewRadius.Value();
    skydiver.GetTransform().SetPosition(Beside(top.GetTransform().Position().y + view, 0.0f));
    skydiver._movement.Get()->SetSpeed(0.5f);
    skydiver._movement.Get()->StartMove();
    ASSERT_TRUE(RunUntil([&] { return skydiver.CurrentState() == SkydiverStates::Attack; }, 3.0f));
    ASSERT_EQ(Target(skydiver), top.Damageable());

    top.Damageable()->Kill();

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle) << "nothing else in view yet";
    ASSERT_TRUE(RunUntil([&] { return skydiver.CurrentState() == SkydiverStates::Attack; }, 3.0f))
        << "the next module that comes into view";
    DamageableLight* next = Target(skydiver);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, top.Damageable());
    EXPECT_TRUE(next->IsAlive());
}

TEST_F(SkydiverTargetTest, WithNoLivingTargetLeftItGoesBackToIdleAndDoesNotAttackTheDead) {
    Skydiver& skydiver = Attacking();

    KillTower();

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle);
    Frames(50, Frame);
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle) << "the detector's dead target is no target";
    auto& condition = Engine::SceneObject::Create("Conditions").AddComponent<CanAttack>();
    condition._enemyDetector = skydiver._enemyDetector;
    EXPECT_FALSE(condition.IsMet());
}

TEST_F(SkydiverTargetTest, ATargetDestroyedWithoutDyingCountsAsDeadToo) {
    Skydiver& skydiver = Attacking();
    DamageableLight* first = Target(skydiver);
    ASSERT_NE(first, nullptr);
    const bool wasCore = first == core->Damageable();

    Engine::Object::Destroy(first->GetSceneObject());
    Frames(2, Frame);

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Attack);
    EXPECT_EQ(Target(skydiver), wasCore ? gun->Damageable() : core->Damageable());
}

TEST_F(SkydiverTargetTest, AfterLeavingTheAttackItsOldTargetsDeathChangesNothing) {
    Skydiver& skydiver = Attacking();
    DamageableLight* first = Target(skydiver);
    ASSERT_NE(first, nullptr);
    DropLow(skydiver);

    first->Kill();

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Fall) << "the fall goes on";
    ASSERT_TRUE(RunUntil([&] { return skydiver.CurrentState() != SkydiverStates::Fall; }, 3.0f));
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::GetUp);
    EXPECT_NEAR(skydiver.GetTransform().Position().y, 0.0f, 0.1f);
}

TEST_F(SkydiverTargetTest, GettingUpWithNothingToAttackGoesBackToIdle) {
    Skydiver& skydiver = Attacking();
    DropLow(skydiver);
    KillTower();

    ASSERT_TRUE(RunUntil([&] { return skydiver.CurrentState() == SkydiverStates::GetUp; }, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return skydiver.CurrentState() != SkydiverStates::GetUp; }, 3.0f));

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle);
    Frames(25, Frame);
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle);
}

TEST_F(SkydiverTargetTest, GettingUpItTurnsTowardItsTargetInTheHorizontalPlaneOnly) {
    Skydiver& skydiver = Attacking();
    DropLow(skydiver);
    DamageableLight* target = Target(skydiver);
    ASSERT_NE(target, nullptr);

    ASSERT_TRUE(RunUntil([&] { return skydiver.CurrentState() == SkydiverStates::GetUp; }, 3.0f));
    Frames(30, Frame);

    // The tower stands toward -z and below the target's own height; the skydiver faces
    // -z level, however high the target is.
    const Engine::Vector3 forward = skydiver.GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
}

TEST_F(SkydiverTargetTest, AttacksComeAnAnimationAndDelayBetweenShootsApart) {
    Skydiver& skydiver = Attacking();
    Engine::Animator& animator = *skydiver._animator.Get()->Animator();
    const float delay = skydiver.Config()->DelayBetweenShoots.Value();
    const float animation = animator.GetCurrentAnimatorStateInfo(0).Length;
    std::vector<float> starts;
    float last = 2.0f;
    for (float t = 0.0f; t < 7.0f; t += Frame) {
        Frames(1, Frame);
        const Engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
        if (state.IsName("Attack") && state.NormalizedTime < last) {
            starts.push_back(t);
        }
        last = state.IsName("Attack") ? state.NormalizedTime : 2.0f;
    }

    ASSERT_GE(starts.size(), 3u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i] - starts[i - 1], animation + delay, 2.5f * Frame) << "between attacks " << i;
    }
}

TEST_F(SkydiverTargetTest, LeavingTheAttackMidAnimationEndsTheLoopAndDropsItsShots) {
    Skydiver& skydiver = Attacking();
    auto& animator = *skydiver._animator.Get();
    ASSERT_TRUE(animator.Animator()->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    DropLow(skydiver);
    const auto& weapon = *skydiver._weaponBehaviour.Get();
    ASSERT_TRUE(weapon.CanShooting());

    animator.EventInvoked(Rampart::Misc::AnimatorEventListener::AnimEvent::Attack);

    EXPECT_TRUE(weapon.CanShooting()) << "no salvo from a state that is gone";
    for (int i = 0; i < 150 && skydiver.CurrentState() != SkydiverStates::Attack; ++i) {
        Frames(1, Frame);
        EXPECT_FALSE(animator.Animator()->GetCurrentAnimatorStateInfo(0).IsName("Attack") &&
                     skydiver.CurrentState() != SkydiverStates::Attack)
            << "the attack loop played on after the state";
    }
}

TEST_F(SkydiverTargetTest, TheConditionsReadTheDetectorAndTheParachutes) {
    Skydiver& skydiver = Attacking();
    Engine::SceneObject& conditions = Engine::SceneObject::Create("Conditions");
    auto& canAttack = conditions.AddComponent<CanAttack>();
    canAttack._enemyDetector = skydiver._enemyDetector;
    auto& hasParachutes = conditions.AddComponent<HasParachutes>();
    hasParachutes._skydiver = skydiver;
    auto& unwiredCanAttack = conditions.AddComponent<CanAttack>();
    auto& unwiredHasParachutes = conditions.AddComponent<HasParachutes>();
    EXPECT_TRUE(canAttack.IsMet());
    EXPECT_TRUE(hasParachutes.IsMet());
    EXPECT_FALSE(unwiredCanAttack.IsMet()) << "without a detector";
    EXPECT_FALSE(unwiredHasParachutes.IsMet()) << "without a skydiver";

    DropLow(skydiver);

    EXPECT_FALSE(hasParachutes.IsMet());
}

} // namespace
} // namespace RampartTests
