/*
 * Builds a shield bubble from its template, binds it to a separate block through Init, and checks
 * how side, health, visibility and hits behave afterwards. Init gives the bubble its size and
 * health and ties its side to the block, so later changes of the block's side reach the bubble's
 * layer and material as well. Shots go through the bubble's collider under the attacker's layer
 * mask, which is how shots of its own side are turned away. Switching the shield off stops hits
 * but keeps the health, while a death hides the bubble's object until it is shown again.
 */
#include "combat/props/Shield.h"

#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "combat/props/PropTemplates.h"
#include "core/physics/PhysicsUtils.h"
#include "engine/log/Contract.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Rampart::Combat::Props {
namespace {

using Damage::DamageableLight;
using Damage::DamageUtils;
using Damage::Team;
using Engine::SceneObject;
using Engine::Vector3;

// A shield bubble from its template at the origin and the block whose side it takes.
class ShieldTest : public RampartTests::PhysicsFixture {
protected:
    // Registration comes before Instantiate, which finds the template by name. Init is left to the
    // tests, since it works once per shield and they need different sides and values.
    ShieldTest() {
        RegisterPropTemplates();
        SceneObject& root = Engine::TemplateRegistry::Get().Instantiate(
            std::string(ShieldTemplateName), Vector3::Zero(), Engine::Quaternion::Identity(), nullptr);
        shield = root.GetComponent<Shield>();
        bubble = shield->_damageable.Get();
        block = &MakeBlock("Block", Team::Player);
    }

    DamageableLight& MakeBlock(const std::string& name, Team team) {
        // The block stands 20 units from the bubble at the origin, far outside the blast of radius
        // 3 used below. It keeps its default health, as the tests compare it with its own maximum.
        SceneObject& object = MakeObject(name, {0.0f, 0.0f, 20.0f});
        auto& damageable = object.AddComponent<DamageableLight>();
        damageable.SetTeam(team);
        return damageable;
    }

    // A hit as a weapon of `attacker` deals it: through the collider, within that
    // side's enemy layers.
    bool Hit(Team attacker, int damage) {
        // Lets physics take in the collider's current layer and state before the hit. The result
        // tells whether the damage was taken, which can be true even when no health is lost.
        Simulate();
        return Core::Physics::PhysicsUtils::TryDealSingleDamage(*shield->_collider.Get(), damage, attacker,
                                                                DamageUtils::GetEnemyLayers(attacker), {});
    }

    // The name of the bubble's shared material stands for its colour. The renderer may sit on the
    // bubble or below it.
    std::string Look() const {
        return bubble->GetSceneObject()
            .GetComponentInChildren<Engine::MeshRenderer>()
            ->SharedMaterial()
            ->Name();
    }

    Shield* shield = nullptr;
    DamageableLight* bubble = nullptr;
    DamageableLight* block = nullptr;
};

struct SideCase {
    const char* Name;
    Team BlockSide;
    const char* Look;
};

class ShieldSideTest : public ShieldTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(ShieldSideTest, InitTakesTheBlocksSideHealthAndSize) {
    // The side is set before Init here, so this covers the first copy of it; following later
    // changes is tested separately.
    block->SetTeam(GetParam().BlockSide);
    // The first value is the size and the second the health: 2.5 becomes a uniform scale and 30
    // both the maximum and the current health.
    shield->Init({2.5f, 30}, *block);

