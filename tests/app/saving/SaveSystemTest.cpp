// The save-all pass, its timing around the app's background moments, the saves-version
// check, and what a killed process leaves on disk.

#include "app/saving/SaveSystem.h"

#include "app/saving/SaveInvoker.h"
#include "app/saving/SavesWatcher.h"
#include "engine/log/Log.h"
#include "engine/services/AppInfo.h"
#include "tests/app/saving/ChildStore.h"
#include "tests/app/saving/SavingTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ChildProcess.h"

#include <unistd.h>

#include <stdexcept>

namespace RampartTests {
namespace {

using Rampart::App::Saving::ISaveable;
using Rampart::App::Saving::SaveInvoker;
using Rampart::App::Saving::SavesWatcher;
using Rampart::App::Saving::SaveSystem;

// A plain saveable that writes how often it was asked under its own key.
class Counter : public ISaveable {
public:
    explicit Counter(std::string key, bool throws = false) : Key(std::move(key)), Throws(throws) {}
    void LoadSave() override {}
    void Save() override {
        // Counted before the throw, so a failing save still shows up as asked.
        ++Saves;
        if (Throws) {
            throw std::runtime_error("disk full");
        }
        // Goes back into the facade from inside SaveAll, so a save-all pass has to accept new
        // values while it is running.
        SaveSystem::Save<int>(Key, Saves);
    }
    std::string Key;
    bool Throws;
    int Saves = 0;
};

// The scene form, as the tower constructor and the map are.
class SaveableProbe : public Engine::Behaviour, public ISaveable {
public:
    void LoadSave() override {}
    void Save() override {
        ++Saves;
        // Optional: with no Tally set, the probe keeps just its own count.
        if (Tally != nullptr) {
            ++*Tally;
        }
    }
    int Saves = 0;
    // Outlives the probe, for tests that read it after the scene is gone.
    int* Tally = nullptr;
};

class SaveSystemTest : public SavingFixture {
protected:
    // The version code for these tests. A store first used under it gets SavesVersion 3, which the
    // killed-process test reads back.
    Engine::Services::ScopedVersionCode version{3};
};

TEST_F(SaveSystemTest, AThrowingSaveableDoesNotStopTheOthersAndThePassIsCommitted) {
    Counter first("First"), broken("Broken", true), last("Last");
    SaveSystem::Register(first);
    // Registered between the other two, so last.Saves being 1 proves that the pass went on after
    // the exception.
    SaveSystem::Register(broken);
    SaveSystem::Register(last);
    SaveSystem::Register(first);
    Engine::LogCapture log;
    EXPECT_FALSE(SaveSystem::SaveAll()) << "a failed object is not reported as saved";
    EXPECT_EQ(first.Saves, 1) << "registered twice, saved once";
    EXPECT_EQ(last.Saves, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "disk full"));
    // Has to come before Dump, which commits the store itself and would hide a missing commit.
    EXPECT_FALSE(_store->HasUnsavedChanges());
    EXPECT_EQ(Dump()["Last"], "i:1");
}

class SaveSystemSceneTest : public EngineFixture {
protected:
    SaveSystemSceneTest() { SaveSystem::ResetForTests(); }
    // The store outlives the scene objects, as in the game: savers run as they go.
    ~SaveSystemSceneTest() override {
        // Shutting down in the destructor body, ahead of the members' own destruction, keeps the
        // store open for saves made as the scene ends. The check covers the test that has already
        // quit.
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        SaveSystem::ResetForTests();
    }
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
};

TEST_F(SaveSystemSceneTest, DestroyedSaveablesAreSkippedAndDropped) {
    auto& kept = Engine::SceneObject::Create("Kept").AddComponent<SaveableProbe>();
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
    auto& doomed = Engine::SceneObject::Create("Doomed", &parent).AddComponent<SaveableProbe>();
    auto& freed = Engine::SceneObject::Create("Freed").AddComponent<SaveableProbe>();
    SaveSystem::Register(kept);
    SaveSystem::Register(doomed);
    SaveSystem::Register(freed);
    // Destroyed with its parent, this frame: still in memory, already skipped.
    Engine::Object::Destroy(parent);
    EXPECT_TRUE(SaveSystem::SaveAll());
    EXPECT_EQ(doomed.Saves, 0);
    // Of the three registered, the pass dropped doomed and kept the two that are still alive.
    EXPECT_EQ(SaveSystem::RegisteredCount(), 2);
    // The other way to go: here a frame passes before the save-all, so the registry has to notice
    // an object whose destruction is complete, not just pending.
    Engine::Object::Destroy(freed.GetSceneObject());
    Frames(1);
    EXPECT_TRUE(SaveSystem::SaveAll());
    // One save from each of the two passes; the dead neighbours cost it nothing.
    EXPECT_EQ(kept.Saves, 2);
    EXPECT_EQ(SaveSystem::RegisteredCount(), 1);
}

// Each step is an app event; the number is the save-all count expected after it.
TEST_F(SaveSystemSceneTest, SaveInvokerSavesOncePerStayInTheBackground) {
    // Kept outside the scene because the Quit step ends the scene, after which the probe's own
    // counter could not be read.
    int saves = 0;
    auto& saveable = Engine::SceneObject::Create("Saveable").AddComponent<SaveableProbe>();
    saveable.Tally = &saves;
    SaveSystem::Register(saveable);
    Engine::SceneObject::Create("Invoker").AddComponent<SaveInvoker>();
    enum class Event { FocusLost, FocusBack, Pause, Resume, Quit };
    // Focus loss starts a stay and saves (1), and the pause inside it adds nothing. After resume
    // and focus back, a new focus loss saves again (2). A pause with no focus loss before it also
    // starts a stay (3), and quitting from that stay adds nothing.
    const std::vector<std::pair<Event, int>> steps = {
        {Event::FocusLost, 1}, {Event::Pause, 1},     {Event::Resume, 1}, {Event::FocusBack, 1},
        {Event::FocusLost, 2}, {Event::FocusBack, 2}, {Event::Pause, 3},  {Event::Quit, 3},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Makes the store dirty before every event. The commit check therefore means something
        // even where the count stands still: the pause at step 1 runs no new save-all but must
        // still commit this value.
        Engine::PlayerPrefs::SetInt("Simple", static_cast<int>(i));
        switch (steps[i].first) {
        case Event::FocusLost:
            runtime.SendApplicationFocus(false);
            break;
        case Event::FocusBack:
            runtime.SendApplicationFocus(true);
            break;
        case Event::Pause:
            runtime.SendApplicationPause(true);
            break;
        case Event::Resume:
            runtime.SendApplicationPause(false);
            break;
        case Event::Quit:
            runtime.Shutdown();
            break;
        }
        EXPECT_EQ(saves, steps[i].second) << "after step " << i;
        const bool backgrounding = steps[i].first == Event::FocusLost || steps[i].first == Event::Pause ||
                                   steps[i].first == Event::Quit;
        if (backgrounding) {
            EXPECT_FALSE(store->HasUnsavedChanges()) << "step " << i << " commits";
        }
    }
}

// One row of the version table. An empty Stored means that the store has no SavesVersion entry at
// all; Wiped and StoredAfter are the expected results.
struct VersionCase {
    std::optional<int> Stored;
    bool ClearSaves;
    bool Wiped;
    int StoredAfter;
};

// SavingFixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class SavesVersionTest : public SavingFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SavesVersionTest, WipesOnlyAnOlderStoreAndOnlyWhenAsked) {
    const VersionCase c = GetParam();
    Engine::Services::ScopedVersionCode version{5};
    if (c.Stored) {
        // Written straight to the preferences, because a save through the facade could run the
        // version check before the case is set up.
        Engine::PlayerPrefs::SetInt("SavesVersion", *c.Stored);
    }
    Engine::PlayerPrefs::SetInt("COMPLETED_LEVELS", 4);
    // Must be set before the Load below, since that call is what triggers the check.
    SaveSystem::Settings().ClearSaves = c.ClearSaves;
    Engine::LogCapture log;
    // The first read of the facade runs the check before it answers.
    const int levels = SaveSystem::Load<int>("COMPLETED_LEVELS", 0);
    EXPECT_EQ(levels, c.Wiped ? 0 : 4);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Info, "SAVES CLEAR"), c.Wiped);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "CURRENT SAVES VERSION 5"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavesVersion", 0), c.StoredAfter);
    if (c.Wiped) {
        EXPECT_EQ(SaveSystem::GetAllKeys(), std::vector<std::string>{"SavesVersion"});
        EXPECT_EQ(Dump().size(), 4u) << "only SavesVersion and its registry entries";
    }
    // In the cases without a wipe nothing in the test has committed, and COMPLETED_LEVELS left the
    // store dirty, so the commit comes from the version check.
    EXPECT_FALSE(_store->HasUnsavedChanges());
}

