// The file backend: what survives a save, a close and a killed process, and what
// happens to a file that is damaged when the store opens it.

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/platform/TempDirectory.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TempDirectory;

// A file that cannot be opened gives an empty string, just like an empty file, so callers that
// care must check for that.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes have been handed over
// before a store opens the file.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Deterministic noise, so a failure reproduces with the same file.
std::string Garbage(size_t size, uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps modulo 2^32, which keeps the sequence the same on each run.
        // The top byte is used because the low bits of such a generator repeat quickly. Seed 1
        // becomes 1015568748, whose top byte is 60.
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// Builds a database the way another program might have, straight through SQLite.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied before SQLite's buffer is freed, and the database is closed before the
    // result is asserted, so a failing statement does not leave the file open.
    std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// "prefs.sqlite.damaged-YYYYMMDD-HHMMSS", perhaps with "-N" when that name was taken.
bool IsMovedAsideName(std::string_view name) {
    // Takes exactly count digits off the front of name, or leaves name alone and fails. The name
    // is this function's own view, so shortening it does not affect the caller.
    auto digits = [&name](size_t count) {
        if (name.size() < count) {
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            if (name[i] < '0' || name[i] > '9') {
                return false;
            }
        }
        name.remove_prefix(count);
        return true;
    };
    auto literal = [&name](std::string_view text) {
        if (!name.starts_with(text)) {
            return false;
        }
        name.remove_prefix(text.size());
        return true;
    };
    // The steps run left to right, each on what the one before left over. In
    // "prefs.sqlite.damaged-12345678-123456-2" they use up everything but "-2". The digits are
    // merely counted, not checked as a real date and time.
    if (!literal("prefs.sqlite.damaged-") || !digits(8) || !literal("-") || !digits(6)) {
        return false;
    }
    if (name.empty()) {
        return true;
    }
    // The emptiness check is needed because digits(0) succeeds, so a name ending in a bare "-"
    // would otherwise pass.
    return literal("-") && !name.empty() && digits(name.size());
}

// Both texts must appear in the same error entry; two errors naming one each do not count.
bool OneErrorMentions(const LogCapture& log, const std::string& first, const std::string& second) {
    for (const LogCapture::Entry& entry : log.Entries()) {
        if (entry.Level == LogLevel::Error && entry.Message.find(first) != std::string::npos &&
            entry.Message.find(second) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class PrefsFileTest : public ::testing::Test {
protected:
    fs::path File() const { return _temp.Path() / PrefsStore::FileName; }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The test goes
    // on after a failure, so callers must check for null themselves.
    std::unique_ptr<PrefsStore> Open() {
        auto store = PrefsStore::TryOpen(File());
        EXPECT_NE(store, nullptr);
        return store;
    }

    // Outlives the stores held as locals in the test bodies, so they are closed before the
    // directory is removed.
    TempDirectory _temp;
};

TEST_F(PrefsFileTest, ReopeningSeesWhatWasSavedAndNothingAfter) {
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("Level", 4);
        store->SetString("Name", "Ada");
        EXPECT_TRUE(store->HasUnsavedChanges());
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
        // WAL mode keeps its log beside the database while the connection is open.
        EXPECT_TRUE(fs::exists(File().string() + "-wal"));

        // One overwrite, one new key and one deletion, none of them saved; reopening must show
        // that all three were dropped.
        store->SetInt("Level", 5);
        store->SetInt("Unsaved", 1);
        store->DeleteKey("Name");
        LogCapture log;
        // Closing with changes pending warns and discards them; it does not save them.
        store.reset();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "unsaved changes"));
    }
    auto reopened = Open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("Level"), 4);
    EXPECT_EQ(reopened->GetString("Name"), "Ada");
    EXPECT_FALSE(reopened->HasKey("Unsaved"));
    EXPECT_TRUE(reopened->MovedAsidePath().empty());
}

