/*
 * Lays grids of cells over a plane primitive and checks their order, names, blocking and queries,
 * then checks how CubeAddit places a cube relative to a pivot. The grid settings are plain fields
 * that must be set before GenerateGrid reads them. Cells lie in one flat list, column fastest,
 * then row, then floor, and the expected indices rest on that order.
 */
#include "core/grid/PlaneTransformsGridGenerator.h"

#include "core/grid/CubeAddit.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/EngineFixture.h"

namespace Rampart::Core::Grid {
namespace {

class PlaneTransformsGridGeneratorTest : public RampartTests::EngineFixture {
protected:
    // The base fixture is constructed first, so objects can already be created here. Cells go
    // under a holder of their own, which lets a test count them as its children.
    PlaneTransformsGridGeneratorTest() {
        Engine::SceneObject& plane = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Plane);
        Engine::SceneObject& holder = Engine::SceneObject::Create("Cells");
        Engine::SceneObject& object = Engine::SceneObject::Create("Grid");
        generator = &object.AddComponent<PlaneTransformsGridGenerator>();
        generator->TargetPlaneTrans = Engine::Ref<Engine::Transform>(plane.GetTransform());
        generator->TargetPlaneMeshFilter =
            Engine::Ref<Engine::MeshFilter>(plane.GetComponent<Engine::MeshFilter>());
        generator->TargetCellsTransformsHolder = Engine::Ref<Engine::Transform>(holder.GetTransform());
        cellsHolder = &holder;
    }

    PlaneTransformsGridGenerator* generator = nullptr;
    Engine::SceneObject* cellsHolder = nullptr;
};

TEST_F(PlaneTransformsGridGeneratorTest, DefaultsMakeAHundredCellsWithTheLastFiftyBlocked) {
    generator->IsHaveBlockedCells = true;
    generator->GenerateGrid();
    ASSERT_TRUE(generator->IsGenerated());
    const auto& cells = generator->InnerCells();
    ASSERT_EQ(cells.size(), 100u);
    EXPECT_EQ(cellsHolder->ChildCount(), 100);
    // Ten columns per row: index 12 is row 1, column 2, since 1 × 10 + 2 = 12.
    EXPECT_EQ(cells[12].Name, "InnerCell_floor_0_col_2_row_1");
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].IsBlocked, i >= 50) << i;
    }
    EXPECT_EQ(generator->GetUnlockedCellsCount(), 50);
    // Columns run along x, rows along z, over the plane's extents.
    Engine::Vector3 first = cells[0].CellObj->GetTransform().Position();
    Engine::Vector3 next = cells[1].CellObj->GetTransform().Position();
    EXPECT_GT(next.x, first.x);
    EXPECT_FLOAT_EQ(next.z, first.z);
}

TEST_F(PlaneTransformsGridGeneratorTest, QueriesOverFilledBlockedAndFreeCells) {
    generator->CellsDensityX = 2;
    generator->CellsDensityZ = 2;
    // 2 × 2 × 2 cells: index = floor × 4 + row × 2 + column, so 7 is the top floor's last cell.
    generator->FloorsCount = 2;
    generator->GenerateGrid();
    auto& cells = generator->InnerCells();
    ASSERT_EQ(cells.size(), 8u);
    Engine::SceneObject& block = Engine::SceneObject::Create("Block");
    cells[7].PutObjectInside(block, true);
    EXPECT_EQ(block.GetTransform().Parent(), &cells[7].CellObj->GetTransform());
    cells[6].IsBlocked = true;

    // A count of 0 still examines the last cell, and only that one.
    auto last = generator->GetCellsFromTopInCount(0, false);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], &cells[7]);
    EXPECT_TRUE(generator->GetCellsFromTopInCount(0, true).empty());
    // The search walks down from the end: 7 is filled and 6 is blocked, so both are passed over
    // and 5 and 4 follow, highest index first.
    auto empty = generator->GetCellsFromTopInCount(2, true);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0], &cells[5]);
    EXPECT_EQ(empty[1], &cells[4]);

    EXPECT_EQ(generator->GetFilledCellsCount(), 1);
    // Only cell 6 is blocked; the filled cell 7 still counts as unlocked, so 8 - 1 = 7.
    EXPECT_EQ(generator->GetUnlockedCellsCount(), 7);
    EXPECT_FALSE(generator->GetIsFull());
    EXPECT_EQ(generator->GetCellsWithRow(1).size(), 4u);
    // The row comes first: row 1, column 0 on the lowest floor is index 2. A row that does not
    // exist gives null.
    EXPECT_EQ(generator->GetCellWithColInRow(1, 0), &cells[2]);
    EXPECT_EQ(generator->GetCellWithColInRow(5, 0), nullptr);
    // Gives a pointer to the floor's first cell, 1 × 4 = 4, and null past the last floor.
    EXPECT_EQ(generator->GetCellsWithFloor(1), &cells[4]);
    EXPECT_EQ(generator->GetCellsWithFloor(2), nullptr);

    // A destroyed occupant leaves its cell empty again.
    Engine::Object::Destroy(block);
    Frames(1);
    EXPECT_TRUE(cells[7].GetIsEmpty());
}

