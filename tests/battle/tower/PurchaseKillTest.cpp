// A purchase survives the run being killed at once after it: the money it took and the
// copy it bought are both on the file, so a player who loses the process (the phone
// kills it, the battery dies) neither pays twice nor loses the copy.

#include "app/saving/SaveSystem.h"
#include "battle/tower/BlockConfig.h"
#include "core/config/AssetReference.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "meta/currency/CurrencyAssets.h"
#include "meta/currency/CurrencyPrice.h"
#include "tests/engine/platform/TempDirectory.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

extern char** environ;

namespace {

using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Tower::BlockConfig;

// What the child wrote on stdout until it said `word` or closed it (or a minute passed).
std::string ReadUntil(int fd, const std::string& word) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (text.find(word) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t count = read(fd, buffer, sizeof(buffer));
        if (count <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

TEST(PurchaseKillTest, AChildKilledRightAfterAPurchaseKeepsTheMoneyTakenAndTheCopyBought) {
    Engine::Testing::TempDirectory directory;
    const std::string file = (directory.Path() / "prefs.sqlite").string();
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string program = RAMPART_PURCHASE_CHILD;
    std::string path = file;
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    ASSERT_EQ(spawned, 0) << "the child program does not start";

    const std::string said = ReadUntil(output[0], "bought");
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(output[0]);

    ASSERT_NE(said.find("bought 1"), std::string::npos) << "the child said: " << said;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(store, nullptr);
    Engine::ScopedPlayerPrefs prefs(*store);
    SaveSystem::ResetForTests();
    // The shipped content: the money the game starts with and the gun's first price.
    const auto money = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets::Find("Money");
    const auto gun = Rampart::Core::Config::SharedAssets<BlockConfig>::Get("Blocks/Gun");
    ASSERT_NE(money, nullptr);
    int firstPrice = 0;
    for (const auto& price : gun->Prices) {
        if (const auto* paid =
                dynamic_cast<const Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice*>(
                    price.get())) {
            firstPrice = paid->Count;
            break;
        }
    }
    ASSERT_GT(firstPrice, 0);
    EXPECT_EQ(store->GetInt("Currency.Money", -1), money->StartCount - firstPrice)
        << "the money taken was lost";
    const auto progress = SaveSystem::Load("Blocks.Gun", BlockConfig::BlockProgressSavingData{});
    EXPECT_EQ(progress.BoughtCount, 1) << "the copy bought was lost";
    SaveSystem::ResetForTests();
}

} // namespace
