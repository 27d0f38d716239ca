#pragma once
// A fork of the test that the test listens to until it says it has done its work, then
// kills with SIGKILL: for tests that a record is on the file the moment an action
// returns, with no save at exit to help.

#include <functional>

namespace RampartTests {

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
