// Painting the possible tiles of a placement search and the footprint of a dragged block.

#include "battle/constructor/GridHighlightingController.h"

#include "battle/constructor/PossibleTileResult.h"
#include "core/effects/ScalePulse.h"
#include "engine/log/Contract.h"
#include "tests/battle/constructor/ConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Build::ConstructorBlock;
using Build::ConstructorTile;
using Build::PlacementMode;

// One letter per mode: . None, P PossiblePlace, B Blocked, M PossibleMerge.
char Letter(PlacementMode mode) {
    switch (mode) {
    case PlacementMode::None:
        return '.';
    case PlacementMode::PossiblePlace:
        return 'P';
    case PlacementMode::Blocked:
        return 'B';
    case PlacementMode::PossibleMerge:
        return 'M';
    }
    return '?';
}

class GridHighlightingControllerTest : public ConstructorFixture {
protected:
    // A 5 × 2 grid; a 1 × 1 gun with a pulse on (3, 0).
    GridHighlightingControllerTest() {
        MakeGrid(5, 2);
        controller =
            &Engine::SceneObject::Create("Highlights").AddComponent<Build::GridHighlightingController>();
        controller->Init(*grid);
        gun = &MakeBlock("Gun");
        pulse = &Engine::SceneObject::Create("Look", &gun->GetSceneObject())
                     .AddComponent<Rampart::Core::Effects::ScalePulse>();
        gun->_scalePulse = Engine::Ref<Rampart::Core::Effects::ScalePulse>(pulse);
        gun->InCorrectPos = true;
        grid->TryPlace(*gun, 3, 0);
    }

