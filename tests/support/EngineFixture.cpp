/*
 * Holds the one journal, created on first use, for every caller.
 */
#include "tests/support/EngineFixture.h"

namespace RampartTests {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

} // namespace RampartTests
