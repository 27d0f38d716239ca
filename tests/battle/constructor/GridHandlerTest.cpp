// The generic grid through its one concrete form, the build area with the game's tile
// template.

#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/Grid.h"
#include "engine/log/Contract.h"
#include "engine/math/Quaternion.h"
#include "tests/battle/constructor/ConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Build::ConstructorTile;
using Build::TileAdjacent;
using Engine::Vector2Int;
using Engine::Vector3;
using Rampart::Battle::Constructor::Alignment;

// Positions are sums such as 2 × 1.1 + 0.5, which floats hold only roughly, so each axis is
// compared within a small tolerance.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class GridHandlerTest : public ConstructorFixture {};

TEST_F(GridHandlerTest, GenerationMakesOneNamedTilePerCellInRowOrder) {
    Build::ConstructorGrid& made = MakeGrid(3, 2);
    EXPECT_EQ(made.Width(), 3);
    EXPECT_EQ(made.Height(), 2);
    EXPECT_EQ(made.TotalTiles(), 6);
    ASSERT_EQ(made.Grid().Size(), 6);
    std::vector<std::string> names;
    // Walks the flat array, where a cell's index is y × width + x: in three columns, (1, 1) lies
    // at 1 × 3 + 1 = 4. Each tile must also know its grid and hang under the grid's object.
    for (int index = 0; index < made.Grid().Size(); ++index) {
        ConstructorTile* tile = made.Grid().GetTile(index);
        ASSERT_NE(tile, nullptr);
        names.push_back(tile->GetSceneObject().Name());
        EXPECT_EQ(tile->Grid(), &made);
        EXPECT_EQ(tile->GetSceneObject().Parent(), &made.GetSceneObject());
        EXPECT_EQ(Build::GridUtils::CoordToIndex(tile->XY(), 3), index);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Tile 0,0", "Tile 1,0", "Tile 2,0", "Tile 0,1", "Tile 1,1",
                                               "Tile 2,1"}));
}

// The handler turned and moved as the build area stands in a level: rows up, columns
// toward the world's back.
TEST_F(GridHandlerTest, TilesStandOnTheirCellsWithTheHandlersRotation) {
    // Built by hand instead of through MakeGrid, so that the object is already moved and turned
    // when Init makes the tiles.
    Engine::SceneObject& object = Engine::SceneObject::Create("Grid");
    // Local z, along which rows grow, points up in the world, and local y points along −x. Local
    // x, along which columns grow, then falls on the world's −z.
    const Engine::Quaternion upright =
        Engine::Quaternion::LookRotation({0.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f});
    object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    object.GetTransform().SetRotation(upright);
    auto& made = object.AddComponent<Build::ConstructorGrid>();
    made._tileBlueprint = Engine::Template{std::string(Build::ConstructorTileTemplateName)};
    Rampart::Battle::Constructor::GridSettings settings;
    settings.Size = {4, 3};
    made.Init(settings);

    // A tile of 1 and a gap of 0.1 give a step of 1.1, and the centre lies half a tile in: 2 × 1.1
    // + 0.5 = 2.7 and 1 × 1.1 + 0.5 = 1.6.
    ExpectNear(made.GetTileLocalPosition(2, 1), {2.7f, 0.0f, 1.6f});
    // The same cell by its flat index: with four columns, 6 is column 6 % 4 = 2 of row 6 / 4 = 1.
    ExpectNear(made.GetTileLocalPosition(6), {2.7f, 0.0f, 1.6f});
    // Column 2 lies 2.7 toward the world's back, row 1 lies 1.6 up.
    ExpectNear(made.GetTilePosition(2, 1), {1.0f, 3.6f, 0.3f});
    const ConstructorTile& tile = *made.GetTile(2, 1);
    ExpectNear(tile.GetTransform().Position(), made.GetTilePosition(2, 1));
    // No absolute value here: the tile must carry the very quaternion of its handler, not its
    // negative.
    EXPECT_NEAR(Engine::Quaternion::Dot(tile.GetTransform().Rotation(), upright), 1.0f, 1e-5f);
}

