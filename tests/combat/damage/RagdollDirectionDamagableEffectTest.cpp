// The ragdoll push direction: what a hit leaves for the death to throw the body by.

#include "combat/damage/DamageableLight.h"
#include "combat/damage/RagdollDirectionDamagableEffect.h"
#include "combat/damage/RepulsionParameter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace Rampart::Combat::Damage {
namespace {

using Engine::Vector3;

// Runs a sequence of hits through a DamageableLight and reads back the vector the effect beside it
// holds after each one. Both components sit on one object, and the test keeps using that object,
// so each expectation also depends on what the earlier hits left behind. With 100 hit points and 1
// damage asked per hit, the four hits leave the target alive.
class RagdollDirectionDamagableEffectTest : public RampartTests::EngineFixture {
protected:
    RagdollDirectionDamagableEffectTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Soldier");
        // The object stays inactive until team and hit points are set, so activation finds the
        // damageable already configured.
        object.SetActive(false);
        effect = &object.AddComponent<RagdollDirectionDamagableEffect>();
        damageable = &object.AddComponent<DamageableLight>();
        damageable->SetTeam(Team::Enemy);
        damageable->SetMaxHp(100);
        object.SetActive(true);
    }

    void Hit(DamageParameters parameters) { damageable->TryDealDamage(1, Team::Player, parameters); }

    RagdollDirectionDamagableEffect* effect = nullptr;
    DamageableLight* damageable = nullptr;
};

TEST_F(RagdollDirectionDamagableEffectTest, KeepsDirectionTimesPowerOfTheFirstPushOfTheLastPushingHit) {
    EXPECT_EQ(effect->RagdollPower(), Vector3::Zero());
    const RepulsionParameter first({0.0f, 0.0f, 1.0f}, 3.0f);
    const RepulsionParameter second({1.0f, 0.0f, 0.0f}, 5.0f);
    const IDamageParameter* both[] = {&first, &second};
    Hit(both);
    EXPECT_EQ(effect->RagdollPower(), Vector3(0.0f, 0.0f, 3.0f));

    Hit({});
    EXPECT_EQ(effect->RagdollPower(), Vector3(0.0f, 0.0f, 3.0f)) << "a hit without a push keeps the last";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RepulsionParameter broken({nan, 0.0f, 0.0f}, 1.0f);
    const IDamageParameter* brokenOnly[] = {&broken};
    Hit(brokenOnly);
    EXPECT_EQ(effect->RagdollPower(), Vector3(0.0f, 0.0f, 3.0f)) << "never NaN";

    // The push that lost to the first one above now comes alone: 1 * 5 along x replaces the stored
    // vector.
    const IDamageParameter* secondOnly[] = {&second};
    Hit(secondOnly);
    EXPECT_EQ(effect->RagdollPower(), Vector3(5.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace Rampart::Combat::Damage
