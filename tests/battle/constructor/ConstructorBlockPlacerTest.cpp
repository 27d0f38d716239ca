// The placer on the shipped catalogue and grid, driven as the player drives it: a
// module is picked up (or made by the shop), carried with the pointer over the tiles
// seen by the main camera and let go. It lands on a possible tile and joins the tower,
// merges into an equal module (saved one level up on the target's tile), or goes back
// (a new module is thrown away and its copy freed). Taps place through the constructor,
// which searches again and checks the price first.

#include "battle/constructor/ConstructorBlockPlacer.h"

#include "battle/constructor/DragManager.h"
#include "battle/constructor/GridHighlightingController.h"
#include "battle/constructor/IConstructorHandler.h"
#include "combat/drag/DragObject.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "meta/currency/Currency.h"
#include "tests/battle/constructor/TowerConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Build::BlockSavingData;
using Build::ConstructorSavingData;
using Build::PlacementMode;
using Build::PlacementPayment;
using Build::TapPlacementResult;
using Rampart::App::Saving::SaveSystem;
using Rampart::Battle::Tower::TowerPart;
using Rampart::Combat::Drag::DragObject;
using Modules = std::vector<BlockSavingData>;

const BlockSavingData Core{BlockType::Core, 1, {3, 0}};

class ConstructorBlockPlacerTest : public TowerConstructorFixture {
protected:
    // Ends a drag left running while the scene and the fixture still exist.
    ~ConstructorBlockPlacerTest() override { Build::DragManager::EndDrag(); }

    Build::TowerConstructor& StartWith(const Modules& modules) {
        ConstructorSavingData data;
        data.SavedActualTower = modules;
        Build::TowerConstructor& built = Start(Engine::Json::Write(data, false));
        MakeEye();
        return built;
    }

    Build::ConstructorBlockPlacer& Placer() const { return *constructor->_blockPlacer; }

    // The main camera, in front of the grid's middle and looking at it, as the build
    // camera does.
    void MakeEye() {
        const Build::ConstructorGrid& grid = Grid();
        const Engine::Vector3 middle =
            (grid.GetTilePosition(0, 0) + grid.GetTilePosition(grid.Width() - 1, grid.Height() - 1)) * 0.5f;
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye", levelRoot);
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition(middle + Engine::Vector3(-25.0f, 0.0f, 0.0f));
        eye.GetTransform().SetRotation(
            Engine::Quaternion::LookRotation(Engine::Vector3::Right(), Engine::Vector3::Up()));
        camera = &eye.AddComponent<Engine::Camera>();
    }

    // The pointer over the tile (x, y); held down since the drag began.
    void PointAt(int x, int y) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(Grid().GetTilePosition(x, y));
        pointer = {screen.x, screen.y};
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(pointer));
    }
    // The pointer over nothing of the grid.
    void PointAway() {
        pointer = {1.0f, 1.0f};
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(pointer));
    }

    // Picks a module of the tower up with the pointer on its tile.
    void PickUp(TowerPart& part) {
        const Engine::Vector2Int at = part.Constructor()->Pos();
        PointAt(at.x, at.y);
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, pointer));
        Frames(1);
        part.GetComponent<DragObject>()->TryStartDrag();
    }
    // A new module of `type` as the shop makes one, already following the pointer.
    TowerPart& FromShop(BlockType type, int level = 1) {
        PointAway();
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, pointer));
        Frames(1);
        TowerPart* made = constructor->CreateBlock({type, level}, {0.0f, 3.0f, 0.0f});
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // Carries the dragged module over (x, y) for a few frames, then lets go there.
    void DropOn(int x, int y) {
        CarryTo(x, y);
        Release();
    }
    void CarryTo(int x, int y) {
        PointAt(x, y);
        Frames(3);
    }
    void Release() {
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, pointer));
        Frames(1);
    }

    PlacementMode HighlightOf(int x, int y) const { return Grid().GetTile(x, y)->CurrentHighlight(); }

    Modules SavedTower() const {
        return ConstructorSavingData::Read(SaveSystem::LoadRaw("ConstructorData")).SavedActualTower;
    }

    Engine::Camera* camera = nullptr;
    Engine::Vector2 pointer;
};

// A gun from the shop, carried over the core's top socket, is painted possible there and
// lands on release: it joins the tower, holds to the core, and is on the file at once.
TEST_F(ConstructorBlockPlacerTest, ANewModuleDroppedOnAPossibleTileJoinsTheTowerAndIsSaved) {
    StartWith({Core});
    ASSERT_TRUE(store->Save());
    TowerPart& gun = FromShop(BlockType::Gun);
    EXPECT_TRUE(Placer().IsPlacingBlock());
    EXPECT_EQ(HighlightOf(3, 1), PlacementMode::PossiblePlace);
    EXPECT_EQ(HighlightOf(2, 0), PlacementMode::PossiblePlace);
    EXPECT_EQ(HighlightOf(1, 3), PlacementMode::None);

    CarryTo(3, 1);
    EXPECT_EQ(Placer().SelectedTile(), Grid().GetTile(3, 1));
    EXPECT_EQ(gun.GetTransform().Position(), Grid().GetTilePosition(3, 1)) << "the module snaps to the tile";
    Release();

    EXPECT_FALSE(Placer().IsPlacingBlock());
    EXPECT_EQ(ModuleAt(3, 1), &gun);
    EXPECT_TRUE(gun.IsConnectedToTower());
    EXPECT_TRUE(gun.Constructor()->InCorrectPos);
    EXPECT_EQ(Standing(), (Modules{Core, {BlockType::Gun, 1, {3, 1}}}));
    EXPECT_EQ(HighlightOf(3, 1), PlacementMode::None) << "the painting is off once the module is down";
    EXPECT_EQ(HighlightOf(2, 0), PlacementMode::None);
    EXPECT_FALSE(store->HasUnsavedChanges()) << "the module the shop charged for was left for a save-all";
    EXPECT_EQ(SavedTower(), (Modules{Core, {BlockType::Gun, 1, {3, 1}}}));
}

} // namespace
} // namespace RampartTests
