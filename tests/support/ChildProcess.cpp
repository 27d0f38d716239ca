#include "tests/support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace RampartTests {
namespace {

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

} // namespace

KilledChild RunAndKill(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& word) {
    KilledChild result;
    int output[2];
    if (pipe(output) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return result;
    }
    result.Started = true;
    result.Said = ReadUntil(output[0], word);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(output[0]);
    result.Killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

ForkedChild ForkThenKill(const std::function<void()>& work) {
    ForkedChild result;
    int ends[2];
    if (pipe(ends) != 0) {
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        work();
        const char word = 'D';
        if (write(ends[1], &word, 1) != 1) {
            _exit(100);
        }
        for (;;) {
            pause();
        }
    }
    close(ends[1]);
    if (child == -1) {
        close(ends[0]);
        return result;
    }
    char word = 0;
    result.SaidDone = read(ends[0], &word, 1) == 1;
    close(ends[0]);
    kill(child, SIGKILL);
    waitpid(child, &result.Status, 0);
    result.Killed = WIFSIGNALED(result.Status) && WTERMSIG(result.Status) == SIGKILL;
    return result;
}

} // namespace RampartTests
