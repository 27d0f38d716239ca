/*
 * Checks the scene lookups: by the start of a name, by exact name or build index, and by a
 * component on a scene's root objects. The fixture registers and loads named scenes beside the one
 * it starts with, and the tests then ask the static helpers about them. Where several scenes or
 * roots match, the order in which they were loaded or created decides the answer.
 */
#include "app/loading/SceneExtensions.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rampart::App::Loading::SceneExtensions;

class Marker : public Engine::Behaviour {};

class SceneExtensionsTest : public RampartTests::EngineFixture {
protected:
    // Loads the named scenes after "Test", in this order, with build indexes from 1.
    void LoadScenes(const std::vector<std::string>& names) {
        // IsSceneLoaded(1) below depends on this start: its single scene "UI" takes 1, which
        // leaves 2 for "Game".
        int index = 1;
        for (const std::string& name : names) {
            runtime.Scenes().RegisterScene(name, index++, [](Engine::Scene&) {});
            runtime.Scenes().LoadSceneNow(name, Engine::LoadSceneMode::Additive);
        }
    }
};

TEST_F(SceneExtensionsTest, BeginningWithIgnoresSurroundingWhiteSpaceAndTakesTheFirstInLoadOrder) {
    LoadScenes({"Environment 2", "  Level 5", "Level 1", "\tLevel 9 "});

    Engine::Scene* level = SceneExtensions::HasSceneBeginningWith("Level");
    ASSERT_NE(level, nullptr);
    // "  Level 5" and "Level 1" both match and the earlier one wins. The name comes back with its
    // spaces, so trimming serves the comparison alone.
    EXPECT_EQ(level->Name(), "  Level 5");
    Engine::Scene* environment = SceneExtensions::HasSceneBeginningWith("Environment");
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->Name(), "Environment 2");
}

TEST_F(SceneExtensionsTest, BeginningWithAnswersNullWhenNoNameBeginsSo) {
    // "MyLevel" holds the text but not at its start, and "Lev" is shorter than it.
    LoadScenes({"MyLevel", "Lev", "Map"});

    EXPECT_EQ(SceneExtensions::HasSceneBeginningWith("Level"), nullptr);
    // The text itself is not trimmed: a leading space must be in the name.
    EXPECT_EQ(SceneExtensions::HasSceneBeginningWith(" Map"), nullptr);
}

TEST_F(SceneExtensionsTest, IsSceneLoadedMatchesTheExactNameOrTheBuildIndex) {
    LoadScenes({"UI"});

    EXPECT_TRUE(SceneExtensions::IsSceneLoaded("UI"));
    EXPECT_FALSE(SceneExtensions::IsSceneLoaded(" UI"));
    EXPECT_FALSE(SceneExtensions::IsSceneLoaded("U"));
    EXPECT_TRUE(SceneExtensions::IsSceneLoaded(1));
    EXPECT_FALSE(SceneExtensions::IsSceneLoaded(2));
    // Registered but not loaded.
    runtime.Scenes().RegisterScene("Game", 2, [](Engine::Scene&) {});
    EXPECT_FALSE(SceneExtensions::IsSceneLoaded("Game"));
}

TEST_F(SceneExtensionsTest, GetRootTakesTheFirstRootInOrderAndIgnoresChildren) {
    Engine::SceneObject& first = Engine::SceneObject::Create("First");
    // A search through descendants would stop at this marker and miss the one on "Second".
    Engine::SceneObject::Create("Child", &first).AddComponent<Marker>();
    Engine::SceneObject& second = Engine::SceneObject::Create("Second");
    Marker& expected = second.AddComponent<Marker>();
    Engine::SceneObject::Create("Third").AddComponent<Marker>();

    EXPECT_EQ(SceneExtensions::GetRoot<Marker>(*scene), &expected);

    // The markers above still exist in the other scene, so null shows that the search keeps to the
    // scene it is given.
    LoadScenes({"Empty"});
    EXPECT_EQ(SceneExtensions::GetRoot<Marker>(*runtime.Scenes().GetSceneByName("Empty")), nullptr);
}

} // namespace
