// The single-object saver: the invoker's timing for one unregistered object.

#include "app/saving/LocalSaver.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Contract.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/EngineFixture.h"

namespace RampartTests {
namespace {

using Rampart::App::Saving::ISaveable;
using Rampart::App::Saving::LocalSaver;
using Rampart::App::Saving::SaveSystem;

// Every Save writes a new number, so the store really has something to commit. Without that write,
// the HasUnsavedChanges checks could pass even if the saver never committed.
class Snapshot : public Engine::Behaviour, public ISaveable {
public:
    void LoadSave() override {}
    void Save() override { Engine::PlayerPrefs::SetInt("Snapshot", ++Saves); }
    int Saves = 0;
};

// An ISaveable with no Behaviour base, so it belongs to no scene object and SetSaveable has to
// refuse it.
class PlainSaveable : public ISaveable {
public:
    void LoadSave() override {}
    void Save() override {}
};

class LocalSaverTest : public EngineFixture {
protected:
    LocalSaverTest() { SaveSystem::ResetForTests(); }
    // The store outlives the scene objects, as in the game: savers run as they go.
    ~LocalSaverTest() override {
        // The destructor body runs before the members below are destroyed, so anything the objects
        // save during shutdown still reaches an open store.
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        SaveSystem::ResetForTests();
    }
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    // Built from *store, so it must stay declared after it. Destruction runs in reverse and lets
    // go of the store before it closes.
    Engine::ScopedPlayerPrefs prefs{*store};
};

TEST_F(LocalSaverTest, SavesItsObjectOncePerBackgroundAndCommits) {
    auto& snapshot = Engine::SceneObject::Create("Snapshot").AddComponent<Snapshot>();
    auto& saver = Engine::SceneObject::Create("Saver").AddComponent<LocalSaver>();
    saver.SetSaveable(snapshot);
    runtime.SendApplicationFocus(false);
    // Focus loss and pause belong to one stay in the background, so the count stays at 1.
    runtime.SendApplicationPause(true);
    EXPECT_EQ(snapshot.Saves, 1);
    EXPECT_FALSE(store->HasUnsavedChanges());
    runtime.SendApplicationPause(false);
    runtime.SendApplicationFocus(true);
    runtime.SendApplicationPause(true);
    EXPECT_EQ(snapshot.Saves, 2);
    runtime.SendApplicationPause(false);
    // The saver now outlives its object. After the frame, the next focus loss must cope with a
    // target that is gone.
    Engine::Object::Destroy(snapshot.GetSceneObject());
    Frames(1);
    runtime.SendApplicationFocus(false);
    EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(LocalSaverTest, RefusesAnObjectThatIsNotInAScene) {
    auto& saver = Engine::SceneObject::Create("Saver").AddComponent<LocalSaver>();
    PlainSaveable plain;
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    saver.SetSaveable(plain);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "scene objects only"));
    // Nothing is expected after this call: the test passes if a saver whose object was refused
    // gets through a background event.
    runtime.SendApplicationFocus(false);
}

} // namespace
} // namespace RampartTests