struct LocalCase {
    Alignment Kind;
    Vector2Int Cell;
    Vector3 Expected;
};

class TileLocalPositionTest : public GridHandlerTest, public ::testing::WithParamInterface<LocalCase> {};

// 5 × 3 tiles of 1 × 1, gaps 0.1.
TEST_P(TileLocalPositionTest, FollowsTheAlignment) {
    // Neither Init nor a template is needed, since a local position follows from the settings
    // alone; they are written straight into the grid and no tile is made.
    Engine::SceneObject& object = Engine::SceneObject::Create("Grid");
    auto& made = object.AddComponent<Build::ConstructorGrid>();
    made._gridSettings.Alignment = GetParam().Kind;
    made._gridSettings.Size = {5, 3};
    ExpectNear(made.GetTileLocalPosition(GetParam().Cell.x, GetParam().Cell.y), GetParam().Expected);
}

// Five columns span 5 × 1 + 4 × 0.1 = 5.4, so centring takes 2.7 off: column 0 lies at 0.5 − 2.7 =
// −2.2 and column 4 at 4.9 − 2.7 = 2.2. Three rows span 3.2, so Center also takes 1.6 off z, which
// puts row 0 at −1.1 and row 1 at 0.
INSTANTIATE_TEST_SUITE_P(
    Alignments, TileLocalPositionTest,
    ::testing::Values(LocalCase{Alignment::LeftBottomCorner, {0, 0}, {0.5f, 0.0f, 0.5f}},
                      LocalCase{Alignment::LeftBottomCorner, {2, 1}, {2.7f, 0.0f, 1.6f}},
                      // Columns centred on the origin, the bottom edge of row 0 on it.
                      LocalCase{Alignment::CenterBottomCorner, {0, 0}, {-2.2f, 0.0f, 0.5f}},
                      LocalCase{Alignment::CenterBottomCorner, {4, 2}, {2.2f, 0.0f, 2.7f}},
                      // The whole grid centred on the origin.
                      LocalCase{Alignment::Center, {2, 1}, {0.0f, 0.0f, 0.0f}},
                      LocalCase{Alignment::Center, {0, 0}, {-2.2f, 0.0f, -1.1f}}));

struct LookupCase {
    int X, Y;
    bool Found;
};

class TryGetTileTest : public GridHandlerTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(TryGetTileTest, FindsCellsInsideTheGridOnly) {
    MakeGrid(3, 2);
    // Starts at a real tile, so that a failed lookup has to clear the pointer rather than leave it
    // as it was.
    ConstructorTile* tile = &Tile(0, 0);
    EXPECT_EQ(grid->TryGetTile(GetParam().X, GetParam().Y, tile), GetParam().Found);
    if (GetParam().Found) {
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->XY(), (Vector2Int{GetParam().X, GetParam().Y}));
    } else {
        EXPECT_EQ(tile, nullptr);
    }
}

// The two opposite corners of the 3 × 2 grid, then one step past each of its four edges.
INSTANTIATE_TEST_SUITE_P(Cells, TryGetTileTest,
                         ::testing::Values(LookupCase{0, 0, true}, LookupCase{2, 1, true},
                                           LookupCase{-1, 0, false}, LookupCase{0, -1, false},
                                           LookupCase{3, 0, false}, LookupCase{0, 2, false}));

// Expected counts only where Found is true; the other cases leave it empty.
struct StepCase {
    Vector2Int Root;
    Vector2Int Offset;
    TileAdjacent Step;
    bool Found;
    Vector2Int Expected;
};

