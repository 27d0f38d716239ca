// How a run of the real executable ends: when its saves fail (a read-only database, a
// full disk), when a second copy starts on its data directory, when it is signalled,
// and after it was killed. Each test checks the exit status, the message and what the
// data directory holds afterwards.

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/game/GameProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace RampartTests {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::TempDirectory;

constexpr std::string_view Booted = "Loading screen: hidden";
constexpr std::string_view Goodbye = "Preferences saved; goodbye";
constexpr std::string_view NotSaved = "rampart: the game was not saved in full to '";
// Saved only by the save-all when the game quits, so it tells whether a run saved.
constexpr std::string_view QuitOnlyKey = "LastSessionTime";
const std::regex NamesLostKeys(R"([0-9]+ values? (was|were) not stored \('[^']+')");

// Every saved entry as key -> "<kind>:<value>", read straight from the file.
std::map<std::string, std::string> SavedEntries(const fs::path& file) {
    std::map<std::string, std::string> entries;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << file;
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    while (select != nullptr && sqlite3_step(select) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        entries[key] = std::to_string(sqlite3_column_int(select, 1)) + ":" + (value != nullptr ? value : "");
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return entries;
}

class RunEndingTest : public ::testing::Test {
protected:
    fs::path Data() const { return _temp.Path() / "data"; }
    fs::path Prefs() const { return Data() / Engine::PrefsStore::FileName; }
    const fs::path& Logs() const { return _temp.Path(); }

    // A run that must end well and leave a saved game behind.
    void PlayFrames(std::string_view name, int frames) {
        GameProcess game(Data(), {"--frames", std::to_string(frames)}, Logs(), name);
        ASSERT_EQ(game.Wait(), 0) << game.Err();
        ASSERT_NE(game.Err().find(Goodbye), std::string::npos) << game.Err();
    }

    TempDirectory _temp;
};

// A file bound read-only onto itself in a mount namespace of this test process alone
// (ctest runs each test in its own process), so no mount outlives the test. Only root
// may mount; for anyone else the file's own permissions already refuse writes.
class ReadOnlyBind {
public:
    explicit ReadOnlyBind(const fs::path& file) : _file(file) {
        if (geteuid() != 0) {
            return;
        }
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            _why = std::string("cannot bind the file: ") + std::strerror(errno);
            return;
        }
        _bound = true;
        if (mount(nullptr, file.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            _why = std::string("cannot make the bind read-only: ") + std::strerror(errno);
            umount2(file.c_str(), MNT_DETACH);
            _bound = false;
        }
    }
    ~ReadOnlyBind() {
        if (_bound) {
            umount2(_file.c_str(), MNT_DETACH);
        }
    }
    ReadOnlyBind(const ReadOnlyBind&) = delete;
    ReadOnlyBind& operator=(const ReadOnlyBind&) = delete;

    bool Bound() const { return _bound; }
    const std::string& Why() const { return _why; }

private:
    fs::path _file;
    bool _bound = false;
    std::string _why;
};

TEST_F(RunEndingTest, AReadOnlyDatabaseEndsInFailureNamingWhatWasNotSaved) {
    PlayFrames("first", 60);
    const std::map<std::string, std::string> saved = SavedEntries(Prefs());
    ASSERT_TRUE(saved.contains(std::string(QuitOnlyKey)));
    ASSERT_EQ(chmod(Prefs().c_str(), 0444), 0);
    // Root writes whatever the permissions say, so for root the file is also bound onto
    // itself read-only, in a mount namespace of this test process alone: that holds for
    // root as well, wherever the build tree lies.
    ReadOnlyBind readOnly(Prefs());
    if (geteuid() == 0 && !readOnly.Bound()) {
        GTEST_SKIP() << "a read-only database as root needs a read-only bind mount, and " << readOnly.Why();
    }

    GameProcess game(Data(), {"--frames", "60", "--console", "main.levels.index 1"}, Logs(), "read-only");

    ASSERT_EQ(game.Wait(), 1) << game.Err();
    const std::string err = game.Err();
    EXPECT_NE(err.find(std::string(NotSaved) + Prefs().string() + "': "), std::string::npos) << err;
    // Names what was lost: the first few keys, in order, then how many more.
    EXPECT_TRUE(std::regex_search(err, NamesLostKeys)) << err;
    EXPECT_NE(err.find("): attempt to write a readonly database\n"), std::string::npos) << err;
    EXPECT_NE(err.find("console: main.levels.index: the level position 1 holds for this run only: it was not "
                       "saved (attempt to write a readonly database)"),
              std::string::npos)
        << err;
    EXPECT_EQ(game.Out(), "") << "the console printed a position it did not save";
    EXPECT_EQ(err.find(Goodbye), std::string::npos) << err;
    EXPECT_EQ(SavedEntries(Prefs()), saved);
}

// A tmpfs of `size` mounted at `where` in a mount namespace of this test process alone
// (ctest runs each test in its own process), so no mount outlives the test; unmounted
// when the object goes.
class SmallTmpfs {
public:
    SmallTmpfs(const fs::path& where, std::string_view size) : _where(where) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            _why = std::string("cannot make a mount namespace: ") + std::strerror(errno);
            return;
        }
        fs::create_directories(where);
        const std::string options = "size=" + std::string(size);
        if (mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            _why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        _mounted = true;
    }
    ~SmallTmpfs() {
        if (_mounted) {
            umount2(_where.c_str(), MNT_DETACH);
        }
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return _mounted; }
    const std::string& Why() const { return _why; }

    // Takes every free block with one file, which `Free` gives back.
    void Fill() const {
        const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0) << std::strerror(errno);
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        close(file);
    }
    void Free() const { fs::remove(Filler()); }

private:
    fs::path Filler() const { return _where / "filler"; }

    fs::path _where;
    bool _mounted = false;
    std::string _why;
};

