// The visual variant selection: what a fresh or damaged save reads as, stepping
// through the list, refusing variants the game does not use, and the variant objects
// that follow the selection.

#include "app/visuals/VisualManager.h"

#include "app/saving/SaveSystem.h"
#include "app/visuals/VisualVariant.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::App::Visuals::VisualConfig;
using Rampart::App::Visuals::VisualData;
using Rampart::App::Visuals::VisualManager;
using Rampart::App::Visuals::VisualVariant;

// Checks the static visual manager, which keeps the selection as a saved index into the list of
// variants and falls back to the start variant when that index is absent or names nothing. Each
// test hands it a small configuration of named variants, changes the selection directly or by
// stepping, and then looks at the name read back, the saved index and the change event. The last
// test adds scene objects that switch themselves on and off with the selection. The configuration
// must be in place before any selection is read or changed.
VisualData Variant(const std::string& name) {
    VisualData data;
    data.Name = name;
    return data;
}

// The start variant is made on its own and need not be in the list, which lets a test tell "the
// start variant" from "the first in the list".
std::shared_ptr<VisualConfig> Config(const std::vector<std::string>& names, const std::string& start) {
    auto config = std::make_shared<VisualConfig>();
    for (const auto& name : names) {
        config->AllVisualVatiantsInGame.push_back(Variant(name));
    }
    config->SelectedFromStart = Variant(start);
    return config;
}

// Gives each test an empty in-memory save.
class VisualManagerTest : public EngineFixture {
protected:
    VisualManagerTest() { SaveSystem::ResetForTests(); }
    ~VisualManagerTest() override {
        // The manager is static and would carry the configuration of this test into the next one.
        VisualManager::UseConfig(nullptr);
        SaveSystem::ResetForTests();
    }

    // Declared before _prefs, which refers to it, and therefore destroyed after it.
    std::unique_ptr<Engine::PrefsStore> _store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs _prefs{*_store};
    Engine::Services::ScopedVersionCode _version{1};
};

// Reading the selection must not write it: the key stays absent, so the start variant still comes
// from the configuration.
TEST_F(VisualManagerTest, AFreshInstallUsesTheStartVariantWithoutSaving) {
    VisualManager::UseConfig(Config({"Day", "Dusk"}, "Day"));
    EXPECT_EQ(VisualManager::SelectedVisual().Name, "Day");
    EXPECT_FALSE(SaveSystem::HasKey(VisualManager::SelectedVisualKey));
}

// One step of NextVisual: the list, the start variant, the saved index and the name expected
// afterwards.
struct NextCase {
    std::vector<std::string> Names;
    std::string Start;
    int SavedIndex; // -1: nothing saved
    std::string Expected;
};

// With three variants a saved index of 2 steps to 3 and wraps to 0, "A". With nothing saved the
// step begins at the start variant: "B" at 1 leads to "C" at 2, and an unlisted start counts as 0
// and leads to "B".
TEST_F(VisualManagerTest, NextVisualStepsAndWraps) {
    const std::vector<NextCase> cases = {
        {{"A", "B", "C"}, "Outside", -1, "B"}, // a start not in the list counts as position 0
        {{"A"}, "Outside", -1, "A"},
        {{"A", "B", "C"}, "B", -1, "C"}, // a start in the list steps from itself
        {{"A", "B", "C"}, "A", 2, "A"},  // wraps after the last
        {{"A", "B", "C"}, "A", 0, "B"},
    };
    for (const NextCase& c : cases) {
        // NextVisual saves the new index, so without this each case would begin from the result of
        // the one before.
        SaveSystem::DeleteAll();
        VisualManager::UseConfig(Config(c.Names, c.Start));
        if (c.SavedIndex >= 0) {
            SaveSystem::Save(VisualManager::SelectedVisualKey, c.SavedIndex);
        }
        VisualManager::NextVisual();
        EXPECT_EQ(VisualManager::SelectedVisual().Name, c.Expected)
            << "start " << c.Start << ", saved " << c.SavedIndex;
    }
}

