/*
 * Checks the static PlayerPrefs calls, which forward to whichever PrefsStore is installed at the
 * time. Tests install a store for a scope or directly, call through PlayerPrefs, and then inspect
 * the store or the captured log. The installed store is shared by the whole process, so a test has
 * to leave none behind: the last test begins by asserting that none is installed.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/log/Contract.h"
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
        // Exact comparison works because 0.75 has an exact binary form.
        EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
        EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada");
        EXPECT_FALSE(PlayerPrefs::HasKey("Doomed"));
        // The default of -1 differs from the deleted value 1, so the answer shows which of the two
        // was returned.
        EXPECT_EQ(PlayerPrefs::GetInt("Doomed", -1), -1);
    }
    EXPECT_FALSE(PlayerPrefs::IsInstalled());
    // Read from the store directly: the end of the scope uninstalled it but left the store and its
    // values in place.
    EXPECT_EQ(store->GetInt("COMPLETED_LEVELS"), 3);

    ScopedPlayerPrefs again(*store);
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(store->HasKey("COMPLETED_LEVELS"));
}

TEST(PlayerPrefsTest, ADestroyedStoreUninstallsItself) {
    auto store = PrefsStore::TryOpenInMemory();
    ASSERT_NE(store, nullptr);
    // Installed without a scope object, so the store's own destruction is what has to uninstall
    // it.
    PlayerPrefs::Install(*store);
    ASSERT_TRUE(PlayerPrefs::IsInstalled());
    store.reset();
    EXPECT_FALSE(PlayerPrefs::IsInstalled());
    EXPECT_EQ(PlayerPrefs::Installed(), nullptr);
}

TEST(PlayerPrefsTest, InstallingOverAnotherStoreIsRefused) {
    auto first = PrefsStore::TryOpenInMemory();
    auto second = PrefsStore::TryOpenInMemory();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Installed before the log capture starts, so the error counts below cover just the two
    // refusals.
    ScopedPlayerPrefs installed(*first);
    ContractAbortSuspension refuseOnly;
    LogCapture log;
    PlayerPrefs::Install(*second);
    EXPECT_EQ(PlayerPrefs::Installed(), first.get());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Install refused: another store is installed"));
    {
        // The refused scope must not take the installed store away when it ends.
        ScopedPlayerPrefs refused(*second);
    }
    EXPECT_EQ(PlayerPrefs::Installed(), first.get());
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the refused scope was a second refusal";
}

// Each call is refused: reads give the default, writes do nothing and Save reports failure.
TEST(PlayerPrefsTest, CallsWithNoStoreInstalledAreRefused) {
    ASSERT_FALSE(PlayerPrefs::IsInstalled());
    // GivesTheNoStoreAnswer makes one call and tells whether its result is the one due without a
    // store. Name must match the method exactly, as the expected log message is built from it.
    struct Call {
        const char* Name;
        std::function<bool()> GivesTheNoStoreAnswer;
    };
    const Call calls[] = {
        {"GetInt",
         [] {
             // The default of 7 is an unusual value, so getting it back shows that the caller's
             // default was returned and not a plain zero.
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
             // The comma operator drops whatever the write gives and yields true. For the writes,
             // the real checks are the log and IsInstalled tests in the loop below.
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
    ContractAbortSuspension refuseOnly;
    for (const Call& call : calls) {
        SCOPED_TRACE(call.Name);
        // A new capture for each call keeps the expected error count at 1 throughout the loop.
        LogCapture log;
        EXPECT_TRUE(call.GivesTheNoStoreAnswer());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("PlayerPrefs::") + call.Name +
                                                      " called with no preferences store installed"));
        EXPECT_FALSE(PlayerPrefs::IsInstalled()) << "a refused call installs nothing";
    }
}

} // namespace
} // namespace Engine
