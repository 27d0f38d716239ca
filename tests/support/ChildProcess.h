#pragma once
// A child that a test starts (a program of its own, or a fork of the test), listens to
// until it says it has done its work, then kills with SIGKILL: for tests that a record
// is on the file the moment an action returns, with no save at exit to help.

#include <functional>
#include <string>
#include <vector>

namespace RampartTests {

struct KilledChild {
    // What the child wrote before it said the word, closed its stdout or a minute passed.
    std::string Said;
    // Whether it was still running when killed, rather than ending on its own.
    bool Killed = false;
    // False when the program did not start.
    bool Started = false;
};

// Starts `program` with `arguments`, reads its stdout until `word`, kills it and waits
// for it.
KilledChild RunAndKill(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& word);

struct ForkedChild {
    // Whether the child's work returned and the child said so before it was killed.
    bool SaidDone = false;
    // Whether SIGKILL ended it, rather than an exit of its own.
    bool Killed = false;
    // Its wait status, for the message of a failed check.
    int Status = 0;
};

// Forks; the child runs `work` (which ends the child with `_exit` when its own set-up
// fails), says so to the parent and waits. The parent waits for that word or the child's
// end, kills it with SIGKILL and reaps it.
ForkedChild ForkThenKill(const std::function<void()>& work);

} // namespace RampartTests