class AdjacentTileTest : public GridHandlerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AdjacentTileTest, StepsFromTheOffsetRoot) {
    MakeGrid(3, 2);
    const StepCase& c = GetParam();
    // No case expects (1, 1), so a pointer left untouched can't pass for a result, and a failed
    // step must set it to null.
    ConstructorTile* tile = &Tile(1, 1);
    EXPECT_EQ(grid->TryGetTile(Tile(c.Root.x, c.Root.y), c.Offset.x, c.Offset.y, c.Step, tile), c.Found);
    if (c.Found) {
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->XY(), c.Expected);
    } else {
        EXPECT_EQ(tile, nullptr);
    }
}

// The step is taken from root plus offset: (2, 1) with offset (−1, 0) is (1, 1), and Left of that
// is (0, 1). The last case passes a number that is none of the four steps; it finds nothing,
// although the root itself lies inside.
INSTANTIATE_TEST_SUITE_P(Steps, AdjacentTileTest,
                         ::testing::Values(StepCase{{0, 0}, {0, 0}, TileAdjacent::Bottom, false, {}},
                                           StepCase{{0, 0}, {0, 0}, TileAdjacent::Left, false, {}},
                                           StepCase{{0, 0}, {0, 0}, TileAdjacent::Right, true, {1, 0}},
                                           StepCase{{0, 0}, {0, 0}, TileAdjacent::Top, true, {0, 1}},
                                           StepCase{{0, 0}, {1, 1}, TileAdjacent::Bottom, true, {1, 0}},
                                           StepCase{{2, 1}, {-1, 0}, TileAdjacent::Left, true, {0, 1}},
                                           StepCase{{2, 0}, {0, 0}, TileAdjacent::Right, false, {}},
                                           StepCase{
                                               {0, 0}, {0, 0}, static_cast<TileAdjacent>(7), false, {}}));

TEST_F(GridHandlerTest, TryGetTileWithAnOffsetAddsItToTheCell) {
    MakeGrid(3, 2);
    ConstructorTile* tile = nullptr;
    EXPECT_TRUE(grid->TryGetTile(Vector2Int{1, 0}, Vector2Int{1, 1}, tile));
    EXPECT_EQ(tile, &Tile(2, 1));
    // (1, 0) plus (2, 0) is column 3 of a grid with columns 0 to 2. The pointer still holds the
    // tile found above, so the null below shows that it was cleared.
    EXPECT_FALSE(grid->TryGetTile(Vector2Int{1, 0}, Vector2Int{2, 0}, tile));
    EXPECT_EQ(tile, nullptr);
}

// Cells outside the grid are a caller's mistake: refused with none, never read past the
// array, also where the flat index of the cell would still lie inside it.
TEST_F(GridHandlerTest, GetTileOutsideTheGridIsRefused) {
    MakeGrid(3, 2);
    Engine::ContractAbortSuspension suspension;
    // The first two cells would have the flat indices 1 × 3 − 1 = 2 and 0 × 3 + 3 = 3, both within
    // 0 to 5. A check of the index alone would return a tile from another row, so each coordinate
    // must be checked by itself.
    const Vector2Int outside[] = {{-1, 1}, {3, 0}, {0, 2}, {0, -1}, {100, 100}};
    for (Vector2Int cell : outside) {
        EXPECT_EQ(grid->GetTile(cell.x, cell.y), nullptr) << cell.x << ", " << cell.y;
    }
    EXPECT_EQ(grid->Grid().GetTile(-1), nullptr);
    EXPECT_EQ(grid->Grid().GetTile(6), nullptr);
}

