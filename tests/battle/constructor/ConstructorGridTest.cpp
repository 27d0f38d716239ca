// Placing and merging blocks on the build area.

#include "battle/constructor/ConstructorGrid.h"

#include "engine/log/Contract.h"
#include "engine/physics/Collider.h"
#include "tests/battle/constructor/ConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Build::ConstructorBlock;
using Build::ConstructorTile;
using Build::TileStatus;
using Engine::Vector2Int;

// Gives the grid tests three ways to see what a call did: a log of events, the cells a block
// holds, and a picture of the whole grid. A test calls MakeGrid first, then MakeBlock, then places
// or merges through grid. Follow goes right before the step under test, because events raised
// earlier would otherwise stand in the log too.
class ConstructorGridTest : public ConstructorFixture {
protected:
    // Every event of the block, as "name.Event".
    void Follow(ConstructorBlock& block) {
        // Captured by value, so each handler keeps its own copy of the name after Follow returns.
        const std::string name = block.GetSceneObject().Name();
        block.StateInGridChanged.Subscribe([this, name] { heard.push_back(name + ".StateInGridChanged"); });
        block.Destroing.Subscribe([this, name] { heard.push_back(name + ".Destroing"); });
        block.LevelChanged.Subscribe([this, name] { heard.push_back(name + ".LevelChanged"); });
    }

    // Keeps the order of OccupiedTiles, so comparing the result checks the order of the tiles as
    // well as the set.
    std::vector<Vector2Int> CellsOf(const ConstructorBlock& block) const {
        std::vector<Vector2Int> cells;
        for (const Engine::Ref<ConstructorTile>& tile : block.OccupiedTiles()) {
            cells.push_back(tile->XY());
        }
        return cells;
    }