// The child saves, changes more without saving and is killed mid-transaction; the
// parent must find exactly what was saved.
[[noreturn]] void SaveThenWaitToBeKilled(const fs::path& file, int readyPipe) {
    auto store = PrefsStore::TryOpen(file);
    if (store == nullptr) {
        // Leaves with _exit so that the forked copy runs none of the test program's exit handlers
        // and flushes none of its buffered output. The codes 2, 3 and 4 tell the failing steps
        // apart.
        _exit(2);
    }
    store->SetInt("Level", 7);
    store->SetFloat("Volume", 0.25f);
    store->SetString("Name", "Ada");
    if (!store->Save()) {
        _exit(3);
    }
    store->SetInt("Level", 8);
    store->SetInt("Unsaved", 1);
    store->DeleteKey("Name");
    // More than SQLite's page cache holds, so uncommitted pages reach the -wal file.
    for (int i = 0; i < 800; ++i) {
        // 800 values of 4096 bytes make 3,276,800 bytes in one open transaction. The parent later
        // looks for the first and the last of them.
        store->SetString("Filler" + std::to_string(i), std::string(4096, 'f'));
    }
    // Sent after the last write, so the parent cannot kill this process before the unsaved changes
    // have been made.
    char ready = 'R';
    if (write(readyPipe, &ready, 1) != 1) {
        _exit(4);
    }
    // pause returns after a handled signal, hence the loop. Returning from here would let the
    // child run the rest of the parent's test.
    for (;;) {
        pause();
    }
}

TEST_F(PrefsFileTest, AKilledProcessKeepsExactlyTheSavedValues) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeEnds[0]);
        SaveThenWaitToBeKilled(File(), pipeEnds[1]);
    }
    // The parent must give up its own write end before reading. Otherwise the pipe would still
    // have a writer after the child died early, and read would block instead of returning 0.
    close(pipeEnds[1]);
    char ready = 0;
    ssize_t got = read(pipeEnds[0], &ready, 1); // returns 0 if the child died early
    close(pipeEnds[0]);
    // Killing and reaping come before the check of got, so a failed check leaves no child behind.
    // A child that has already exited keeps its process id until waitpid, so the signal cannot
    // reach another process.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "child exited early with status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Level"), 7);
    EXPECT_EQ(store->GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store->GetString("Name"), "Ada");
    EXPECT_FALSE(store->HasKey("Unsaved"));
    EXPECT_FALSE(store->HasKey("Filler0"));
    EXPECT_FALSE(store->HasKey("Filler799"));
    EXPECT_TRUE(store->MovedAsidePath().empty());
    // Finding the leftovers of a killed writer is normal recovery and must not be reported as an
    // error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The on-disk form as this store writes it; a change to the format must keep
// reading this.
TEST_F(PrefsFileTest, ReadsTheStoredFormat) {
    // Kind 1 holds an integer, 2 a float and 3 a string. A float is stored as the integer value of
    // its bits: 1056964608 is 0x3F000000, which is 0.5. The extra table must not make the file
    // count as damaged.
    RunSql(File(),
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
           "WITHOUT ROWID;"
           "INSERT INTO prefs VALUES ('COMPLETED_LEVELS', 1, 12), ('Volume', 2, 1056964608), "
           "('Name', 3, 'Ada'), ('Negative', 1, -5);"
           "CREATE TABLE unrelated (x);");
    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(store->GetInt("COMPLETED_LEVELS"), 12);
    EXPECT_EQ(store->GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store->GetString("Name"), "Ada");
    EXPECT_EQ(store->GetInt("Negative"), -5);
}

TEST_F(PrefsFileTest, AnEmptyFileIsANewStoreNotDamage) {
    WriteBytes(File(), "");
    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    store->SetInt("Level", 1);
    EXPECT_TRUE(store->Save());
}

struct DamageCase {
    const char* Name;
    // Receives a path where no file exists yet and has to create the damaged file there.
    std::function<void(const fs::path& file)> Damage;
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.Name;
}

void FillThenCorruptPages(const fs::path& file) {
    {
        // The inner block closes the store before the file is read, because closing the last
        // connection moves the contents of the -wal file into the database itself.
        auto store = PrefsStore::TryOpen(file);
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 300; ++i) {
            store->SetString("Key" + std::to_string(i), std::string(200, 'v'));
        }
        ASSERT_TRUE(store->Save());
    }
    std::string bytes = ReadBytes(file);
    // 300 values of 200 bytes make 60,000 bytes, well over the 12,288 required here. The overwrite
    // below covers offsets 4096 to 12,287, so it stays inside the file.
    ASSERT_GT(bytes.size(), 3u * 4096u) << "expected several pages";
    // Page 1 (the header and schema) stays intact; the table's pages after it do not.
    bytes.replace(4096, 2 * 4096, Garbage(2 * 4096, 7));
    WriteBytes(file, bytes);
}

class PrefsDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    fs::path File() const { return _temp.Path() / PrefsStore::FileName; }
    TempDirectory _temp;
};

