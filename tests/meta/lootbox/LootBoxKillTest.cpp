// A run killed right after a loot box was added keeps the box: the slots are on the file
// the moment the box is in, not only at the next save-all (which a killed run never
// reaches).

#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/app/saving/ChildStore.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/meta/lootbox/LootBoxTestSupport.h"
#include "tests/support/ChildProcess.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;

class LootBoxKillTest : public LootBoxFixture {
protected:
    // In the child: a run on the store in `file` that holds one block in a slot and
    // receives a box.
    void Receive(const std::filesystem::path& file) {
        InstallChildStore(file, 2);
        Start();
        Slot(0).SetState(SlotState::WithLoot);
        manager->AddLootBox();
    }
};

TEST_F(LootBoxKillTest, ARunKilledRightAfterABoxCameKeepsTheBoxAndItWaitsForItsDate) {
    Engine::Testing::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "killed.sqlite";
    const ForkedChild child = ForkThenKill([&] { Receive(file); });
    ASSERT_TRUE(child.SaidDone) << "the child ended before the box came, status " << child.Status;
    ASSERT_TRUE(child.Killed);

    // The next run, on what the file holds.
    std::unique_ptr<Engine::PrefsStore> reopened = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(reopened, nullptr);
    Engine::PlayerPrefs::Uninstall();
    Engine::PlayerPrefs::Install(*reopened);
    SaveSystem::ResetForTests();
    Start();

    EXPECT_EQ(States(),
              (std::vector{SlotState::WithLoot, SlotState::Unlocking, SlotState::Empty, SlotState::Empty}));
    EXPECT_DOUBLE_EQ(Slot(1).TimeLeftInSeconds(), 60.0) << "the box waits as long as it did when it came";
    EXPECT_TRUE(manager->GotLootBox());

    Engine::SceneObject::Destroy(*managerObject);
    Frames(1);
    Engine::PlayerPrefs::Uninstall();
    Engine::PlayerPrefs::Install(*store);
}

} // namespace
} // namespace RampartTests
