/*
 * Gives each test a SaveSystem with no state from the test before and a preferences store of its
 * own. The constructor resets the facade, opens the store and installs it under PlayerPrefs, and
 * the destructor undoes this in reverse. Dump combines two views of the same data: keys and kinds
 * come from a second, read-only SQLite connection, values from PlayerPrefs. It therefore needs the
 * fixture's store to be the installed one.
 */
#pragma once
// A file-backed preferences store in a temporary folder, installed for one test, with
// a dump of every stored entry so tests can hold the exact saved layout.

#include "app/saving/LarderSavingType.h"
#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/platform/TempDirectory.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace RampartTests {

class SavingFixture : public ::testing::Test {
protected:
    SavingFixture() {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        _store = Engine::PrefsStore::TryOpen(File());
        Engine::PlayerPrefs::Install(*_store);
    }
    ~SavingFixture() override {
        _store->Save();
        // Comes before the store is freed, so PlayerPrefs does not keep pointing at a dead object.
        Engine::PlayerPrefs::Uninstall();
        _store.reset();
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    std::filesystem::path File() const { return _directory.Path() / "prefs.sqlite"; }

    // Every entry as key -> "i:3", "f:0.5" or "s:text", after committing.
    std::map<std::string, std::string> Dump() {
        // The second connection sees committed rows only, so pending values have to be written
        // first.
        Engine::PlayerPrefs::Save();
        std::map<std::string, std::string> entries;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind FROM prefs", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            // The length comes from SQLite and not from a terminator, so a key with a zero byte in
            // it stays whole.
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                            sqlite3_column_bytes(select, 0));
            const int kind = sqlite3_column_int(select, 1);
            using Engine::PlayerPrefs;
            entries[key] = kind == 1   ? "i:" + std::to_string(PlayerPrefs::GetInt(key))
                           : kind == 2 ? "f:" + Rampart::App::Saving::FormatNumber(PlayerPrefs::GetFloat(key))
                                       : "s:" + PlayerPrefs::GetString(key);
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return entries;
    }

    // Declared before the store, so it is destroyed after it and the folder outlives the open
    // file.
    Engine::Testing::TempDirectory _directory;
    std::unique_ptr<Engine::PrefsStore> _store;
};

} // namespace RampartTests