    // The name of what stands on each tile, row by row from the bottom, "." for nothing.
    std::vector<std::string> Picture() const {
        // Row 0 is the bottom of the grid and comes first, so an expected picture reads upside
        // down: a block on the ground shows in the first string.
        std::vector<std::string> rows;
        for (int y = 0; y < grid->Height(); ++y) {
            std::string row;
            for (int x = 0; x < grid->Width(); ++x) {
                const ConstructorBlock* block = Tile(x, y).Content();
                // Only the first letter of the name is kept, so blocks that share a picture need
                // different initials, as Target and Original have.
                row += block != nullptr ? block->GetSceneObject().Name().substr(0, 1) : ".";
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Filled by all followed blocks in the order the events are raised, so one comparison checks
    // both which events came and their order across blocks.
    std::vector<std::string> heard;
};

using Rows = std::vector<std::string>;
using Cells = std::vector<Vector2Int>;

TEST_F(ConstructorGridTest, APlacedBlockTakesItsRectangleRootFirstAndMovesOntoTheRoot) {
    MakeGrid(4, 3);
    ConstructorBlock& wall = MakeBlock("Wall", {.Size = {2, 2}});
    Follow(wall);
    ASSERT_TRUE(grid->TryPlace(wall, 1, 0));
    // The root is the corner with the lowest x and y. From it the cells run along x first, then
    // up: (1,0), (2,0), then (1,1), (2,1).
    EXPECT_EQ(CellsOf(wall), (Cells{{1, 0}, {2, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(wall.RootTile(), &Tile(1, 0));
    EXPECT_EQ(wall.Pos(), (Vector2Int{1, 0}));
    EXPECT_EQ(Picture(), (Rows{".WW.", ".WW.", "...."}));
    // The block takes the position of its root tile, not the middle of its rectangle.
    EXPECT_EQ(wall.GetTransform().Position(), Tile(1, 0).GetTransform().Position());
    // One event for the whole placement, not one for each of the four tiles.
    EXPECT_EQ(heard, (std::vector<std::string>{"Wall.StateInGridChanged"}));
}

// Its own old tile counts as free, and the old tiles are let go before the new ones
// are taken.
TEST_F(ConstructorGridTest, AWideBlockMovesOneColumnOverItsOwnTile) {
    MakeGrid(4, 1);
    ConstructorBlock& wide = MakeBlock("Wide", {.Size = {2, 1}});
    ASSERT_TRUE(grid->TryPlace(wide, 0, 0));
    // Set by hand so there is something to clear. (0, 0) is the tile the block leaves, while (1,
    // 0) belongs to both the old and the new rectangle.
    Tile(0, 0).SetCurrentHighlight(Build::PlacementMode::Blocked);
    ASSERT_TRUE(grid->TryPlace(wide, 1, 0));
    // If the old tiles were freed after the new ones were taken, the shared tile (1, 0) would end
    // up empty and the row would read "..W.".
    EXPECT_EQ(Picture(), (Rows{".WW."}));
    EXPECT_EQ(CellsOf(wide), (Cells{{1, 0}, {2, 0}}));
    EXPECT_EQ(Tile(0, 0).CurrentHighlight(), Build::PlacementMode::None)
        << "the old tiles lose their highlight";
}

TEST_F(ConstructorGridTest, CanPlaceWithIgnoreSelfBlockCountsTheBlocksOwnTilesAsTaken) {
    MakeGrid(4, 1);
    ConstructorBlock& wide = MakeBlock("Wide", {.Size = {2, 1}});
    ASSERT_TRUE(grid->TryPlace(wide, 0, 0));
    // The new place needs (1, 0) and (2, 0), and the block itself holds (1, 0). The last argument
    // alone decides whether that tile counts as free.
    EXPECT_TRUE(grid->CanPlace(&wide, wide.Size(), 1, 0, false));
    EXPECT_FALSE(grid->CanPlace(&wide, wide.Size(), 1, 0, true));
    // (2, 0) and (3, 0) do not touch the block's own tiles, so the strict form accepts them too.
    EXPECT_TRUE(grid->CanPlace(&wide, wide.Size(), 2, 0, true));
    EXPECT_FALSE(grid->CanPlace(nullptr, wide.Size(), 1, 0, false)) << "a block not made yet owns no tile";
}

// One refused move: where the wall tries to go, and one cell that gets a status other than open.
struct RefusalCase {
    const char* Name;
    Vector2Int Root;
    // Must stay clear of (0, 0) to (1, 1) and of (3, 2), or the placements that set up the test
    // would fail. In the rows about another block or the grid's edge it also lies outside the
    // tried rectangle, so each row has a single reason to be refused.
    Vector2Int HiddenCell;
    TileStatus HiddenStatus;
};

class PlaceRefusalTest : public ConstructorGridTest, public ::testing::WithParamInterface<RefusalCase> {};

// A 2 × 2 block on a 4 × 3 grid with a rock on (3, 2) and one closed cell. The block
// starts on (0, 0) and is refused the new place: nothing moves, nothing is raised.
TEST_P(PlaceRefusalTest, ARectangleThatIsNotAllOpenAndFreeIsRefused) {
    const RefusalCase& c = GetParam();
    MakeGrid(4, 3);
    Tile(c.HiddenCell.x, c.HiddenCell.y).SetStatus(c.HiddenStatus);
    ConstructorBlock& rock = MakeBlock("Rock");
    // The rock stands in every case, but only the rectangle from (2, 1) reaches (3, 2) and meets
    // it.
    ASSERT_TRUE(grid->TryPlace(rock, 3, 2));
    ConstructorBlock& wall = MakeBlock("Wall", {.Size = {2, 2}});
    ASSERT_TRUE(grid->TryPlace(wall, 0, 0));
    // Subscribed after the first placement, so the log can hold only what the refused move raises.
    Follow(wall);
    const Rows before = Picture();

    // With false the wall's own tiles count as free, so overlapping itself is never the reason:
    // from (-1, 0) it would still cover its own (0, 0) and (0, 1), and fails only for the column
    // outside.
    EXPECT_FALSE(grid->CanPlace(&wall, wall.Size(), c.Root.x, c.Root.y, false));
    EXPECT_FALSE(grid->TryPlace(wall, c.Root.x, c.Root.y));
    EXPECT_EQ(Picture(), before);
    // The whole rectangle has to be checked before any old tile is let go, otherwise a refused
    // block would already have lost its place.
    EXPECT_EQ(CellsOf(wall), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_TRUE(heard.empty());
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, PlaceRefusalTest,
    ::testing::Values(RefusalCase{"ReachesAHiddenTile", {2, 0}, {3, 1}, TileStatus::Hidden},
                      RefusalCase{"ReachesAPurchasableTile", {2, 0}, {2, 0}, TileStatus::CanUnlock},
                      RefusalCase{"ReachesATileWithoutStatus", {2, 0}, {3, 0}, TileStatus::None},
                      RefusalCase{"CoversAnotherBlock", {2, 1}, {0, 2}, TileStatus::Hidden},
                      RefusalCase{"LeavesTheGridOnTheRight", {3, 0}, {0, 2}, TileStatus::Hidden},
                      RefusalCase{"LeavesTheGridAtTheTop", {0, 2}, {3, 0}, TileStatus::Hidden},
                      RefusalCase{"StartsLeftOfTheGrid", {-1, 0}, {3, 0}, TileStatus::Hidden},
                      RefusalCase{"StartsBelowTheGrid", {2, -1}, {0, 2}, TileStatus::Hidden}),
    [](const ::testing::TestParamInfo<RefusalCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(ConstructorGridTest, NoTileIsNoPlaceAndNoMerge) {
    MakeGrid(2, 1);
    ConstructorBlock& gun = MakeBlock("Gun");
    EXPECT_FALSE(grid->TryPlace(gun, nullptr));
    EXPECT_FALSE(grid->TryMerge(gun, nullptr));
    // The tile form places by the tile's own coordinates, so the block's position becomes (1, 0).
    EXPECT_TRUE(grid->TryPlace(gun, &Tile(1, 0)));
    EXPECT_EQ(gun.Pos(), (Vector2Int{1, 0}));
}

// Such a block would cover no tile: reported placed, it would stand nowhere.
TEST_F(ConstructorGridTest, ABlockOfNoTilesIsRefused) {
    MakeGrid(2, 1);
    // A width of 0 gives a rectangle without cells, so a check that looks only for a closed or
    // taken cell would find nothing to refuse.
    ConstructorBlock& flat = MakeBlock("Flat", {.Size = {0, 1}});
    Follow(flat);
    // Has to be in place before TryPlace, so that the refusal comes back as a result the lines
    // below can check.
    Engine::ContractAbortSuspension suspension;
    EXPECT_FALSE(grid->TryPlace(flat, 0, 0));
    EXPECT_FALSE(flat.IsInGrid());
    EXPECT_TRUE(heard.empty());
}

// One pair of single-tile blocks. The target's kind is no field: it is a gun in every row, so
// OriginalType alone decides whether the kinds match.
struct MergeCase {
    const char* Name;
    int TargetLevel;
    int OriginalLevel;
    BlockType OriginalType;
    bool AllowMerge;
    // What CanMerge answers from kind and levels alone. It differs from Merges only when the
    // grid's settings forbid merging.
    bool CanMerge;
    bool Merges;
};

class MergeTest : public ConstructorGridTest, public ::testing::WithParamInterface<MergeCase> {};

// A gun with a top level of 3 stands on (1, 0); the dropped block stands on (0, 0).
TEST_P(MergeTest, MergesEqualBlocksBelowTheirTopLevelOnly) {
    const MergeCase& c = GetParam();
    MakeGrid(2, 1, c.AllowMerge);
    // The top level bounds the result: two guns of level 2 may still become 3, while a target
    // already on 3 refuses.
    ConstructorBlock& target = MakeBlock("Target", {.Level = c.TargetLevel, .MaxLevel = 3});
    ConstructorBlock& original = MakeBlock("Original", {.Type = c.OriginalType, .Level = c.OriginalLevel});
    ASSERT_TRUE(grid->TryPlace(target, 1, 0));
    ASSERT_TRUE(grid->TryPlace(original, 0, 0));
    Follow(target);
    Follow(original);

    // Asked before TryMerge, because a merge that succeeds raises the target and takes the
    // original off the grid, which would change the answer.
    EXPECT_EQ(grid->CanMerge(original, 1, 0), c.CanMerge);
    EXPECT_EQ(grid->TryMerge(original, 1, 0), c.Merges);
    if (c.Merges) {
        EXPECT_EQ(target.Level(), c.TargetLevel + 1);
        EXPECT_TRUE(original.IsMerged);
        EXPECT_FALSE(original.IsInGrid());
        EXPECT_EQ(Picture(), (Rows{".T"}));
        // The order counts: the target rises first, then the original leaves its tile, and only
        // then is it destroyed.
        EXPECT_EQ(heard, (std::vector<std::string>{"Target.LevelChanged", "Original.StateInGridChanged",
                                                   "Original.Destroing"}));
    } else {
        EXPECT_EQ(target.Level(), c.TargetLevel);
        EXPECT_FALSE(original.IsMerged);
        EXPECT_EQ(Picture(), (Rows{"OT"}));
        EXPECT_TRUE(heard.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, MergeTest,
    ::testing::Values(MergeCase{"TwoLevelTwoGuns", 2, 2, BlockType::Gun, true, true, true},
                      MergeCase{"TwoLevelOneGuns", 1, 1, BlockType::Gun, true, true, true},
                      MergeCase{"AtTheTopLevel", 3, 3, BlockType::Gun, true, false, false},
                      MergeCase{"UnequalLevels", 2, 1, BlockType::Gun, true, false, false},
                      MergeCase{"AnotherKind", 2, 2, BlockType::Missle, true, false, false},
                      // The grid's settings forbid it even where CanMerge holds.
                      MergeCase{"NotAllowed", 2, 2, BlockType::Gun, false, true, false}),
    [](const ::testing::TestParamInfo<MergeCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(ConstructorGridTest, ABlockNeverMergesWithItself) {
    MakeGrid(2, 1);
    ConstructorBlock& gun = MakeBlock("Gun", {.Level = 1});
    ASSERT_TRUE(grid->TryPlace(gun, 0, 0));
    // Kind and level are equal here by nature, so only a check for the same block refuses this.
    // Without it the gun would rise a level and then remove itself.
    EXPECT_FALSE(grid->CanMerge(gun, 0, 0));
    EXPECT_FALSE(grid->TryMerge(gun, 0, 0));
    EXPECT_TRUE(gun.IsInGrid());
    EXPECT_EQ(gun.Level(), 1);
}

TEST_F(ConstructorGridTest, MergingOntoAnEmptyTileOrOutsideTheGridIsRefused) {
    MakeGrid(2, 1);
    ConstructorBlock& gun = MakeBlock("Gun");
    // (1, 0) is inside the grid but empty; (2, 0) on the next line is the first column past a
    // width of 2.
    EXPECT_FALSE(grid->TryMerge(gun, 1, 0));
    EXPECT_FALSE(grid->TryMerge(gun, 2, 0));
    // The arguments are block, kind, level, x and y, so this asks for level 1 at (-1, 0).
    EXPECT_FALSE(grid->CanMerge(&gun, BlockType::Gun, 1, -1, 0));
    EXPECT_FALSE(gun.IsMerged);
}

// Levels compare and rise on the base level: a level buff's bonus counts for neither,
// so it is never kept for good.
TEST_F(ConstructorGridTest, MergeLevelsCompareAndRaiseTheBaseLevel) {
    MakeGrid(2, 1);
    auto level = std::make_shared<Rampart::Meta::Upgrades::IntUpgradeableParameter>(1);
    // Adds one level on top of the base of 1, so Level() reads 2 while LevelBase() stays 1.
    level->AdditionalBaseAmount = 1.0f;
    ConstructorBlock& target = MakeBlock("Target", {.Level = 1, .MaxLevel = 4});
    // The test and the block share this parameter, which is how the Reset further down reaches the
    // block.
    target.Init(target.ConstructorSettings(), level);
    // Neither this block nor Original is placed first: a block that stands on no tile can be
    // merged as well.
    ConstructorBlock& buffedLevel = MakeBlock("BuffedLevel", {.Level = 2});
    ConstructorBlock& original = MakeBlock("Original", {.Level = 1});
    ASSERT_TRUE(grid->TryPlace(target, 1, 0));
    ASSERT_EQ(target.Level(), 2);
    // Level 2 equals the target's shown level but not its base of 1, so the pair is unequal.
    EXPECT_FALSE(grid->CanMerge(&buffedLevel, BlockType::Gun, 2, 1, 0)) << "the buffed level does not count";
    EXPECT_FALSE(grid->TryMerge(buffedLevel, 1, 0));
    EXPECT_TRUE(grid->CanMerge(&original, BlockType::Gun, 1, 1, 0));
    // The base goes from 1 to 2, and the bonus makes 3. Raising from the shown level would give a
    // base of 3, and a level of 3 would remain after the reset.
    ASSERT_TRUE(grid->TryMerge(original, 1, 0));
    EXPECT_EQ(target.LevelBase(), 2);
    EXPECT_EQ(target.Level(), 3) << "the bonus stays a bonus";
    level->Reset();
    EXPECT_EQ(target.Level(), 2) << "and goes with its buff";
}

TEST_F(ConstructorGridTest, ClustersSkipCellsOutsideTheGrid) {
    MakeGrid(3, 2);
    // Asks for columns 1 to 3 and rows 1 to 2 of a 3 × 2 grid, where only (1, 1) and (2, 1) exist.
    // A result shorter than width times height therefore means that part of the rectangle lies
    // outside.
    const std::vector<ConstructorTile*> cluster = grid->GetTileCluster(1, 1, {3, 2});
    EXPECT_EQ(cluster, (std::vector<ConstructorTile*>{&Tile(1, 1), &Tile(2, 1)}));
    EXPECT_EQ(grid->GetTileCluster(0, 0, {2, 2}),
              (std::vector<ConstructorTile*>{&Tile(0, 0), &Tile(1, 0), &Tile(0, 1), &Tile(1, 1)}));
}

TEST_F(ConstructorGridTest, AllTilesWithContentGivesEachBlockOnceInTileOrder) {
    MakeGrid(3, 2);
    ConstructorBlock& wall = MakeBlock("Wall", {.Size = {2, 2}});
    ConstructorBlock& gun = MakeBlock("Gun");
    // The gun is placed before the wall, so the expected order of wall, then gun can come only
    // from the tiles, not from the order of placing.
    ASSERT_TRUE(grid->TryPlace(gun, 2, 1));
    ASSERT_TRUE(grid->TryPlace(wall, 0, 0));
    std::vector<ConstructorBlock*> blocks;
    for (ConstructorBlock* block : grid->GetAllTilesWithContent()) {
        blocks.push_back(block);
    }
    EXPECT_EQ(blocks, (std::vector<ConstructorBlock*>{&wall, &gun}));
}

TEST_F(ConstructorGridTest, HideAllTilesLeavesNoTileClickable) {
    MakeGrid(3, 2);
    // Gives one tile another status beforehand, so the call is also checked on a purchasable tile.
    Tile(1, 1).SetStatus(TileStatus::CanUnlock);
    grid->HideAllTiles();
    for (const Engine::Ref<ConstructorTile>& tile : grid->Grid().GetAllTiles()) {
        EXPECT_EQ(tile->Status(), TileStatus::Hidden);
        EXPECT_FALSE(tile->GetComponent<Engine::Collider>()->IsEnabled()) << tile->Name();
    }
}

TEST_F(ConstructorGridTest, CheckTilesAroundVisitsTheEightNeighboursInRowOrderUntilOneFails) {
    MakeGrid(3, 3);
    std::vector<std::string> visited;
    // Always returns true, so the first walk is never cut short and shows all eight neighbours.
    // The centre, "Tile 1,1", is not among them.
    auto note = [&visited](ConstructorTile* tile) {
        visited.push_back(tile != nullptr ? tile->Name() : "none");
        return true;
    };
    EXPECT_TRUE(grid->CheckTilesAround(1, 1, note));
    EXPECT_EQ(visited, (std::vector<std::string>{"Tile 0,0", "Tile 1,0", "Tile 2,0", "Tile 0,1", "Tile 2,1",
                                                 "Tile 0,2", "Tile 1,2", "Tile 2,2"}));
    visited.clear();
    // The first neighbour of the corner is (-1, -1). It is handed over as null instead of being
    // skipped, so a check passed in here must cope with null and decide what the edge means.
    EXPECT_FALSE(grid->CheckTilesAround(0, 0, [&](ConstructorTile* tile) {
        note(tile);
        return tile != nullptr;
    }));
    EXPECT_EQ(visited, (std::vector<std::string>{"none"})) << "stops at the first neighbour outside";
}

} // namespace
} // namespace RampartTests
