#pragma once
// The real `rampart` executable as a child process, for tests of how a run ends: it can
// be waited for until its log shows a line, signalled and reaped. Its stdout and stderr
// go to files beside each other, so a test can read them at any moment without a
// reader thread.

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace RampartTests {

// How a child is started beyond its arguments.
struct GameLaunch {
    // `--headless` goes first among the arguments unless this is off.
    bool Headless = true;
    // Changes to this process's environment: "NAME=value" sets, "NAME" alone unsets.
    std::vector<std::string> Environment;
    // Where stdout and stderr go instead of the files, when set (the write end of a pipe
    // the test reads, say).
    int Output = -1;
};

class GameProcess {
public:
    // Starts `rampart [--headless] --data-dir <dataDirectory> <arguments>` with its output
    // in "<logs>/<name>.out" and ".err".
    GameProcess(const std::filesystem::path& dataDirectory, const std::vector<std::string>& arguments,
                const std::filesystem::path& logs, std::string_view name, GameLaunch launch = {})
        : _out(logs / (std::string(name) + ".out")), _err(logs / (std::string(name) + ".err")) {
        std::vector<std::string> words = {RAMPART_EXECUTABLE};
        if (launch.Headless) {
            words.emplace_back("--headless");
        }
        words.insert(words.end(), {"--data-dir", dataDirectory.string()});
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<std::string> variables = ChildEnvironment(launch.Environment);
        // Everything the child needs is made before the fork: between fork and exec only
        // async-signal-safe calls are allowed.
        std::vector<char*> argv = Pointers(words);
        std::vector<char*> envp = Pointers(variables);
        const int out = open(_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = open(_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int toOut = launch.Output >= 0 ? launch.Output : out;
        const int toErr = launch.Output >= 0 ? launch.Output : err;
        _pid = fork();
        if (_pid == 0) {
            if (dup2(toOut, STDOUT_FILENO) < 0 || dup2(toErr, STDERR_FILENO) < 0) {
                _exit(126);
            }
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(out);
        close(err);
        EXPECT_GT(_pid, 0) << "fork failed";
    }

    ~GameProcess() {
        if (_pid > 0 && !_status) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t Pid() const { return _pid; }

    // True once stderr holds `text`; false when the game ended or the time ran out first.
    bool WaitForLog(std::string_view text, std::chrono::seconds timeout = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Err().find(text) != std::string::npos) {
                return true;
            }
            if (HasEnded()) {
                return Err().find(text) != std::string::npos;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void Signal(int signal) const { kill(_pid, signal); }

    // Stops the game where it is and returns once it has stopped (false when it ended
    // instead); `Resume` lets it go on. For looking at its files while nothing changes.
    bool Pause() {
        kill(_pid, SIGSTOP);
        int status = 0;
        if (waitpid(_pid, &status, WUNTRACED) != _pid) {
            return false;
        }
        if (WIFSTOPPED(status)) {
            return true;
        }
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    void Resume() const { kill(_pid, SIGCONT); }

    // How the game ended, as a shell tells it: the exit status, or 128 + the signal
    // that killed it. A game still running after `timeout` is killed and reads -1.
    int Wait(std::chrono::seconds timeout = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!HasEnded()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(_pid, SIGKILL);
                waitpid(_pid, nullptr, 0);
                _status = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return *_status;
    }

    std::string Out() const { return Read(_out); }
    std::string Err() const { return Read(_err); }

private:
    bool HasEnded() {
        if (_status) {
            return true;
        }
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) != _pid) {
            return false;
        }
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    // This process's environment with `changes` made.
    static std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
        auto nameOf = [](std::string_view entry) {
            return entry.substr(0, entry.find('='));
        };
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string_view entry = *variable;
            const bool changed = std::any_of(changes.begin(), changes.end(), [&](const std::string& change) {
                return nameOf(change) == nameOf(entry);
            });
            if (!changed) {
                variables.emplace_back(entry);
            }
        }
        for (const std::string& change : changes) {
            if (change.find('=') != std::string::npos) {
                variables.push_back(change);
            }
        }
        return variables;
    }

    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& text : strings) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path _out;
    std::filesystem::path _err;
    pid_t _pid = -1;
    std::optional<int> _status;
};

} // namespace RampartTests
