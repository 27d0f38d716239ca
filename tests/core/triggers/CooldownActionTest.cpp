#include "core/triggers/CooldownAction.h"

#include "tests/core/triggers/CountingAction.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Rampart::Core::Triggers::CooldownAction;
using RampartTests::CountingAction;

class CooldownActionTest : public RampartTests::EngineFixture {
protected:
    CooldownActionTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Cooldown");
        inner = &object.AddComponent<CountingAction>();
        cooldown = &object.AddComponent<CooldownAction>();
        cooldown->Action = Engine::Ref<Rampart::Core::Triggers::ActionBase>(inner);
        cooldown->Delay = 2.0f;
    }

    CountingAction* inner = nullptr;
    CooldownAction* cooldown = nullptr;
};

TEST_F(CooldownActionTest, RefusesFiresUntilTheDelayHasPassed) {
    // Fired at 0 s, 1 s and 2.5 s, in frames of 0.25 s: the first and the last get through.
    const float fireTimes[] = {0.0f, 1.0f, 2.5f};
    const int expected[] = {1, 1, 2};
    float now = 0.0f;
    for (int i = 0; i < 3; ++i) {
        while (now < fireTimes[i]) {
            Frames(1, 0.25f);
            now += 0.25f;
        }
        cooldown->Fire();
        EXPECT_EQ(inner->Fired, expected[i]) << "fire at " << fireTimes[i] << " s";
    }
}

TEST_F(CooldownActionTest, ClearedCooldownIsNotCutShortByTheOldTimer) {
    cooldown->Fire();
    Frames(6, 0.25f); // 1.5 s into the first cooldown
    cooldown->ClearCooldown();
    EXPECT_FALSE(cooldown->IsInCooldown);
    cooldown->Fire();
    ASSERT_EQ(inner->Fired, 2);
    Frames(3, 0.25f); // the first timer would have run out at 2 s
    EXPECT_TRUE(cooldown->IsInCooldown);
    cooldown->Fire();
    EXPECT_EQ(inner->Fired, 2);
    Frames(5, 0.25f); // 3.5 s: the second cooldown is over
    EXPECT_FALSE(cooldown->IsInCooldown);
}

TEST_F(CooldownActionTest, DestroyEndsThePendingTimer) {
    cooldown->Fire();
    Engine::Object::Destroy(cooldown->GetSceneObject());
    Frames(1, 0.25f);
    // The timer would write into the destroyed component; the sanitizer build catches it.
    Frames(12, 0.25f);
    SUCCEED();
}

TEST_F(CooldownActionTest, InnerActionThatFiresAgainIsRefused) {
    inner->OnFire = [this] {
        cooldown->Fire();
    };
    cooldown->Fire();
    EXPECT_EQ(inner->Fired, 1);
}

} // namespace
