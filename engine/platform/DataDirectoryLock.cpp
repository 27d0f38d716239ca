/*
 * Takes a non-blocking exclusive `flock` on a file in the data directory and ties it to an object
 * that closes the descriptor when destroyed. The winner then writes its process id into the file;
 * a loser reads it back only to word its error. The id plays no part in deciding who holds the
 * lock.
 */
#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace Engine {
namespace {

// The process id the holder wrote, or 0 when the file holds none (yet).
long ReadHolder(int descriptor) {
    std::array<char, 32> text{};
    ssize_t length = pread(descriptor, text.data(), text.size() - 1, 0);
    long holder = 0;
    // Parsing stops at the newline, so "4321\n" gives 4321; text that starts with no number leaves
    // `holder` at 0.
    if (length > 0) {
        std::from_chars(text.data(), text.data() + length, holder);
    }
    return holder;
}

// For the second copy's message only: a holder that cannot write it (a full disk)
// still holds the lock.
void WriteHolder(int descriptor) {
    std::string text = fmt::format("{0}\n", static_cast<long>(getpid()));
    // Emptied first, so a failed write leaves no id rather than an earlier holder's.
    if (ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] ssize_t written = pwrite(descriptor, text.data(), text.size(), 0);
    }
}

} // namespace

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::TryAcquire(const std::filesystem::path& directory,
                                                                 std::string& error) {
    const std::filesystem::path file = directory / FileName;
    // No O_TRUNC: the file is opened before the lock is won, and emptying it here would wipe the
    // holder's id. O_CLOEXEC keeps an exec'd program from inheriting the descriptor and the lock
    // with it.
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = fmt::format("cannot lock the data directory '{0}': creating '{1}' failed: {2}",
                            directory.string(), file.string(), std::strerror(errno));
        return nullptr;
    }
    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved at once, since the read and the close below may change `errno`.
        const int number = errno;
        const long holder = number == EWOULDBLOCK ? ReadHolder(descriptor) : 0;
        close(descriptor);
        if (number != EWOULDBLOCK) {
            error = fmt::format("cannot lock the data directory '{0}' ({1}): {2}", directory.string(),
                                file.string(), std::strerror(number));
            return nullptr;
        }
        error = fmt::format(
            "another copy of the game{0} is using the data directory '{1}'; close it first, or "
            "pass --data-dir DIR to play on another one",
            holder > 0 ? fmt::format(" (process {0})", holder) : std::string(), directory.string());
        return nullptr;
    }
    WriteHolder(descriptor);
    return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(descriptor));
}

DataDirectoryLock::~DataDirectoryLock() {
    close(_descriptor);
}

} // namespace Engine
