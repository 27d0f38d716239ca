/*
 * Checks the saved flag that tells whether the player has rated, and the review sequence: ask the
 * service for a flow, launch it once granted, and clear it when the launch ends. The scripted
 * service leaves each request and launch open until a test completes or fails it, and the tests
 * then run a frame before they look at the manager's reaction. The fixture keeps preferences in
 * memory, while the restart test opens a file twice.
 */
#include "app/review/IARManager.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/ScriptedReviewService.h"
#include "engine/services/Services.h"
#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Engine::Services::ReviewFlow;
using Rampart::App::Review::IARManager;

class IARManagerTest : public RampartTests::EngineFixture {
protected:
    IARManager& MakeManager() { return Engine::SceneObject::Create("IAR").AddComponent<IARManager>(); }

    Engine::LogCapture log;
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    // Refers to the store above it, so the order of these members matters: the preferences are
    // withdrawn before the store is destroyed.
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::Services::ScriptedReviewService review;
    Engine::Services::ScopedService<Engine::Services::IReviewService> scoped{review};
};

TEST(IARManagerSaves, HasRateGameIsFalseOnAFreshInstallAndKeptAcrossRestarts) {
    // The process id keeps test runs that go on side by side from sharing one file.
    const auto file =
        std::filesystem::temp_directory_path() / ("rampart-iar-" + std::to_string(::getpid()) + ".sqlite");
    // A file left by an earlier run with the same id could already hold the flag, and the install
    // would not be fresh.
    std::filesystem::remove(file);
    {
        auto store = Engine::PrefsStore::TryOpen(file);
        ASSERT_TRUE(store);
        Engine::ScopedPlayerPrefs prefs(*store);
        EXPECT_FALSE(IARManager::HasRateGame());
        IARManager::SetHasRateGame(true);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("HasRateGame"), 1);
        ASSERT_TRUE(Engine::PlayerPrefs::Save());
    }
    {
        // The first store was closed with its scope, so the flag can only come from the file.
        auto store = Engine::PrefsStore::TryOpen(file);
        ASSERT_TRUE(store);
        Engine::ScopedPlayerPrefs prefs(*store);
        EXPECT_TRUE(IARManager::HasRateGame());
        IARManager::SetHasRateGame(false);
        EXPECT_FALSE(IARManager::HasRateGame());
    }
    // SQLite keeps the "-wal" and "-shm" files beside the database in write-ahead mode. Removing
    // one that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix);
    }
}

TEST_F(IARManagerTest, AGrantedFlowIsLaunchedAndThenCleared) {
    auto& manager = MakeManager();
    IARManager::ShowReview();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "IAR SHOW REWARD"));
    ASSERT_EQ(review.FlowRequests.size(), 1u);
    // A frame passes with the request still unanswered, and nothing may be launched yet.
    Frames(1);
    EXPECT_TRUE(review.Launches.empty());

    review.FlowRequests[0]->Complete(ReviewFlow{7});
    Frames(1);
    ASSERT_EQ(review.LaunchedFlows.size(), 1u);
    EXPECT_EQ(review.LaunchedFlows[0].Id, 7u);
    EXPECT_EQ(manager.ReviewInfo().Id, 7u);

    review.Launches[0]->Complete();
    Frames(1);
    EXPECT_FALSE(manager.ReviewInfo().IsValid());
}

TEST_F(IARManagerTest, AFailedRequestKeepsNoFlowAndShowsNothing) {
    auto& manager = MakeManager();
    IARManager::ShowReview();
    review.FlowRequests[0]->Fail("store unavailable");
    Frames(2);
    EXPECT_TRUE(review.Launches.empty());
    EXPECT_FALSE(manager.ReviewInfo().IsValid());
    // The two counts are added, so zero means the refusal was logged neither as an error nor as a
    // warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(IARManagerTest, AnOlderRequestEndingDoesNotClearANewerFlow) {
    auto& manager = MakeManager();
    IARManager::ShowReview();
    IARManager::ShowReview();
    review.FlowRequests[0]->Complete(ReviewFlow{1});
    // Both requests are granted before the same frame, so both flows are launched and the manager
    // keeps the second.
    review.FlowRequests[1]->Complete(ReviewFlow{2});
    Frames(1);
    ASSERT_EQ(review.Launches.size(), 2u);
    review.Launches[0]->Complete();
    Frames(1);
    // The launch of flow 1 has ended while flow 2 is still open. Clearing without a look at which
    // flow ended would lose the 2.
    EXPECT_EQ(manager.ReviewInfo().Id, 2u);
    review.Launches[1]->Complete();
    Frames(1);
    EXPECT_FALSE(manager.ReviewInfo().IsValid());
}

TEST_F(IARManagerTest, WithoutAnInstanceShowReviewRaisesTheSingletonError) {
    try {
        IARManager::ShowReview();
        // Reached only when nothing was thrown. It ends the test there, and the catch below is
        // free to check the message as well as the type.
        FAIL() << "expected InstanceNotFound";
    } catch (const Rampart::Core::Singletons::InstanceNotFound& error) {
        EXPECT_STREQ(error.what(), "[Rampart::App::Review::IARManager] Instance not found!");
    }
    EXPECT_TRUE(review.FlowRequests.empty());
}

} // namespace