    // The highlight of every tile, row by row from the bottom.
    std::vector<std::string> Highlights() const {
        std::vector<std::string> rows;
        for (int y = 0; y < grid->Height(); ++y) {
            std::string row;
            for (int x = 0; x < grid->Width(); ++x) {
                row += Letter(Tile(x, y).CurrentHighlight());
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Places for a 2 × 1 block on (0, 0) and (1, 1), a merge into the gun on (3, 0).
    Build::PossibleTileResult Search() {
        Build::PossibleTileResult result;
        result.TilesDict.Add(PlacementMode::PossiblePlace, Tile(0, 0));
        result.TilesDict.Add(PlacementMode::PossibleMerge, Tile(3, 0));
        result.TilesDict.Add(PlacementMode::PossiblePlace, Tile(1, 1));
        return result;
    }

    Build::GridHighlightingController* controller = nullptr;
    ConstructorBlock* gun = nullptr;
    Rampart::Core::Effects::ScalePulse* pulse = nullptr;
};

using Rows = std::vector<std::string>;

TEST_F(GridHighlightingControllerTest, TheTilesToHighlightAreTheFootprintsOfEachRootInMapOrder) {
    const Build::TilesByMode tiles = controller->GetTilesToHighlight(Search(), {2, 1});
    std::vector<std::string> seen;
    for (const Build::TilesByMode::Entry& entry : tiles) {
        for (const Engine::Ref<ConstructorTile>& tile : entry.Tiles) {
            seen.push_back(std::string(1, Letter(entry.Mode)) + " " + tile->Name());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"P Tile 0,0", "P Tile 1,0", "P Tile 1,1", "P Tile 2,1",
                                              "M Tile 3,0", "M Tile 4,0"}));
}

TEST_F(GridHighlightingControllerTest, RepeatedTilesAreKept) {
    Build::PossibleTileResult result;
    result.TilesDict.Add(PlacementMode::PossiblePlace, Tile(0, 0));
    result.TilesDict.Add(PlacementMode::PossiblePlace, Tile(1, 0));
    const Build::TilesByMode tiles = controller->GetTilesToHighlight(result, {2, 1});
    ASSERT_NE(tiles.Find(PlacementMode::PossiblePlace), nullptr);
    EXPECT_EQ(tiles.Find(PlacementMode::PossiblePlace)->size(), 4u);
}

TEST_F(GridHighlightingControllerTest, PossibleTilesArePaintedAndABlockOnThemShowsTheMode) {
    controller->HighlightPossibleTiles(Search(), {2, 1});
    EXPECT_EQ(Highlights(), (Rows{"PP.MM", ".PP.."}));
    EXPECT_TRUE(pulse->IsPlaying()) << "the merge target beckons";
}

TEST_F(GridHighlightingControllerTest, TakingTheHighlightOffClearsEveryTileAndBlockAndForgetsThem) {
    controller->HighlightPossibleTiles(Search(), {2, 1});
    controller->OffHighlightForPossibleTiles();
    EXPECT_EQ(Highlights(), (Rows{".....", "....."}));
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_TRUE(controller->TilesToHighlight().Empty());
}

// A painting replaced without being taken off would stay on its tiles for good.
TEST_F(GridHighlightingControllerTest, ANewPaintingTakesTheLastOneOffFirst) {
    controller->HighlightPossibleTiles(Search(), {2, 1});
    Build::PossibleTileResult next;
    next.TilesDict.Add(PlacementMode::PossiblePlace, Tile(0, 1));
    controller->HighlightPossibleTiles(next, {1, 1});
    EXPECT_EQ(Highlights(), (Rows{".....", "P...."}));
    EXPECT_FALSE(pulse->IsPlaying());
    controller->OffHighlightForPossibleTiles();
    EXPECT_EQ(Highlights(), (Rows{".....", "....."}));
}

struct FootprintCase {
    const char* Name;
    int X, Y;
    PlacementMode Type;
    Rows Expected;
};

class HighlightSelectedTileTest : public GridHighlightingControllerTest,
                                  public ::testing::WithParamInterface<FootprintCase> {};

// The possible tiles painted, then a dragged 2 × 2 block paints its footprint Blocked
// from (0, 0) and (2, 0), then the case's footprint. A rock that stands where it may not
// keeps its tile (4, 1) Blocked.
TEST_P(HighlightSelectedTileTest, PaintsTheFootprintAsTheTypeSays) {
    const FootprintCase& c = GetParam();
    ConstructorBlock& rock = MakeBlock("Rock");
    rock.InCorrectPos = false;
    ASSERT_TRUE(grid->TryPlace(rock, 4, 1));
    rock.UpdateView(PlacementMode::Blocked);
    controller->HighlightPossibleTiles(Search(), {2, 1});
    ConstructorBlock& dragged = MakeBlock("Dragged", {.Size = {2, 2}});
    controller->HighlightSelectedTile(&Tile(0, 0), dragged, PlacementMode::Blocked);
    controller->HighlightSelectedTile(&Tile(3, 0), dragged, PlacementMode::Blocked);
    ASSERT_EQ(Highlights(), (Rows{"BB.BB", "BBPBB"}));

    controller->HighlightSelectedTile(c.X < 0 ? nullptr : &Tile(c.X, c.Y), dragged, c.Type);
    EXPECT_EQ(Highlights(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Footprints, HighlightSelectedTileTest,
    ::testing::Values(
        // The possible-tile painting comes back; the rest is cleared.
        FootprintCase{"NoneGivesThePaintingBack", 0, 0, PlacementMode::None, {"PP.BB", ".PPBB"}},
        // The merge target's tiles come back; the rock's tile stays Blocked.
        FootprintCase{"NoneKeepsAMisplacedBlocksTile", 3, 0, PlacementMode::None, {"BB.MM", "BBP.B"}},
        FootprintCase{"PlacePaintsTheFootprint", 1, 0, PlacementMode::PossiblePlace, {"BPPBB", "BPPBB"}},
        FootprintCase{"MergeChangesNothing", 0, 0, PlacementMode::PossibleMerge, {"BB.BB", "BBPBB"}},
        FootprintCase{"NoTileChangesNothing", -1, 0, PlacementMode::None, {"BB.BB", "BBPBB"}}),
    [](const ::testing::TestParamInfo<FootprintCase>& testInfo) { return std::string(testInfo.param.Name); });

// The dragged block's own tiles are not kept for it: it is the one being moved.
TEST_F(GridHighlightingControllerTest, NoneClearsTheDraggedBlocksOwnTiles) {
    gun->InCorrectPos = false;
    controller->HighlightSelectedTile(&Tile(3, 0), *gun, PlacementMode::Blocked);
    controller->HighlightSelectedTile(&Tile(3, 0), *gun, PlacementMode::None);
    EXPECT_EQ(Tile(3, 0).CurrentHighlight(), PlacementMode::None);
}

TEST_F(GridHighlightingControllerTest, WithoutAGridNothingIsPainted) {
    auto& bare = Engine::SceneObject::Create("Bare").AddComponent<Build::GridHighlightingController>();
    Engine::ContractAbortSuspension suspension;
    bare.HighlightPossibleTiles(Search(), {1, 1});
    bare.HighlightSelectedTile(&Tile(0, 0), *gun, PlacementMode::Blocked);
    EXPECT_EQ(Highlights(), (Rows{".....", "....."}));
}

} // namespace
} // namespace RampartTests