TEST_F(PlaneTransformsGridGeneratorTest, UnlockingMoreThanRemainStopsAtTheEnd) {
    generator->CellsDensityX = 2;
    generator->CellsDensityZ = 2;
    generator->IsHaveBlockedCells = true;
    generator->InitAvailableCellsCount = 1;
    generator->GenerateGrid();
    // 1 open cell plus 2 makes 3; asking for 10 more finds a single blocked cell left and stops at
    // 4.
    generator->UnlockCellsInCount(2);
    EXPECT_EQ(generator->GetUnlockedCellsCount(), 3);
    generator->UnlockCellsInCount(10);
    EXPECT_EQ(generator->GetUnlockedCellsCount(), 4);
    // Every cell is open but holds nothing, so the grid is not full.
    EXPECT_FALSE(generator->GetIsFull());
}

TEST_F(PlaneTransformsGridGeneratorTest, BadSettingsAreRefusedAndKeepTheOldCells) {
    generator->CellsDensityX = 2;
    generator->CellsDensityZ = 2;
    generator->GenerateGrid();
    ASSERT_EQ(generator->InnerCells().size(), 4u);
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    // Each row breaks one setting: zero for each of the three, and one negative density.
    const int bad[][3] = {{0, 2, 1}, {2, 0, 1}, {2, 2, 0}, {-1, 2, 1}};
    for (const auto& settings : bad) {
        generator->CellsDensityX = settings[0];
        generator->CellsDensityZ = settings[1];
        generator->FloorsCount = settings[2];
        generator->GenerateGrid();
        EXPECT_EQ(generator->InnerCells().size(), 4u)
            << settings[0] << " " << settings[1] << " " << settings[2];
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
}

TEST_F(PlaneTransformsGridGeneratorTest, GenerationRoutineWaitsTwoFrames) {
    // The routine must not generate when it is started nor in the first frame after that, only in
    // the second.
    generator->StartCoroutine(generator->StartGridGeneration());
    EXPECT_FALSE(generator->IsGenerated());
    Frames(1);
    EXPECT_FALSE(generator->IsGenerated());
    Frames(1);
    EXPECT_TRUE(generator->IsGenerated());
}

TEST(CubeAdditTest, PivotsAreFaceCentresAndSumToCorners) {
    using P = CubeAddit::CubePivotPoint;
    // Each face centre is half a unit along one axis: right gives x 0.5, down y -0.5 and back z
    // -0.5, and their sum is a corner.
    const P corner[] = {P::BACK, P::DOWN, P::RIGHT};
    Engine::Vector3 sum = CubeAddit::CreateMultiPivotsByList(corner);
    EXPECT_EQ(sum.x, 0.5f);
    EXPECT_EQ(sum.y, -0.5f);
    EXPECT_EQ(sum.z, -0.5f);
    Engine::Vector3 middle = CubeAddit::CreatePivot(P::MIDDLE);
    EXPECT_EQ(middle.x + middle.y + middle.z, 0.0f);
}

class CubeAdditSceneTest : public RampartTests::EngineFixture {};

TEST_F(CubeAdditSceneTest, HolderStandsAtThePivotAndTheCubeStaysAtTheOrigin) {
    Engine::SceneObject& holder = CubeAddit::CreateCubeWithPivotPos({0.5f, -0.5f, 0});
    EXPECT_EQ(holder.Name(), "CubeHolder");
    ASSERT_EQ(holder.ChildCount(), 1);
    Engine::Transform& cube = holder.GetTransform().GetChild(0);
    EXPECT_EQ(cube.GetSceneObject().Name(), "Cube");
    // Measured in world space: the child's local offset must cancel the holder's position, so the
    // cube stays at the origin although its pivot does not.
    Engine::Vector3 world = cube.Position();
    EXPECT_NEAR(world.x, 0, 1e-6f);
    EXPECT_NEAR(world.y, 0, 1e-6f);
}

} // namespace
} // namespace Rampart::Core::Grid
