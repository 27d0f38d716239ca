/*
 * Checks that GetSingleActive returns the first entry that is alive and active in the scene, or
 * null when there is none.
 */
#include "core/extensions/ComponentExtensions.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Rampart::Core::Extensions {
namespace {

using Engine::SceneObject;

class Panel : public Engine::Behaviour {};

class ComponentExtensionsTest : public RampartTests::EngineFixture {};

TEST_F(ComponentExtensionsTest, GetSingleActiveSkipsInactiveAndDeadEntries) {
    SceneObject& hiddenParent = SceneObject::Create("HiddenParent");
    Panel& underHidden = SceneObject::Create("UnderHidden", &hiddenParent).AddComponent<Panel>();
    // The panel's own object stays switched on; it is inactive only through its parent.
    hiddenParent.SetActive(false);
    Panel& dead = SceneObject::Create("Dead").AddComponent<Panel>();
    Panel& shown = SceneObject::Create("Shown").AddComponent<Panel>();
    Panel& alsoShown = SceneObject::Create("AlsoShown").AddComponent<Panel>();

    // The three unusable entries come first, so the search has to pass each of them. Two usable
    // ones follow, and the earlier must be returned.
    std::vector<Engine::Ref<Panel>> panels{underHidden, dead, nullptr, shown, alsoShown};
    Engine::Object::Destroy(dead.GetSceneObject());
    Frames(1);
    EXPECT_EQ(ComponentExtensions::GetSingleActive(panels), &shown);

    std::vector<Panel*> onlyHidden{&underHidden};
    EXPECT_EQ(ComponentExtensions::GetSingleActive(onlyHidden), nullptr);
}

} // namespace
} // namespace Rampart::Core::Extensions