TEST_F(GridHandlerTest, StoringOutsideTheArrayIsRefusedAndLeavesTheTileAsItWas) {
    MakeGrid(3, 2);
    // A bare array of four slots with no handler. Storing a tile also writes its new cell into it,
    // which is why a refused store must leave both the slots and the tile's own coordinates alone.
    Build::Grid<ConstructorTile> other(2, 2);
    ConstructorTile& tile = Tile(2, 1);
    Engine::ContractAbortSuspension suspension;
    // Column 2 doesn't exist in two columns, though its flat index 2 would fit; 4 and −1 miss the
    // array on either side.
    other.SetTile(tile, 2, 0);
    other.SetTile(tile, 4);
    other.SetTile(tile, -1);
    EXPECT_EQ(tile.XY(), (Vector2Int{2, 1}));
    for (const Engine::Ref<ConstructorTile>& slot : other.GetAllTiles()) {
        EXPECT_FALSE(slot);
    }
    // The last valid index: 3 is column 3 % 2 = 1 of row 3 / 2 = 1, and that cell replaces the
    // tile's earlier (2, 1).
    other.SetTile(tile, 3);
    EXPECT_EQ(tile.XY(), (Vector2Int{1, 1}));
    EXPECT_EQ(other.GetTile(1, 1), &tile);
}

TEST_F(GridHandlerTest, GetTilesFiltersInArrayOrderAsTheRangeIsWalked) {
    MakeGrid(3, 2);
    int asked = 0;
    // The filter counts its calls through a reference, so the counter has to outlive the range.
    auto upperRow = grid->GetTiles([&asked](const ConstructorTile& tile) {
        ++asked;
        return tile.Y() == 1;
    });
    EXPECT_EQ(asked, 0) << "nothing is filtered before the walk";
    // The three tiles of row 0 are asked and passed over, and the fourth matches, hence the count
    // of 4 below.
    auto first = upperRow.begin();
    ASSERT_NE(first, upperRow.end());
    EXPECT_EQ(*first, &Tile(0, 1));
    EXPECT_EQ(asked, 4) << "the walk stops at the first match";
    // A second walk over the same range starts again from the first tile.
    std::vector<ConstructorTile*> all(upperRow.begin(), upperRow.end());
    EXPECT_EQ(all, (std::vector<ConstructorTile*>{&Tile(0, 1), &Tile(1, 1), &Tile(2, 1)}));
}

TEST_F(GridHandlerTest, AGenerationWithoutATemplateOrWithANegativeSizeIsRefused) {
    Build::ConstructorGrid& made = MakeGrid(2, 2);
    // Kept to show that a refused Init leaves the very same tiles in place, not new ones on the
    // same cells.
    ConstructorTile* before = made.GetTile(1, 1);
    Engine::ContractAbortSuspension suspension;
    Rampart::Battle::Constructor::GridSettings settings;
    settings.Size = {-1, 3};
    made.Init(settings);
    EXPECT_EQ(made.Width(), 2);
    // The negative size was refused with a good template; now the template is empty, so this
    // refusal comes from the other condition.
    made._tileBlueprint = {};
    made.Init({});
    EXPECT_EQ(made.Width(), 2);
    EXPECT_EQ(made.GetTile(1, 1), before);
}

// A template whose root carries no tile is a broken asset: the generation stops with an
// error and the grid keeps the tiles it had, never a half-filled grid.
TEST_F(GridHandlerTest, ATemplateWithoutATileLeavesTheGridThatWasThere) {
    Build::ConstructorGrid& made = MakeGrid(2, 2);
    // A template that can be built but whose root has no tile component, so the failure comes
    // during the generation and not from an empty blueprint.
    Engine::TemplateRegistry::Get().Register(
        "NotATile", []() -> Engine::SceneObject& { return Engine::SceneObject::Create("NotATile"); });
    ConstructorTile* before = made.GetTile(1, 1);
    made._tileBlueprint = Engine::Template{"NotATile"};
    Rampart::Battle::Constructor::GridSettings settings;
    // Differs from the 2 × 2 grid in place, so a size taken over before the error would show in
    // Width.
    settings.Size = {3, 3};
    // Unlike the refusals above, this failure reaches the caller as an exception, so no contract
    // suspension is needed.
    EXPECT_THROW(made.Init(settings), std::invalid_argument);
    EXPECT_EQ(made.Width(), 2);
    EXPECT_EQ(made.GetTile(1, 1), before);
}

} // namespace
} // namespace RampartTests
