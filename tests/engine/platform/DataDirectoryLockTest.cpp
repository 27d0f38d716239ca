// One holder of a data directory at a time, and a lock that never outlives its holder.

#include "engine/platform/DataDirectoryLock.h"

#include "tests/engine/platform/TempDirectory.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine {
namespace {

using Testing::TempDirectory;

// The refusal has to name the process that holds the lock, which is this very process here, and
// releasing the holder object has to be enough for a new one to succeed.
TEST(DataDirectoryLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDirectory directory;
    std::string error;
    std::unique_ptr<DataDirectoryLock> first = DataDirectoryLock::TryAcquire(directory.Path(), error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(std::filesystem::exists(directory.Path() / DataDirectoryLock::FileName));

    // flock locks belong to an open file, so a second open in this process is refused too.
    EXPECT_EQ(DataDirectoryLock::TryAcquire(directory.Path(), error), nullptr);
    EXPECT_EQ(error, "another copy of the game (process " + std::to_string(getpid()) +
                         ") is using the data directory '" + directory.Path().string() +
                         "'; close it first, or pass --data-dir DIR to play on another one");

    first.reset();
    // The text of the refusal would otherwise be printed as the reason if the next attempt failed.
    error.clear();
    EXPECT_NE(DataDirectoryLock::TryAcquire(directory.Path(), error), nullptr) << error;
}

// A crashed or killed game must not keep the next one out.
TEST(DataDirectoryLockTest, AKilledHolderLeavesTheDirectoryFree) {
    TempDirectory directory;
    // The pipe tells the parent when the child has tried the lock. Without it the parent could get
    // there first and take the lock itself.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::string childError;
        auto lock = DataDirectoryLock::TryAcquire(directory.Path(), childError);
        char byte = lock != nullptr ? 'L' : 'E';
        if (write(ready[1], &byte, 1) != 1) {
            // Leaves without running destructors or the test framework's exit code, which belong
            // to the parent; a normal return would also destroy the child's copy of the
            // TempDirectory.
            _exit(2);
        }
        // Holds the lock until the parent's signal; the child must never fall through into the
        // checks below.
        for (;;) {
            pause();
        }
    }
    // With the parent's own write end closed, a child that dies early makes read return 0 and the
    // test fail, instead of leaving it blocked.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    ASSERT_EQ(byte, 'L');
    std::string error;
    EXPECT_EQ(DataDirectoryLock::TryAcquire(directory.Path(), error), nullptr);
    EXPECT_NE(error.find("(process " + std::to_string(child) + ")"), std::string::npos) << error;

    // SIGKILL cannot be caught, so no cleanup code runs in the child. The wait matters: only once
    // the child has ended are its open files, and the lock with them, surely gone.
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    error.clear();
    EXPECT_NE(DataDirectoryLock::TryAcquire(directory.Path(), error), nullptr) << error;
}

TEST(DataDirectoryLockTest, ALockFileThatCannotBeMadeIsReportedWithTheDirectory) {
    TempDirectory directory;
    // The directory is never made, so the lock file has nowhere to go. The attempt must return
    // null with the path in the message, and not create the directory.
    const std::filesystem::path missing = directory.Path() / "missing";
    std::string error;
    EXPECT_EQ(DataDirectoryLock::TryAcquire(missing, error), nullptr);
    EXPECT_NE(error.find("cannot lock the data directory '" + missing.string() + "'"), std::string::npos)
        << error;
}

} // namespace
} // namespace Engine