TEST_P(PrefsDamageTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().Damage(File());
    // An ASSERT that fails inside a damage helper leaves just that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) {
        return;
    }
    // Read before the store opens the file, so the later comparisons are against the bytes as they
    // were found.
    const std::string original = ReadBytes(File());
    // An empty file would count as a new store rather than damage, and a missing one also reads as
    // empty.
    ASSERT_FALSE(original.empty());

    LogCapture log;
    auto store = PrefsStore::TryOpen(File());
    ASSERT_NE(store, nullptr);

    // A copy of the path, still needed after the store is closed.
    const fs::path moved = store->MovedAsidePath();
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(IsMovedAsideName(moved.filename().string())) << moved;
    EXPECT_EQ(moved.parent_path(), File().parent_path());
    EXPECT_EQ(ReadBytes(moved), original) << "the damaged file must be kept as found";
    EXPECT_TRUE(OneErrorMentions(log, File().string(), moved.string()));

    // Key0 was written by the CorruptPages case and Level by TableMissingAColumn; nothing is
    // carried over from a damaged file.
    EXPECT_FALSE(store->HasKey("Key0"));
    EXPECT_FALSE(store->HasKey("Level"));
    store->SetInt("Level", 2);
    ASSERT_TRUE(store->Save());
    store.reset();

    // Drops the damage report, so the count below belongs to the reopening alone.
    log.Clear();
    auto reopened = PrefsStore::TryOpen(File());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("Level"), 2);
    EXPECT_TRUE(reopened->MovedAsidePath().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(ReadBytes(moved), original);
}

// Three kinds of damage: bytes that are no database, a database with ruined pages behind an intact
// first page, and healthy SQLite files whose prefs has the wrong shape. The last kind must also be
// moved aside, although SQLite itself would open it without complaint.
INSTANTIATE_TEST_SUITE_P(
    Damage, PrefsDamageTest,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const fs::path& file) {
                       WriteBytes(file, Garbage(8192, 1));
                   }},
        DamageCase{"ShortText",
                   [](const fs::path& file) {
                       WriteBytes(file, "this is not a database\n");
                   }},
        DamageCase{"CorruptPages", FillThenCorruptPages},
        DamageCase{"TableMissingAColumn",
                   [](const fs::path& file) {
                       RunSql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                                    "INSERT INTO prefs VALUES ('Level', 3)");
                   }},
        DamageCase{"TableWithOtherColumnNames",
                   [](const fs::path& file) {
                       RunSql(file, "CREATE TABLE prefs (name TEXT PRIMARY KEY, kind INTEGER, data)");
                   }},
        DamageCase{"TableWithTypedValue",
                   [](const fs::path& file) {
                       // The names are right, but a REAL column would turn stored integers into
                       // floating point; the store's own format declares value without a type.
                       RunSql(file,
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                              "value REAL NOT NULL)");
                   }},
        DamageCase{"TableKeyedByAnotherColumn",
                   [](const fs::path& file) {
                       // With kind as the primary key, the table could hold no more than one row
                       // of each kind.
                       RunSql(file, "CREATE TABLE prefs (key TEXT, kind INTEGER PRIMARY KEY, value)");
                   }},
        DamageCase{"PrefsIsAView",
                   [](const fs::path& file) {
                       // The view offers the right column names but, unlike a table, cannot simply
                       // be written to.
                       RunSql(file, "CREATE TABLE t (key TEXT, kind INTEGER, value);"
                                    "CREATE VIEW prefs AS SELECT key, kind, value FROM t");
                   }}),
    [](const ::testing::TestParamInfo<DamageCase>& testInfo) { return testInfo.param.Name; });

TEST_F(PrefsFileTest, ADamagedFileMovesWithItsWalAndShmFiles) {
    WriteBytes(File(), Garbage(4096, 3));
    const std::string wal = Garbage(1000, 4);
    // The companion files get other seeds and sizes than the database, so a mix-up between them
    // would show in the comparison.
    WriteBytes(File().string() + "-wal", wal);
    WriteBytes(File().string() + "-shm", Garbage(500, 5));

    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    const std::string moved = store->MovedAsidePath().string();
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(ReadBytes(moved + "-wal"), wal) << "the -wal may hold the last saves; it must move untouched";
    // The -shm is only an index SQLite rebuilds from the -wal; it moves, rewritten or not.
    EXPECT_TRUE(fs::exists(moved + "-shm"));
    store->SetInt("Level", 1);
    EXPECT_TRUE(store->Save());
}

TEST_F(PrefsFileTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    LogCapture log;
    std::vector<fs::path> moved;
    for (uint32_t round = 0; round < 3; ++round) {
        // Replaces the fresh database left by the round before. The rounds may well fall within
        // the same second, where the time in the name is not enough to tell the copies apart.
        WriteBytes(File(), Garbage(4096, round + 10));
        auto store = Open();
        ASSERT_NE(store, nullptr);
        moved.push_back(store->MovedAsidePath());
    }
    for (uint32_t round = 0; round < 3; ++round) {
        // Builds the same noise again from the seed of that round, so an earlier copy that was
        // overwritten would not match.
        EXPECT_EQ(ReadBytes(moved[round]), Garbage(4096, round + 10)) << moved[round];
    }
}

