// The build tiles as the player sees them in the game's portrait picture: an upright
// build area of the game's tile template, with open tiles, a ring of purchasable tiles
// around them, hidden rows above, and one tile of each placement highlight. Each kind
// must be told apart at the tile's centre, and a hidden tile must show nothing.

#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/ConstructorTileTemplate.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "tests/display/support/TilePalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace RampartTests {
namespace {

namespace Build = Corvane::Rampart::Core::Constructor;
using Build::ConstructorTile;
using Build::GridSide;
using Build::PlacementMode;
using Build::TileStatus;
using Engine::Vector3;

class ConstructorTilePictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(Engine::Screen::Width(), 540);
        ASSERT_EQ(Engine::Screen::Height(), 960);
        Build::RegisterConstructorTileTemplate();

        // Seen from the front, as in a level: rows rise, columns run along the depth.
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition({-12.0f, 3.8f, 0.0f});
        eye.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Right(), Vector3::Up()));
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color::Black());

        Engine::SceneObject& area = Engine::SceneObject::Create("Grid");
        area.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Up(), Vector3::Left()));
        grid = &area.AddComponent<Build::ConstructorGrid>();
        grid->_tileBlueprint = Engine::Template{std::string(Build::ConstructorTileTemplateName)};
        Rampart::Battle::Constructor::GridSettings settings;
        settings.Alignment = Rampart::Battle::Constructor::Alignment::CenterBottomCorner;
        settings.Size = {5, 7};
        grid->Init(settings);

        // Open columns 1 … 3 of rows 0 … 2, the purchasable ring around them, the rest hidden.
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 5; ++x) {
                ConstructorTile& tile = *grid->GetTile(x, y);
                if (y > 3) {
                    tile.SetStatus(TileStatus::Hidden);
                    continue;
                }
                const bool open = x >= 1 && x <= 3 && y <= 2;
                tile.SetStatus(open ? TileStatus::Open : TileStatus::CanUnlock);
                tile.SetGridSide(x < 1 ? GridSide::Left : x > 3 ? GridSide::Right : GridSide::Top);
            }
        }
        grid->GetTile(1, 0)->SetCurrentHighlight(PlacementMode::PossiblePlace);
        grid->GetTile(2, 0)->SetCurrentHighlight(PlacementMode::Blocked);
        grid->GetTile(3, 0)->SetCurrentHighlight(PlacementMode::PossibleMerge);

        runtime.Step(1.0f / 60.0f);
        renderer->Render(window->Picture(), [](const Engine::Camera&, const Engine::Matrix4x4&) {});
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // The colour at tile (x, y), at `offset` from its centre in the tile's plane (x along
    // the columns, z along the rows, in tiles).
    Pixel AtTile(int x, int y, Vector3 offset = {}) const {
        return Seen(*camera, grid->GetTransform().TransformPoint(grid->GetTileLocalPosition(x, y) + offset));
    }

    // Pixels of the picture covered by the tile of (x, y) along its row; a readable tile
    // is at least this wide on the phone's picture.
    float TileWidthInPixels() const {
        const Vector3 left = camera->WorldToScreenPoint(grid->GetTilePosition(1, 0));
        const Vector3 right = camera->WorldToScreenPoint(grid->GetTilePosition(2, 0));
        return std::abs(right.x - left.x);
    }

    Engine::Camera* camera = nullptr;
    Build::ConstructorGrid* grid = nullptr;
};

bool IsInk(Pixel p) {
    return p.R < 60 && p.G < 40 && p.B < 20 && p.R > p.B;
}
bool IsGreen(Pixel p) {
    return p.G > 100 && p.G > p.R + 50 && p.G > p.B + 50;
}
bool IsRed(Pixel p) {
    return p.R > 100 && p.R > p.G + 60 && p.R > p.B + 60;
}
bool IsCyan(Pixel p) {
    return p.B > 100 && p.G > 80 && p.B > p.R + 60 && p.G > p.R + 40;
}
bool IsBackground(Pixel p) {
    return p.R < 20 && p.G < 20 && p.B < 20;
}

TEST_F(ConstructorTilePictureTest, EachTileKindReadsApartInThePortraitPicture) {
    EXPECT_GE(TileWidthInPixels(), 50.0f);
    EXPECT_TRUE(IsOpenSlab(AtTile(2, 1))) << Describe(AtTile(2, 1));
    EXPECT_TRUE(IsOpenSlab(AtTile(1, 2))) << Describe(AtTile(1, 2));
    EXPECT_TRUE(IsGreen(AtTile(1, 0))) << Describe(AtTile(1, 0));
    EXPECT_TRUE(IsRed(AtTile(2, 0))) << Describe(AtTile(2, 0));
    EXPECT_TRUE(IsCyan(AtTile(3, 0))) << Describe(AtTile(3, 0));
    // The plus covers the centre of a purchasable tile and the arrow one of its sides;
    // the gold plate shows in the upper right corner.
    const Vector3 corner{0.3f, 0.0f, 0.3f};
    for (int y = 0; y <= 3; ++y) {
        EXPECT_TRUE(IsGold(AtTile(0, y, corner)))
            << "left ring row " << y << ": " << Describe(AtTile(0, y, corner));
        EXPECT_TRUE(IsGold(AtTile(4, y, corner)))
            << "right ring row " << y << ": " << Describe(AtTile(4, y, corner));
        EXPECT_TRUE(IsInk(AtTile(0, y))) << "the plus: " << Describe(AtTile(0, y));
    }
    EXPECT_TRUE(IsGold(AtTile(2, 3, corner))) << Describe(AtTile(2, 3, corner));
    for (int x = 0; x < 5; ++x) {
        EXPECT_TRUE(IsBackground(AtTile(x, 5))) << "hidden tile " << x << ": " << Describe(AtTile(x, 5));
    }
}

} // namespace
} // namespace RampartTests