// Four stored states, each with and without ClearSaves, against version code 5. A missing version
// counts as older, like 4, and is wiped when asked. An equal version is never wiped, and a newer 6
// is neither wiped nor lowered to 5.
INSTANTIATE_TEST_SUITE_P(Table, SavesVersionTest,
                         ::testing::Values(VersionCase{std::nullopt, true, true, 5},
                                           VersionCase{std::nullopt, false, false, 5},
                                           VersionCase{4, true, true, 5}, VersionCase{4, false, false, 5},
                                           VersionCase{5, true, false, 5}, VersionCase{5, false, false, 5},
                                           VersionCase{6, true, false, 6}, VersionCase{6, false, false, 6}));

TEST_F(SaveSystemTest, AnUnreadableVersionCodeWipesNothing) {
    // Overrides the fixture's code 3 for this test. Under 3, the stored 2 would count as older and
    // ClearSaves would wipe it.
    Engine::Services::ScopedVersionCode unreadable{0};
    Engine::PlayerPrefs::SetInt("SavesVersion", 2);
    Engine::PlayerPrefs::SetInt("COMPLETED_LEVELS", 4);
    SaveSystem::Settings().ClearSaves = true;
    Engine::LogCapture log;
    EXPECT_EQ(SavesWatcher::CheckSavesVersion(true), SavesWatcher::Outcome::VersionUnreadable);
    // Read past the facade, so the values seen are those left by the explicit check above and not
    // by a second one.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("COMPLETED_LEVELS", 0), 4);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavesVersion", 0), 2);
}