TEST_F(RunEndingTest, AFullDiskEndsInFailureAndKeepsWhatWasSavedBefore) {
    SmallTmpfs disk(Data(), "2m");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a full disk needs a small tmpfs, and " << disk.Why();
    }
    PlayFrames("first", 60);
    const std::map<std::string, std::string> saved = SavedEntries(Prefs());
    ASSERT_TRUE(saved.contains(std::string(QuitOnlyKey)));

    GameProcess game(Data(), {}, Logs(), "full");
    ASSERT_TRUE(game.WaitForLog(Booted)) << game.Err();
    disk.Fill();
    game.Signal(SIGTERM);

    ASSERT_EQ(game.Wait(), 1) << game.Err();
    const std::string err = game.Err();
    EXPECT_NE(err.find(std::string(NotSaved) + Prefs().string() + "': "), std::string::npos) << err;
    // Names what was lost: the first few keys, in order, then how many more.
    EXPECT_TRUE(std::regex_search(err, NamesLostKeys)) << err;
    EXPECT_NE(err.find("database or disk is full"), std::string::npos) << err;
    EXPECT_EQ(err.find(Goodbye), std::string::npos) << err;

    disk.Free();
    const std::map<std::string, std::string> after = SavedEntries(Prefs());
    for (const auto& [key, value] : saved) {
        EXPECT_TRUE(after.contains(key)) << key << " was saved before the disk filled up";
    }
    EXPECT_EQ(after.at(std::string(QuitOnlyKey)), saved.at(std::string(QuitOnlyKey)))
        << "the failed quit saved it after all";
}

TEST_F(RunEndingTest, ASecondCopyOnTheSameDataDirectoryStopsBeforeOpeningAnything) {
    GameProcess first(Data(), {}, Logs(), "first");
    ASSERT_TRUE(first.WaitForLog("Preferences store opened")) << first.Err();

    GameProcess second(Data(), {"--frames", "30"}, Logs(), "second");

    ASSERT_EQ(second.Wait(), 1) << second.Err();
    EXPECT_NE(second.Err().find("rampart: another copy of the game (process " + std::to_string(first.Pid()) +
                                ") is using the data directory '" + Data().string() + "'"),
              std::string::npos)
        << second.Err();
    EXPECT_EQ(second.Err().find("Preferences store opened"), std::string::npos) << second.Err();

    first.Signal(SIGTERM);
    ASSERT_EQ(first.Wait(), 0) << first.Err();
    EXPECT_NE(first.Err().find(Goodbye), std::string::npos) << first.Err();
    EXPECT_TRUE(SavedEntries(Prefs()).contains(std::string(QuitOnlyKey)));
}

struct StopSignal {
    int Number = 0;
    std::string_view Name;
};

void PrintTo(const StopSignal& signal, std::ostream* out) {
    *out << signal.Name;
}

class StopSignalTest : public RunEndingTest, public ::testing::WithParamInterface<StopSignal> {};

