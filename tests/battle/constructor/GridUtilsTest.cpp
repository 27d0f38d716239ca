/*
 * Checks the grid arithmetic on plain numbers, with no scene or fixture behind it. Index and
 * coordinate conversions are tested in both directions, the 2D walk is recorded through a callback
 * and compared as an ordered list, and the grid offset is computed from a settings struct. The two
 * parameterized suites take their inputs and expected results from the tables below them.
 */
#include "battle/constructor/GridUtils.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::GridUtils;
using Engine::Vector2Int;
using Rampart::Battle::Constructor::Alignment;
using Rampart::Battle::Constructor::GridSettings;

struct IndexCase {
    int Index, Width, Height;
    Vector2Int Expected;
};

class IndexToCoordTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexToCoordTest, SplitsTheWrappedIndexIntoColumnAndRow) {
    const IndexCase& c = GetParam();
    EXPECT_EQ(GridUtils::IndexToCoord(c.Index, c.Width, c.Height), c.Expected);
}

// With a height of 0 there are no cells to wrap by, yet the width still splits the index: 5 with
// width 4 gives column 5 % 4 = 1 and row 5 / 4 = 1.
INSTANTIATE_TEST_SUITE_P(Cases, IndexToCoordTest,
                         ::testing::Values(IndexCase{4, 3, 2, {1, 1}},
                                           // Wraps modulo the 6 cells before it is split.
                                           IndexCase{7, 3, 2, {1, 0}}, IndexCase{6, 3, 2, {0, 0}},
                                           // No cells: the index as it is; no columns: (index, 0).
                                           IndexCase{5, 0, 3, {5, 0}}, IndexCase{5, 4, 0, {1, 1}}));

TEST(GridUtilsTest, CoordToIndexCountsRowsOfTheWidth) {
    // Row times width plus column: 1 * 3 + 2 = 5, and below 2 * 4 + 1 = 9.
    EXPECT_EQ(GridUtils::CoordToIndex(2, 1, 3), 5);
    EXPECT_EQ(GridUtils::CoordToIndex(Vector2Int{1, 2}, 4), 9);
}

TEST(GridUtilsTest, For2DWalksRowsOuterAndColumnsInner) {
    std::vector<std::pair<int, int>> visited;
    GridUtils::For2D(2, 3, [&visited](int x, int y) { visited.emplace_back(x, y); });
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
}

struct OffsetCase {
    Alignment Kind;
    float X, Z;
};

class GridOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

// Size 5 × 3, tiles 1 × 2, gaps 0.2 × 0.4.
TEST_P(GridOffsetTest, PutsTheOriginWhereTheAlignmentSays) {
    GridSettings settings;
    settings.Alignment = GetParam().Kind;
    settings.Size = {5, 3};
    settings.TileSize = {1.0f, 2.0f};
    settings.TileGaps = {0.2f, 0.4f};
    const Engine::Vector3 offset = GridUtils::GetGridOffset(settings);
    EXPECT_FLOAT_EQ(offset.x, GetParam().X);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    EXPECT_FLOAT_EQ(offset.z, GetParam().Z);
}

// The corner values are minus half a tile. The two 2.4 values arise differently: x is half of four
// steps of 1.2, z half of two steps of 2.4. The cast 9 matches none of the named alignments and
// expects a zero offset.
INSTANTIATE_TEST_SUITE_P(Alignments, GridOffsetTest,
                         ::testing::Values(OffsetCase{Alignment::LeftBottomCorner, -0.5f, -1.0f},
                                           OffsetCase{Alignment::CenterBottomCorner, 2.4f, -1.0f},
                                           OffsetCase{Alignment::Center, 2.4f, 2.4f},
                                           OffsetCase{static_cast<Alignment>(9), 0.0f, 0.0f}));

} // namespace
} // namespace RampartTests
