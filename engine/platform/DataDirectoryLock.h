#pragma once
// `DataDirectoryLock`: one running copy of the game per data directory. Two copies on
// one directory would each keep their own progress in memory and overwrite the other's
// saves (or be refused every write), so the second one is told to stop before it opens
// anything in the directory.
//
// The lock is an advisory `flock` on "rampart.lock" beside the preferences database,
// held for the life of the object. The kernel drops it when the process ends in any
// way (a crash or SIGKILL included), so a stale lock file never keeps the game out.
// The file holds the holder's process id, for the second copy's message. Uses the
// operating system only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class DataDirectoryLock {
public:
    static constexpr std::string_view FileName = "rampart.lock";

    // Locks `directory` (which must exist; see DataDirectory::TryPrepare). Null with
    // `error` set to a sentence naming the directory when another process holds the
    // lock or the lock file cannot be made; nothing is logged here.
    static std::unique_ptr<DataDirectoryLock> TryAcquire(const std::filesystem::path& directory,
                                                         std::string& error);

    // Releases the lock; the file stays, empty of meaning once nobody holds it.
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    explicit DataDirectoryLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

} // namespace Engine
