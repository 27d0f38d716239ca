/*
 * Checks that a map walks its keys in the order of their first addition, that changing a value
 * does not move its key, and that clearing forgets the old order.
 */
#include "battle/utils/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Utils::InsertionOrderedMap;

std::vector<std::string> Keys(const InsertionOrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.Key);
    }
    return keys;
}

// A key keeps the place of its first addition, whatever is done to its value later.
TEST(InsertionOrderedMapTest, KeysWalkInTheOrderOfTheirFirstAddition) {
    InsertionOrderedMap<std::string, int> map;
    map.GetOrAdd("zeta") = 1;
    map.GetOrAdd("alpha") = 2;
    map.GetOrAdd("zeta") += 10;
    map.GetOrAdd("mid");

    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    // The second GetOrAdd returned the value already there: 1 + 10 = 11.
    EXPECT_EQ(*map.Find("zeta"), 11);
    EXPECT_EQ(*map.Find("mid"), 0) << "a new key starts value-initialised";
    EXPECT_FALSE(map.Contains("beta"));

    map.Clear();
    map.GetOrAdd("alpha");
    // Only the key added after Clear is left.
    EXPECT_EQ(Keys(map), std::vector<std::string>{"alpha"});
}

} // namespace
} // namespace RampartTests
