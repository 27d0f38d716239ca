/*
 * Checks that a component raises its event whenever it becomes enabled, whether through its object
 * or through its own switch.
 */
#include "battle/misc/EnableEventInvoker.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Misc::EnableEventInvoker;
using EnableEventInvokerTest = EngineFixture;

TEST_F(EnableEventInvokerTest, RaisesItsEventAtEverySwitchOnAndNoOther) {
    Engine::SceneObject& effect = Engine::SceneObject::Create("Effect");
    // Off before the component is added, so that adding it raises nothing before the listener is
    // there.
    effect.SetActive(false);
    auto& invoker = effect.AddComponent<EnableEventInvoker>();
    int raised = 0;
    invoker.OnEnableEvent.AddPersistentListener([&] { ++raised; });

    effect.SetActive(true);
    Frames(2);
    effect.SetActive(false);
    EXPECT_EQ(raised, 1);

    effect.SetActive(true);
    // Switching off adds nothing; the two switches on bring 1 to 3.
    invoker.SetEnabled(false);
    invoker.SetEnabled(true);
    EXPECT_EQ(raised, 3);
}

} // namespace
} // namespace RampartTests