TEST_F(PrefsFileTest, AFileThatCannotBeOpenedIsReportedAndLeftAlone) {
    const fs::path missingDirectory = _temp.Path() / "missing";
    LogCapture log;
    auto store = PrefsStore::TryOpen(missingDirectory / PrefsStore::FileName);
    EXPECT_EQ(store, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (missingDirectory / PrefsStore::FileName).string()));
    // A missing parent directory is not created by the store; opening just fails.
    EXPECT_FALSE(fs::exists(missingDirectory));
}

// A second writer (another copy of the game) is refused at once; its Save must say
// that its changes did not make it rather than report success.
TEST_F(PrefsFileTest, SaveReportsChangesThatCouldNotBeStored) {
    auto first = Open();
    auto second = Open();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->SetInt("Level", 1); // holds the write lock until it saves

    LogCapture log;
    // The lock is held by first, so this change fails at the call and is logged there; the Save
    // that follows reports it as well.
    second->SetInt("Level", 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetInt(\"Level\")"));
    EXPECT_FALSE(second->Save());

    ASSERT_TRUE(first->Save());
    second->SetInt("Other", 3);
    EXPECT_TRUE(second->Save()) << "a failure is reported once, by the save that follows it";
    // The value is the one first committed: the refused 2 was not kept in memory to be written
    // later.
    EXPECT_EQ(second->GetInt("Level"), 1);
    EXPECT_EQ(second->GetInt("Other"), 3);
}

// The end of a run reports what did not reach the file, however many saves ago it
// failed; a later write of the key takes it off once that write is committed.
TEST_F(PrefsFileTest, ValuesNotSavedAreRememberedUntilALaterWriteOfThemIsCommitted) {
    auto holder = Open();
    auto store = Open();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(store, nullptr);
    holder->SetInt("Held", 1); // another writer holds the lock until it saves
    store->SetInt("Level", 2);
    store->SetString("Name", "Ada");
    // Both changes were refused while holder had the lock, so this Save has nothing of theirs to
    // commit and must say so.
    EXPECT_FALSE(store->Save());
    ASSERT_TRUE(holder->Save());
    store->SetInt("Other", 3);
    ASSERT_TRUE(store->Save());

    EXPECT_TRUE(store->HasValuesNotSaved()) << "a later successful save does not make up for them";
    // The reason is the text SQLite gives when another connection holds the lock.
    EXPECT_EQ(store->WhyNotSaved("Level"), "database is locked");
    EXPECT_EQ(store->WhyNotSaved("Other"), "");
    EXPECT_EQ(store->DescribeValuesNotSaved(),
              "2 values were not stored ('Level', 'Name'): database is locked");

    store->SetInt("Level", 4);
    // Writing the key again is not enough; its entry stays until the commit, since that write
    // could still be lost.
    EXPECT_EQ(store->WhyNotSaved("Level"), "database is locked") << "not on the file before the commit";
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->WhyNotSaved("Level"), "");
    EXPECT_EQ(store->DescribeValuesNotSaved(), "1 value was not stored ('Name'): database is locked");

    // A committed wipe is what the file should hold for every earlier key.
    store->DeleteAll();
    ASSERT_TRUE(store->Save());
    // Name was not written again after its failure; the committed wipe alone clears its entry.
    EXPECT_FALSE(store->HasValuesNotSaved());
    EXPECT_EQ(store->DescribeValuesNotSaved(), "");
}

TEST_F(PrefsFileTest, TheDescriptionNamesTheFirstFewValuesNotSaved) {
    auto holder = Open();
    auto store = Open();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(store, nullptr);
    holder->SetInt("Held", 1);
    // Written in reverse order to show that the description sorts the keys.
    for (const char* key : {"g", "f", "e", "d", "c", "b", "a"}) {
        store->SetInt(key, 1);
    }
    // The wipe is refused as well, so it becomes an entry of its own instead of clearing the
    // others. That makes 7 keys plus 1, or 8; the text names the wipe and four keys and sums up
    // the remaining 3.
    store->DeleteAll();

    EXPECT_EQ(
        store->DescribeValuesNotSaved(),
        "8 values were not stored (the deletion of every key, 'a', 'b', 'c', 'd' and 3 more): database is "
        "locked");
    ASSERT_TRUE(holder->Save());
}

} // namespace
} // namespace Engine
