// The module context menu in the real window: a tap on the gun of the restored tower,
// pressed and released through the injected pointer, opens the menu over the gun,
// facing the build camera, with its sell and upgrade buttons in their colours and the
// gun's prices; the menu's own close button, tapped the same way, closes it, and a press
// on the empty sky closes it too. The picture of the open menu is written to
// context-menu.png in the build tree.

#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorSavingData.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/tower/TowerPart.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlUiRenderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/input/InputState.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyConfig.h"
#include "tests/display/support/FirstLevelSceneFixture.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/contextmenu/ModuleContextMenu.h"

#include <gtest/gtest.h>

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

// The core with a linking block on it carrying a gun.
const std::vector<Build::BlockSavingData> SavedTower = {
    {BlockType::Core, 1, {3, 0}},
    {BlockType::LinkingBlock, 1, {3, 1}},
    {BlockType::Gun, 1, {3, 2}},
};

class ModuleContextMenuPictureTest : public FirstLevelSceneFixture {
protected:
    void SetUp() override {
        FirstLevelSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ui = std::make_unique<Engine::GlUiRenderer>();
        ASSERT_TRUE(ui->IsValid());
        OpenLevel(SavedTower);
        if (HasFatalFailure()) {
            return;
        }
        Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig::Instance().Global()->SetCount(
            500);
        menu = level->GetSceneObject().GetComponentInChildren<Rampart::UI::ContextMenu::ModuleContextMenu>();
        ASSERT_NE(menu, nullptr);
    }

    void TearDown() override {
        ui.reset();
        FirstLevelSceneFixture::TearDown();
    }

    // The picture with the world's interface, where the menu stands.
    void DrawWithInterface() {
        renderer->Render(window->Picture(),
                         [this](const Engine::Camera& seen, const Engine::Matrix4x4& viewProjection) {
                             ui->RenderWorldCanvases(seen, viewProjection);
                         });
        image = Engine::ReadFramebuffer(window->Picture());
    }

    Vector2 OnScreen(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    Vector2 TileOnScreen(int x, int y) const {
        return OnScreen(Grid().GetTransform().TransformPoint(Grid().GetTileLocalPosition(x, y)));
    }
    Vector2 CentreOf(Engine::Component& element) const { return OnScreen(element.GetTransform().Position()); }

    // A press and its release a frame later at `at`, then a frame to settle.
    void TapAt(Vector2 at) {
        runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, at));
        runtime.Step(FrameSeconds);
        runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, at));
        runtime.Step(FrameSeconds);
        runtime.Step(FrameSeconds);
    }

    std::unique_ptr<Engine::GlUiRenderer> ui;
    Rampart::UI::ContextMenu::ModuleContextMenu* menu = nullptr;
};

TEST_F(ModuleContextMenuPictureTest, ATapOnTheGunOpensTheMenuOverItAndItsCloseButtonAndTheSkyCloseIt) {
    const TowerPart* gun = Grid().GetTile(3, 2)->Content()->GetComponent<TowerPart>();
    ASSERT_NE(gun, nullptr);
    TapAt(TileOnScreen(3, 2));
    ASSERT_TRUE(menu->IsShowing());
    EXPECT_EQ(menu->SelectedPart(), gun);
    EXPECT_EQ(menu->_upgradePriceText->GetText(), "30");
    EXPECT_EQ(menu->_sellPriceText->GetText(), "15");
    DrawWithInterface();
    std::string error;
    EXPECT_TRUE(Engine::Screenshot::TrySave(std::string(RAMPART_TEST_BINARY_DIR) + "/context-menu.png",
                                            window->Picture(), error))
        << error;

    // The menu faces the camera and stands in the picture above the gun, its buttons in
    // their colours: the sell button red, the upgrade button green.
    const Vector2 sell = CentreOf(*menu->_sellButton);
    const Vector2 upgrade = CentreOf(*menu->_upgradeButton);
    const Vector2 onGun = TileOnScreen(3, 2);
    EXPECT_LT(sell.x, upgrade.x) << "the sell button on the left as the camera sees it";
    EXPECT_GT(sell.y, onGun.y);
    for (const Vector2 at : {sell, upgrade}) {
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, static_cast<float>(image.Width));
        EXPECT_LT(at.y, static_cast<float>(image.Height));
    }
    // Left of the captions, between a caption and its amount.
    const Vector2 sellFace = sell + Vector2{-30.0f, 3.0f};
    const Vector2 upgradeFace = upgrade + Vector2{-30.0f, 3.0f};
    const Pixel red = PixelAt(sellFace);
    const Pixel green = PixelAt(upgradeFace);
    EXPECT_GT(red.R, red.G + 60) << Describe(red);
    EXPECT_GT(green.G, green.R + 60) << Describe(green);

    // Its close button, tapped through the pointer.
    TapAt(CentreOf(*menu->_closeButton));
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_FALSE(gun->IsLock());

    // Open again; a press on the empty sky above the grid closes it.
    TapAt(TileOnScreen(3, 2));
    ASSERT_TRUE(menu->IsShowing());
    TapAt({270.0f, 940.0f});
    EXPECT_FALSE(menu->IsShowing());
}

} // namespace
} // namespace RampartTests
