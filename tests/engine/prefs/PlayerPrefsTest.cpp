#include "engine/prefs/PlayerPrefs.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Engine {
namespace {

TEST(PlayerPrefsTest, RoutesEveryCallToTheInstalledStore) {
    auto store = PrefsStore::TryOpenInMemory();
    ASSERT_NE(store, nullptr);
    {
        ScopedPlayerPrefs installed(*store);
        ASSERT_EQ(PlayerPrefs::Installed(), store.get());
        PlayerPrefs::SetInt("COMPLETED_LEVELS", 3);
        PlayerPrefs::SetFloat("Volume", 0.75f);
        PlayerPrefs::SetString("Name", "Ada");
        PlayerPrefs::SetInt("Doomed", 1);
        PlayerPrefs::DeleteKey("Doomed");
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetInt("COMPLETED_LEVELS", 0), 3);
        EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
        EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada");
        EXPECT_FALSE(PlayerPrefs::HasKey("Doomed"));
        EXPECT_EQ(PlayerPrefs::GetInt("Doomed", -1), -1);
    }
    EXPECT_FALSE(PlayerPrefs::IsInstalled());
    EXPECT_EQ(store->GetInt("COMPLETED_LEVELS"), 3);

    ScopedPlayerPrefs again(*store);
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(store->HasKey("COMPLETED_LEVELS"));
}

TEST(PlayerPrefsTest, ADestroyedStoreUninstallsItself) {
    auto store = PrefsStore::TryOpenInMemory();
    ASSERT_NE(store, nullptr);
    PlayerPrefs::Install(*store);
    ASSERT_TRUE(PlayerPrefs::IsInstalled());
    store.reset();
    EXPECT_FALSE(PlayerPrefs::IsInstalled());
    EXPECT_EQ(PlayerPrefs::Installed(), nullptr);
}

TEST(PlayerPrefsDeathTest, InstallingOverAnotherStoreIsRefused) {
    auto first = PrefsStore::TryOpenInMemory();
    auto second = PrefsStore::TryOpenInMemory();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ScopedPlayerPrefs installed(*first);
    LogCapture log;
    EXPECT_DEBUG_DEATH(PlayerPrefs::Install(*second), "another store is installed");
    EXPECT_EQ(PlayerPrefs::Installed(), first.get());
#ifdef NDEBUG
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Install refused"));
    {
        // The refused scope must not take the installed store away when it ends.
        ScopedPlayerPrefs refused(*second);
    }
    EXPECT_EQ(PlayerPrefs::Installed(), first.get());
#endif
}

// In a debug build each call asserts; in a release build it logs an error and gives
// the default (reads), does nothing (writes) or reports failure (Save).
TEST(PlayerPrefsDeathTest, CallsWithNoStoreInstalledAreRefused) {
    ASSERT_FALSE(PlayerPrefs::IsInstalled());
    struct Call {
        const char* Name;
        std::function<bool()> GivesTheNoStoreAnswer;
    };
    const Call calls[] = {
        {"GetInt",
         [] {
             return PlayerPrefs::GetInt("Level", 7) == 7;
         }},
        {"GetFloat",
         [] {
             return PlayerPrefs::GetFloat("Volume", 0.5f) == 0.5f;
         }},
        {"GetString",
         [] {
             return PlayerPrefs::GetString("Name", "fallback") == "fallback";
         }},
        {"HasKey",
         [] {
             return !PlayerPrefs::HasKey("Level");
         }},
        {"SetInt",
         [] {
             return PlayerPrefs::SetInt("Level", 1), true;
         }},
        {"SetFloat",
         [] {
             return PlayerPrefs::SetFloat("Volume", 1.0f), true;
         }},
        {"SetString",
         [] {
             return PlayerPrefs::SetString("Name", "Ada"), true;
         }},
        {"DeleteKey",
         [] {
             return PlayerPrefs::DeleteKey("Level"), true;
         }},
        {"DeleteAll",
         [] {
             return PlayerPrefs::DeleteAll(), true;
         }},
        {"Save",
         [] {
             return !PlayerPrefs::Save();
         }},
    };
    for (const Call& call : calls) {
        LogCapture log;
        bool answer = false;
        EXPECT_DEBUG_DEATH(answer = call.GivesTheNoStoreAnswer(), "no preferences store installed")
            << call.Name;
#ifdef NDEBUG
        EXPECT_TRUE(answer) << call.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("PlayerPrefs::") + call.Name)) << call.Name;
#else
        (void)answer;
#endif
    }
}

} // namespace
} // namespace Engine
