#pragma once
// A child program that a test starts, listens to until it says a word on its stdout,
// then kills with SIGKILL: for tests that a record is on the file the moment an action
// returns, with no save at exit to help.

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

} // namespace RampartTests