// Two variants make 0 and 1 the valid indices. The values tried are the first one past the end,
// one far past it and a negative one.
TEST_F(VisualManagerTest, ASavedIndexThatNamesNoVariantReadsAsTheStartVariant) {
    VisualManager::UseConfig(Config({"A", "B"}, "A"));
    Engine::LogCapture log;
    for (int saved : {2, 7, -2}) {
        SaveSystem::Save(VisualManager::SelectedVisualKey, saved);
        EXPECT_EQ(VisualManager::SelectedVisual().Name, "A") << saved;
    }
    // Index 5 reads as the start variant "A" at 0, so the step leads to 1, "B", and not to a
    // position worked out from 5.
    SaveSystem::Save(VisualManager::SelectedVisualKey, 5);
    VisualManager::NextVisual();
    EXPECT_EQ(VisualManager::SelectedVisual().Name, "B") << "stepping on from the start variant";
}

// An empty list has no position to step to, so the call must neither throw, raise the event nor
// save an index.
TEST_F(VisualManagerTest, NextVisualOnAnEmptyListDoesNothing) {
    VisualManager::UseConfig(Config({}, "A"));
    int raised = 0;
    const int id = VisualManager::OnChangeVisual.Subscribe([&](const VisualData&) { ++raised; });
    EXPECT_NO_THROW(VisualManager::NextVisual());
    VisualManager::OnChangeVisual.Unsubscribe(id);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(SaveSystem::HasKey(VisualManager::SelectedVisualKey));
}

// A refusal has to come before any change: no event is raised and the saved index remains that of
// "B".
TEST_F(VisualManagerTest, AVariantNotInTheListIsRefusedAndTheSelectionStays) {
    VisualManager::UseConfig(Config({"A", "B"}, "A"));
    VisualManager::SetSelectedVisual(Variant("B"));
    int raised = 0;
    // Subscribed after "B" was selected, so that change is not counted.
    const int id = VisualManager::OnChangeVisual.Subscribe([&](const VisualData&) { ++raised; });
    try {
        VisualManager::SetSelectedVisual(Variant("Night"));
        ADD_FAILURE() << "expected a refusal";
    } catch (const std::invalid_argument& error) {
        // The whole text is compared, including the name of the refused variant, so a new wording
        // in the manager has to be repeated here.
        EXPECT_STREQ(error.what(), "виузал Night не задан в конфигах как используемый в игре!");
    }
    VisualManager::OnChangeVisual.Unsubscribe(id);
    EXPECT_EQ(raised, 0);
    // The fallback of -1 cannot be mistaken for the index 1 of "B".
    EXPECT_EQ(SaveSystem::Load(VisualManager::SelectedVisualKey, -1), 1);
}

// Follows two objects through a selection, a change and the destruction of one of them.
TEST_F(VisualManagerTest, VariantObjectsShowOnlyWhileTheirVariantIsSelected) {
    VisualManager::UseConfig(Config({"A", "B"}, "A"));
    auto& a = Engine::SceneObject::Create("A").AddComponent<VisualVariant>();
    a._visual = Variant("A");
    auto& b = Engine::SceneObject::Create("B").AddComponent<VisualVariant>();
    b._visual = Variant("B");
    // Both objects need their _visual before this frame, by the end of which they show or hide
    // themselves.
    Frames(1);
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(b.GetSceneObject().ActiveSelf());

    VisualManager::NextVisual();
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(b.GetSceneObject().ActiveSelf()) << "an inactive variant object still hears the change";

    // The destruction is followed by a frame so that it has taken effect before the next change is
    // raised.
    Engine::Object::Destroy(b.GetSceneObject());
    Frames(1);
    EXPECT_NO_THROW(VisualManager::NextVisual()) << "a destroyed variant object no longer listens";
    // The step from "B" wraps to "A", which also brings back an object that had been inactive.
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace RampartTests
