/*
 * Checks how SceneQueries::Find turns a bare name or a slash-separated path into an object. A
 * fixture builds one tree of active, inactive, repeated and persistent objects, and a
 * parameterised test runs a table of paths against it, each with the name it must yield or null. A
 * separate test builds its own Runtime and scenes, because there the order of the scenes decides
 * the answer rather than the shape of the tree.
 */
#include "engine/objects/SceneQueries.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

struct FindCase {
    const char* Path;
    const char* Expected; // the found object's name, or null for none
};

class SceneQueriesFind : public EngineFixture, public ::testing::WithParamInterface<FindCase> {
protected:
    SceneQueriesFind() {
        SceneObject& singletons = SceneObject::Create("Singletons");
        SceneObject::Create("Music", &singletons);
        SceneObject& world = SceneObject::Create("World");
        SceneObject& tower = SceneObject::Create("Tower", &world);
        SceneObject::Create("Core", &tower).SetTag("first");
        // A second World/Tower/Core further on: the first in order wins.
        SceneObject& later = SceneObject::Create("World");
        SceneObject::Create("Core", &SceneObject::Create("Tower", &later)).SetTag("second");
        // Inside is active itself and hidden only through its parent, while Asleep is switched off
        // itself under an active parent. Find must skip both.
        SceneObject& hidden = SceneObject::Create("Hidden");
        SceneObject::Create("Inside", &hidden);
        hidden.SetActive(false);
        SceneObject& asleep = SceneObject::Create("Asleep", &world);
        asleep.SetActive(false);
        SceneObject::DontDestroyOnLoad(SceneObject::Create("Kept"));
    }
};

TEST_P(SceneQueriesFind, FindsActiveObjectsByNameOrPath) {
    const FindCase& check = GetParam();
    SceneObject* found = SceneQueries::Find(check.Path);
    if (!check.Expected) {
        EXPECT_EQ(found, nullptr) << check.Path;
        return;
    }
    ASSERT_NE(found, nullptr) << check.Path;
    EXPECT_EQ(found->Name(), check.Expected);
    // Both Core objects have the same name, so only the tag tells which of them was found.
    EXPECT_NE(found->Tag(), "second") << "the first match in scene order wins";
}

// A leading slash ties the first segment to a root object: "/Tower/Core" finds nothing, while
// "Tower/Core" matches below World. Each further segment must be a direct child, so "/World/Core"
// fails for leaving out Tower. An empty segment, as in "World//Tower" or "World/", matches
// nothing.
INSTANTIATE_TEST_SUITE_P(Paths, SceneQueriesFind,
                         ::testing::Values(FindCase{"/Singletons", "Singletons"},
                                           FindCase{"Singletons", "Singletons"}, FindCase{"Music", "Music"},
                                           FindCase{"Singletons/Music", "Music"}, FindCase{"/Music", nullptr},
                                           FindCase{"World/Tower/Core", "Core"},
                                           FindCase{"Tower/Core", "Core"}, FindCase{"/Tower/Core", nullptr},
                                           FindCase{"/World/Core", nullptr}, FindCase{"Hidden", nullptr},
                                           FindCase{"Inside", nullptr}, FindCase{"Asleep", nullptr},
                                           FindCase{"/Kept", "Kept"}, FindCase{"", nullptr},
                                           FindCase{"/", nullptr}, FindCase{"World//Tower", nullptr},
                                           FindCase{"World/", nullptr}, FindCase{"Missing", nullptr}));

TEST(SceneQueriesOrder, LoadedScenesComeBeforeThePersistentOne) {
    Runtime runtime;
    runtime.Scenes().RegisterScene("First", 0, [](Scene&) { SceneObject::Create("Shared").SetTag("first"); });
    runtime.Scenes().RegisterScene("Second", 1,
                                   [](Scene&) { SceneObject::Create("Shared").SetTag("second"); });
    runtime.Scenes().LoadSceneNow("First");
    SceneObject::DontDestroyOnLoad(SceneObject::Create("Shared"));
    // Loaded additively so that First stays loaded beside it and three Shared roots exist at once.
    // The persistent one gets no tag here, so finding it first would fail the comparison below.
    runtime.Scenes().LoadSceneNow("Second", LoadSceneMode::Additive);
    ASSERT_NE(SceneQueries::Find("/Shared"), nullptr);
    EXPECT_EQ(SceneQueries::Find("/Shared")->Tag(), "first");
}

} // namespace
} // namespace RampartTests