    ASSERT_TRUE(shield->IsInited());
    EXPECT_EQ(bubble->Team(), GetParam().BlockSide);
    EXPECT_EQ(bubble->GetSceneObject().Layer(), DamageUtils::GetTeamData(GetParam().BlockSide)->Layer);
    EXPECT_EQ(bubble->MaxHp(), 30);
    EXPECT_EQ(bubble->HP(), 30);
    EXPECT_TRUE(bubble->IsAlive());
    EXPECT_EQ(bubble->GetTransform().LocalScale(), (Vector3{2.5f, 2.5f, 2.5f}));
    EXPECT_EQ(Look(), GetParam().Look);
    EXPECT_TRUE(bubble->GetSceneObject().CompareTag("Shield")) << "raiders pass it over";
    EXPECT_LT(
        bubble->GetSceneObject().GetComponentInChildren<Engine::MeshRenderer>()->SharedMaterial()->Alpha(),
        1.0f)
        << "the block shows through its bubble";
}

INSTANTIATE_TEST_SUITE_P(Sides, ShieldSideTest,
                         ::testing::Values(SideCase{"Player", Team::Player, "Shield.Player"},
                                           SideCase{"Enemy", Team::Enemy, "Shield.Enemy"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(ShieldTest, FollowsItsBlocksSideAtOnce) {
    shield->Init({1.0f, 30}, *block);
    // No frame or simulation step runs before the checks, so the change has to arrive within
    // SetTeam itself.
    block->SetTeam(Team::Enemy);

    EXPECT_EQ(bubble->Team(), Team::Enemy);
    EXPECT_EQ(bubble->GetSceneObject().Layer(), DamageUtils::GetTeamData(Team::Enemy)->Layer);
    EXPECT_EQ(Look(), "Shield.Enemy");
}

struct HitCase {
    const char* Name;
    Team BlockSide;
    Team Attacker;
    bool Taken;
    int HpAfter;
};

class ShieldHitTest : public ShieldTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ShieldHitTest, TakesHitsOfTheOtherSideOnly) {
    shield->Init({1.0f, 30}, *block);
    // Init ran while the block was on the player's side, so the cases named Turned also show that
    // hits obey the new side. A hit that is taken leaves 30 - 12 = 18.
    block->SetTeam(GetParam().BlockSide);

    EXPECT_EQ(Hit(GetParam().Attacker, 12), GetParam().Taken);
    EXPECT_EQ(bubble->HP(), GetParam().HpAfter);
    EXPECT_EQ(block->HP(), block->MaxHp()) << "the bubble takes the hit, not its block";
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ShieldHitTest,
    ::testing::Values(HitCase{"PlayerShieldEnemyShot", Team::Player, Team::Enemy, true, 18},
                      HitCase{"PlayerShieldOwnShot", Team::Player, Team::Player, false, 30},
                      HitCase{"TurnedEnemyPlayerShot", Team::Enemy, Team::Player, true, 18},
                      HitCase{"TurnedEnemyEnemyShot", Team::Enemy, Team::Enemy, false, 30}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(ShieldTest, ASecondInitChangesNothing) {
    DamageableLight& other = MakeBlock("Other", Team::Enemy);
    shield->Init({1.0f, 30}, *block);
    shield->Init({4.0f, 99}, other);

    EXPECT_EQ(bubble->MaxHp(), 30);
    EXPECT_EQ(bubble->Team(), Team::Player);
    EXPECT_EQ(bubble->GetTransform().LocalScale(), Vector3::One());
    // The other block is already an enemy, so setting that side again might be no change at all.
    // Going through the player's side makes the last call a real change to Enemy, which a shield
    // that followed this block would show.
    other.SetTeam(Team::Player);
    other.SetTeam(Team::Enemy);
    EXPECT_EQ(bubble->Team(), Team::Player) << "the second holder is not followed";
}

TEST_F(ShieldTest, AnInactiveShieldKeepsItsHealthAndNoShotTouchesIt) {
    shield->Init({1.0f, 30}, *block);
    shield->SetActive(false);

    EXPECT_FALSE(shield->Active());
    EXPECT_FALSE(shield->_collider.Get()->IsActiveAndEnabled());
    Simulate();
    // The bubble stands at the centre of this blast of radius 3 and would be reached if its
    // collider were on. Health is checked, not the call's result.
    Core::Physics::PhysicsUtils::TryDealOverlapAOEDamage(Vector3::Zero(), 3.0f, 12, Team::Enemy,
                                                         DamageUtils::GetEnemyLayers(Team::Enemy), {});
    EXPECT_EQ(bubble->HP(), 30);
    // SetActive on the shield switches the collider off but leaves the bubble's object active,
    // unlike a death, which hides the object.
    EXPECT_TRUE(bubble->GetSceneObject().ActiveInHierarchy());

    shield->SetActive(true);
    EXPECT_TRUE(Hit(Team::Enemy, 12));
    EXPECT_EQ(bubble->HP(), 18);
}

TEST_F(ShieldTest, ABubbleShotToZeroHidesAndComesBackWithFullHealth) {
    shield->Init({1.0f, 30}, *block);
    ASSERT_TRUE(Hit(Team::Enemy, 30));
    EXPECT_FALSE(bubble->IsAlive());
    EXPECT_FALSE(bubble->GetSceneObject().ActiveSelf());

    // Restoring health and showing the object are two separate steps, and the bubble is ready
    // again after both.
    shield->ResetHP();
    bubble->GetSceneObject().SetActive(true);
    EXPECT_TRUE(bubble->IsAlive());
    EXPECT_EQ(bubble->HP(), 30);
}

TEST_F(ShieldTest, AnImmortalBubbleTakesHitsWithoutLosingHealthUntilKilled) {
    shield->Init({1.0f, 30}, *block);
    shield->SetImmortal(true);
    // An immortal bubble still reports the hit as taken, so a shot counts as having struck, while
    // its health stays at 30. Kill goes past the immortality.
    EXPECT_TRUE(Hit(Team::Enemy, 12));
    EXPECT_EQ(bubble->HP(), 30);

    shield->Kill();
    EXPECT_FALSE(bubble->IsAlive());
    EXPECT_FALSE(bubble->GetSceneObject().ActiveSelf());
}

TEST_F(ShieldTest, OutlivingItsBlockIsSafe) {
    shield->Init({1.0f, 30}, *block);
    // The block goes first and frames run before the shield follows, so the shield's own teardown
    // has to cope with a block that no longer exists.
    Engine::Object::Destroy(block->GetSceneObject());
    Frames();
    Engine::Object::Destroy(shield->GetSceneObject());
    Frames();
    SUCCEED() << "no handler left behind on the dead block";
}

TEST_F(ShieldTest, InitIsRefusedWithoutABubble) {
    // Lets the refused Init return to the test instead of aborting the process for the length of
    // this scope.
    Engine::ContractAbortSuspension suspension;
    Shield& bare = MakeObject("Bare", Vector3::Zero()).AddComponent<Shield>();
    bare.Init({1.0f, 30}, *block);
    EXPECT_FALSE(bare.IsInited());
}

} // namespace
} // namespace Rampart::Combat::Props
