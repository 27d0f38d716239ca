// The build stage as the player sees it when a level opens: the game scene's camera and
// sky, the ground, and a level scene whose tower constructor restores a saved tower of
// the core and five kinds of module (a gun, a shield, a rail gun, a money box on the
// ground row, a linking block) onto the real window's portrait grid. The build camera
// frames the whole grid; every module shows on its tiles, apart from the empty tiles
// around it; a tap on the gun, pressed and released through the injected pointer,
// raises the module's tap event. The picture is written to build-stage.png in the build
// tree.

#include "app/input/ModuleInputHandler.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorSavingData.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartGameEvent.h"
#include "engine/camera/Camera.h"
#include "engine/gl/Screenshot.h"
#include "engine/input/InputState.h"
#include "tests/display/support/FirstLevelSceneFixture.h"
#include "tests/display/support/TilePalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
using Engine::Vector2;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockType;
using Rampart::Battle::Tower::TowerPart;

// The core on the ground row with a linking block on it carrying a gun, a shield on the
// link's left, a 1 × 2 rail gun on its right, and a money box on the ground row.
const std::vector<Build::BlockSavingData> SavedTower = {
    {BlockType::Core, 1, {3, 0}},   {BlockType::LinkingBlock, 1, {3, 1}}, {BlockType::Gun, 2, {3, 2}},
    {BlockType::Shield, 1, {2, 1}}, {BlockType::RailGun, 1, {4, 1}},      {BlockType::MoneyBox, 1, {1, 0}},
};

class BuildStagePictureTest : public FirstLevelSceneFixture {
protected:
    void SetUp() override {
        FirstLevelSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        OpenLevel(SavedTower);
    }

    TowerPart* ModuleAt(int x, int y) const {
        const Build::ConstructorBlock* block = Grid().GetTile(x, y)->Content();
        return block != nullptr ? block->GetComponent<TowerPart>() : nullptr;
    }

    // A tile's centre (or a point `offset` from it in the tile's plane, in tiles) on the
    // screen, from the lower left.
    Vector2 OnScreen(int x, int y, Vector3 offset = {}) const {
        const Vector3 world =
            Grid().GetTransform().TransformPoint(Grid().GetTileLocalPosition(x, y) + offset);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // The share of points over the tile at (x, y) whose colour differs clearly from the
    // same point of the tile at (emptyX, emptyY): a module stands out from an empty tile.
    float DifferenceFromEmpty(int x, int y, int emptyX, int emptyY) const {
        int differing = 0, points = 0;
        for (float u = -0.4f; u <= 0.41f; u += 0.1f) {
            for (float v = -0.4f; v <= 0.41f; v += 0.1f) {
                const Pixel a = PixelAt(OnScreen(x, y, {u, 0.0f, v}));
                const Pixel b = PixelAt(OnScreen(emptyX, emptyY, {u, 0.0f, v}));
                differing += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 60;
                ++points;
            }
        }
        return static_cast<float>(differing) / static_cast<float>(points);
    }
};

TEST_F(BuildStagePictureTest, TheRestoredTowerStandsOnTheFramedGridAndATapReachesItsModule) {
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/build-stage.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;

    // The whole grid is in the picture, with room to spare above and below.
    for (int x : {0, Grid().Width() - 1}) {
        for (int y : {0, Grid().Height() - 1}) {
            for (float u : {-0.5f, 0.5f}) {
                for (float v : {-0.5f, 0.5f}) {
                    const Vector2 corner = OnScreen(x, y, {u, 0.0f, v});
                    EXPECT_GE(corner.x, 0.0f) << x << "," << y;
                    EXPECT_LE(corner.x, static_cast<float>(image.Width)) << x << "," << y;
                    EXPECT_GE(corner.y, 0.0f) << x << "," << y;
                    EXPECT_LE(corner.y, static_cast<float>(image.Height)) << x << "," << y;
                }
            }
        }
    }
    const float tileWidth = std::abs(OnScreen(2, 0).x - OnScreen(1, 0).x);
    EXPECT_GE(tileWidth, 50.0f) << "a tile reads on the phone's picture";

    // Empty tiles around the tower: open ones and a purchasable one.
    EXPECT_TRUE(IsOpenSlab(PixelAt(OnScreen(1, 3)))) << Describe(PixelAt(OnScreen(1, 3)));
    EXPECT_TRUE(IsOpenSlab(PixelAt(OnScreen(5, 3)))) << Describe(PixelAt(OnScreen(5, 3)));
    EXPECT_TRUE(IsGold(PixelAt(OnScreen(0, 2, {0.3f, 0.0f, 0.3f})))) << Describe(PixelAt(OnScreen(0, 2)));

    // Each module against an empty open tile of the picture.
    for (const Build::BlockSavingData& entry : SavedTower) {
        SCOPED_TRACE(static_cast<int>(entry.BlockType));
        ASSERT_NE(ModuleAt(entry.PosInGrid.x, entry.PosInGrid.y), nullptr);
        EXPECT_GT(DifferenceFromEmpty(entry.PosInGrid.x, entry.PosInGrid.y, 1, 3), 0.3f);
    }

    // A tap on the gun: pressed and released through the pointer, over one frame.
    TowerPart* gun = ModuleAt(3, 2);
    auto* input = gun->_moduleInputHandler.Get();
    ASSERT_NE(input, nullptr);
    auto taps = std::make_shared<Rampart::Battle::Tower::TowerPartGameEvent>();
    std::vector<Engine::Ref<TowerPart>> tapped;
    taps->AddListener([&tapped](Engine::Ref<TowerPart> part) { tapped.push_back(part); });
    input->_towerPartClickEvent = taps;
    input->_canClicked = true;
    const Vector2 onGun = OnScreen(3, 2);
    runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, onGun));
    runtime.Step(FrameSeconds);
    runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, onGun));
    runtime.Step(FrameSeconds);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0].Get(), gun);
}

} // namespace
} // namespace RampartTests