// SIGHUP is the terminal closing under the game; none of these may cost progress.
TEST_P(StopSignalTest, SavesAndQuits) {
    GameProcess game(Data(), {}, Logs(), GetParam().Name);
    ASSERT_TRUE(game.WaitForLog(Booted)) << game.Err();

    game.Signal(GetParam().Number);

    ASSERT_EQ(game.Wait(), 0) << game.Err();
    EXPECT_NE(game.Err().find("Stopping: received " + std::string(GetParam().Name) + "\n"), std::string::npos)
        << game.Err();
    EXPECT_NE(game.Err().find(Goodbye), std::string::npos) << game.Err();
    EXPECT_TRUE(SavedEntries(Prefs()).contains(std::string(QuitOnlyKey)));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         ::testing::Values(StopSignal{SIGHUP, "SIGHUP"}, StopSignal{SIGQUIT, "SIGQUIT"},
                                           StopSignal{SIGTERM, "SIGTERM"}, StopSignal{SIGINT, "SIGINT"}),
                         [](const ::testing::TestParamInfo<StopSignal>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

// The terminal closing takes a reader of the log with it (`rampart | tee`): the game's
// next log line then writes into a pipe nobody reads, which must not end it unsaved.
TEST_F(RunEndingTest, AHangUpWithTheLogReaderGoneStillSaves) {
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    GameProcess game(Data(), {}, Logs(), "hang-up", {.Environment = {}, .Output = pipeEnds[1]});
    close(pipeEnds[1]);
    std::string log;
    char buffer[4096];
    for (ssize_t got;
         log.find(Booted) == std::string::npos && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        log.append(buffer, static_cast<size_t>(got));
    }
    ASSERT_NE(log.find(Booted), std::string::npos) << log;
    close(pipeEnds[0]);

    game.Signal(SIGHUP);

    ASSERT_EQ(game.Wait(), 0) << "ended by SIGPIPE (141) or otherwise";
    EXPECT_TRUE(SavedEntries(Prefs()).contains(std::string(QuitOnlyKey)));
}

// The seconds of every "FTUE:TimeInGame:<seconds>" event in the analytics file, in order.
std::vector<int> TimeInGameMilestones(const fs::path& file) {
    std::ifstream in(file);
    const std::regex milestone("\"name\":\"FTUE:TimeInGame:([0-9]+)\"");
    std::vector<int> seconds;
    for (std::string line; std::getline(in, line);) {
        if (std::smatch match; std::regex_search(line, match, milestone)) {
            seconds.push_back(std::stoi(match[1]));
        }
    }
    return seconds;
}

// The milestones the play time is sent at: every 10 s up to 120 s, then every 30 s.
int MilestoneAfter(int seconds) {
    return seconds + (seconds < 120 ? 10 : 30);
}

// The milestone the saved play time waits for, as a running game has committed it;
// empty while the file cannot be read (the game may be stopped amid a commit).
std::optional<int> SavedNextMilestone(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    std::optional<int> next;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Analytics.FTUE.LastTime'", -1, &select,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(select) == SQLITE_ROW) {
        // Floats are stored as their bit pattern.
        next = static_cast<int>(std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(select, 0))));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return next;
}

TEST_F(RunEndingTest, AKilledRunSendsNoTimeInGameMilestoneTwice) {
    const fs::path journal = Data() / "analytics.jsonl";
    {
        GameProcess killed(Data(), {}, Logs(), "killed");
        ASSERT_TRUE(killed.WaitForLog("FTUE: 30 ")) << killed.Err();
        // Killed at a moment when the last milestone sent is in the saved record too:
        // the game never reaches its save at quit, so the record must have been committed
        // as the milestone went out. (Between the two lie a few microseconds in which a
        // kill repeats the one milestone; no order of the two avoids that.)
        bool recorded = false;
        for (int attempt = 0; attempt < 100 && !recorded; ++attempt) {
            ASSERT_TRUE(killed.Pause()) << killed.Err();
            const std::vector<int> sent = TimeInGameMilestones(journal);
            recorded = !sent.empty() && SavedNextMilestone(Prefs()) == MilestoneAfter(sent.back());
            if (!recorded) {
                killed.Resume();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_TRUE(recorded) << "the saved play time never caught up with the milestones sent";
        killed.Signal(SIGKILL);
        ASSERT_EQ(killed.Wait(), 128 + SIGKILL);
    }
    // Over 20 seconds of play: at least two milestones more.
    PlayFrames("after", 1300);

    const std::vector<int> seconds = TimeInGameMilestones(journal);
    ASSERT_GE(seconds.size(), 5u);
    int expected = 10;
    for (size_t index = 0; index < seconds.size(); ++index) {
        EXPECT_EQ(seconds[index], expected) << "milestone " << index;
        expected = MilestoneAfter(expected);
    }
}

} // namespace
} // namespace RampartTests
