/*
 * Checks the helpers that treat a map of lists as one collection: appending under a key, walking
 * the elements and finding the key whose list holds a given element. One fixture fills a small map
 * whose keys arrive out of numeric order and whose lists share one value, so a walk in order of
 * addition differs from a sorted one. The tests of appending, walking and lookup read that map
 * without changing it, and a last test uses an empty map.
 */
#include "battle/utils/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Utils::DictionaryExtensions;
using Corvane::Rampart::Utils::ListDictionary;

// Placement modes as the tile search keys them, added out of their numeric order.
enum class Mode { None = 0, Place = 1, Merge = 2, Replace = 3 };

class DictionaryExtensionsTest : public ::testing::Test {
protected:
    // The keys first appear as Replace, Place, Merge. The value 7 enters the Merge list before the
    // Place list, yet a lookup must answer Place, because the order of the keys decides and not
    // the moment the element was added.
    DictionaryExtensionsTest() {
        DictionaryExtensions::AddToList(tiles, Mode::Replace, 30);
        DictionaryExtensions::AddToList(tiles, Mode::Place, 10);
        DictionaryExtensions::AddToList(tiles, Mode::Replace, 31);
        DictionaryExtensions::AddToList(tiles, Mode::Merge, 7);
        DictionaryExtensions::AddToList(tiles, Mode::Place, 7);
    }

    ListDictionary<Mode, int> tiles;
};

TEST_F(DictionaryExtensionsTest, AddingStartsAListPerNewKeyAndAppendsToAKnownOne) {
    ASSERT_EQ(tiles.Size(), 3u);
    EXPECT_EQ(*tiles.Find(Mode::Replace), (std::vector<int>{30, 31}));
    EXPECT_EQ(*tiles.Find(Mode::Place), (std::vector<int>{10, 7}));
    EXPECT_EQ(*tiles.Find(Mode::Merge), (std::vector<int>{7}));
    EXPECT_EQ(tiles.Find(Mode::None), nullptr);
}

TEST_F(DictionaryExtensionsTest, EveryElementIsVisitedKeysInTheOrderTheyWereAddedElementsInListOrder) {
    std::vector<std::pair<Mode, int>> visited;

    DictionaryExtensions::ForEachListElement(tiles,
                                             [&](Mode mode, int tile) { visited.emplace_back(mode, tile); });

    EXPECT_EQ(visited, (std::vector<std::pair<Mode, int>>{{Mode::Replace, 30},
                                                          {Mode::Replace, 31},
                                                          {Mode::Place, 10},
                                                          {Mode::Place, 7},
                                                          {Mode::Merge, 7}}));
}

struct KeyCase {
    const char* Name;
    int Element;
    bool Found;
    Mode Key;
};

class DictionaryExtensionsKeyTest : public DictionaryExtensionsTest,
                                    public ::testing::WithParamInterface<KeyCase> {};

// An element in two lists answers with the key added first, not the smaller key.
TEST_P(DictionaryExtensionsKeyTest, TheKeyOfTheFirstListHoldingTheElement) {
    const KeyCase& c = GetParam();
    // Merge is the answer of none of the cases, so the check of the key passes only if the call
    // has written it.
    Mode key = Mode::Merge;

    EXPECT_EQ(DictionaryExtensions::TryGetKeyElement(tiles, c.Element, key), c.Found);
    // A miss writes the key too: it becomes None, the zero value of the enum, and does not keep
    // what the caller had in it.
    EXPECT_EQ(key, c.Key);
    EXPECT_EQ(DictionaryExtensions::ContainsElement(tiles, c.Element), c.Found);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Elements, DictionaryExtensionsKeyTest,
                         ::testing::Values(KeyCase{"InOneList", 31, true, Mode::Replace},
                                           KeyCase{"InTwoLists", 7, true, Mode::Place},
                                           KeyCase{"InNone", 99, false, Mode::None}),
                         [](const ::testing::TestParamInfo<KeyCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST(DictionaryExtensionsEmptyTest, AnEmptyMapHoldsNothing) {
    ListDictionary<Mode, int> empty;
    int visits = 0;

    DictionaryExtensions::ForEachListElement(empty, [&](Mode, int) { ++visits; });

    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(DictionaryExtensions::ContainsElement(empty, 0));
}

} // namespace
} // namespace RampartTests