// Runs in the forked child. The last two saves come after the commit, so they must be lost when
// the process is killed.
void SaveAllThenSaveAgain(const std::filesystem::path& file) {
    InstallChildStore(file, 2);
    Counter counter("Counter");
    SaveSystem::Register(counter);
    SaveSystem::Save<int>("COMPLETED_LEVELS", 7);
    if (!SaveSystem::SaveAll()) {
        // _exit leaves at once, without the exit handlers and static destructors copied from the
        // parent. The parent then sees a child that stopped early.
        _exit(3);
    }
    SaveSystem::Save<int>("COMPLETED_LEVELS", 8);
    SaveSystem::Save<int>("Unsaved", 1);
}

TEST_F(SaveSystemTest, AStoreKilledBetweenSaveAllsKeepsTheLastCommittedState) {
    // A file apart from the fixture's prefs.sqlite, which the parent process holds open.
    const std::filesystem::path file = _directory.Path() / "killed.sqlite";
    const ForkedChild child = ForkThenKill([&] { SaveAllThenSaveAgain(file); });
    // A child that stopped before the end would leave a store that proves nothing, so the checks
    // below depend on this one.
    ASSERT_TRUE(child.SaidDone) << "child exited early with status " << child.Status;

    auto reopened = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(reopened, nullptr);
    // 7 went in with the save-all; the later 8 was not committed.
    EXPECT_EQ(reopened->GetInt("COMPLETED_LEVELS"), 7);
    EXPECT_EQ(reopened->GetInt("Counter"), 1);
    EXPECT_EQ(reopened->GetInt("SavesVersion"), 3);
    EXPECT_FALSE(reopened->HasKey("Unsaved"));
    // The fallback of -5 tells a missing entry apart from a stored one.
    EXPECT_EQ(reopened->GetInt("ss i.COMPLETED_LEVELS", -5), 1) << "registry committed with the values";
}

} // namespace
} // namespace RampartTests
