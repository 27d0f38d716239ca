#include "battle/misc/NullParentSetter.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Misc::NullParentSetter;
using Engine::Vector3;

// An effect made under a block at (5, 0, 0), one metre further along x, still off.
class NullParentSetterTest : public EngineFixture {
protected:
    NullParentSetterTest() {
        block.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        effect.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        effect.SetActive(false);
        effect.AddComponent<NullParentSetter>();
    }

    void ExpectAtTheRootWhereItWas() {
        EXPECT_EQ(effect.Parent(), nullptr);
        EXPECT_EQ(effect.GetTransform().Position(), Vector3(6.0f, 0.0f, 0.0f));
        block.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
        EXPECT_EQ(effect.GetTransform().Position(), Vector3(6.0f, 0.0f, 0.0f))
            << "the block no longer moves it";
    }

    Engine::SceneObject& block = Engine::SceneObject::Create("Block");
    Engine::SceneObject& effect = Engine::SceneObject::Create("Effect", &block);
};

TEST_F(NullParentSetterTest, SwitchedOnItLeavesItsParentKeepingItsWorldPosition) {
    effect.SetActive(true);

    ExpectAtTheRootWhereItWas();
}

// Switched on as part of its parent: it leaves the parent while the parent's children
// are being switched on.
TEST_F(NullParentSetterTest, SwitchedOnWithItsParentItLeavesItToo) {
    block.SetActive(false);
    effect.SetActive(true);
    Engine::SceneObject& sibling = Engine::SceneObject::Create("Sibling", &block);

    block.SetActive(true);

    ExpectAtTheRootWhereItWas();
    EXPECT_EQ(sibling.Parent(), &block);
    EXPECT_TRUE(sibling.ActiveInHierarchy());
}

} // namespace
} // namespace RampartTests
