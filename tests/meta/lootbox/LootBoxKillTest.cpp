// A run killed right after a loot box was added keeps the box: the slots are on the file
// the moment the box is in, not only at the next save-all (which a killed run never
// reaches).

#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/meta/lootbox/LootBoxTestSupport.h"

#include <signal.h>
#include <sys/wait.h>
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
    // receives a box, then a word to the parent, then nothing until the kill.
    [[noreturn]] void ReceiveThenWait(const std::filesystem::path& file, int ready) {
        std::unique_ptr<Engine::PrefsStore> onFile = Engine::PrefsStore::TryOpen(file);
        if (onFile == nullptr) {
            _exit(2);
        }
        Engine::PlayerPrefs::Uninstall();
        Engine::PlayerPrefs::Install(*onFile);
        SaveSystem::ResetForTests();
        Start();
        Slot(0).SetState(SlotState::WithLoot);
        manager->AddLootBox();
        const char word = 'A';
        if (write(ready, &word, 1) != 1) {
            _exit(3);
        }
        for (;;) {
            pause();
        }
    }
};

TEST_F(LootBoxKillTest, ARunKilledRightAfterABoxCameKeepsTheBoxAndItWaitsForItsDate) {
    Engine::Testing::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "killed.sqlite";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ends[0]);
        ReceiveThenWait(file, ends[1]);
    }
    close(ends[1]);
    char word = 0;
    const ssize_t got = read(ends[0], &word, 1);
    close(ends[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child ended before the box came, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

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
