/*
 * Checks that showing the level-up effect writes the level number into its label and activates the
 * effect's own object.
 */
#include "battle/constructor/LevelUpEffect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

class LevelUpEffectTest : public EngineFixture {};

TEST_F(LevelUpEffectTest, ShowsTheLevelOnItsLabelAndShowsItself) {
    Engine::SceneObject& object = Engine::SceneObject::Create("LevelUp");
    object.AddComponent<Engine::Canvas>().SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    auto& text = Engine::SceneObject::Create("Label", &object).AddComponent<Engine::Text>();
    auto& effect = object.AddComponent<Corvane::Rampart::Core::Constructor::LevelUpEffect>();
    effect._levelTextField = Engine::Ref<Engine::Text>(text);
    // Switched off first, so the last expectation can hold only if ShowEffect itself turns the
    // object back on.
    object.SetActive(false);
    effect.ShowEffect(12);
    EXPECT_EQ(text.GetText(), "LVL 12");
    EXPECT_TRUE(object.ActiveSelf());
}

} // namespace
} // namespace RampartTests
