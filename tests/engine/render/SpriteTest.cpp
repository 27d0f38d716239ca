/*
 * Tests textures, the sprites cut from them and the renderer that places a sprite in the world.
 * Textures are checked for pixel order and for refusing bad coordinates and sizes. Sprites are
 * checked for turning a pixel rect, a pivot given as a fraction and a pixels-per-unit value into
 * bounds in world units. Refusals show up as a logged error together with a null, clear or
 * unchanged result.
 */
#include "engine/render/Sprite.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace RampartTests {
namespace {

using namespace Engine;

// The four-corner gradient texture the interface makes in code.
std::shared_ptr<Texture2D> MakeGradient() {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetName("Gradient");
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(0, 1, Color::Green());
    texture->SetPixel(1, 0, Color::Blue());
    texture->SetPixel(1, 1, Color::White());
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

TEST(Texture2D, PixelsAreAddressedFromTheLowerLeftRowByRow) {
    std::shared_ptr<Texture2D> texture = MakeGradient();

    EXPECT_EQ(texture->GetPixel(0, 1), Color::Green());
    EXPECT_EQ(texture->GetPixel(1, 0), Color::Blue());
    ASSERT_EQ(texture->Pixels().size(), 4u);
    // Pixel (x, y) sits at index y × width + x, so in this 2 × 2 texture (1, 0) is at 1 and (0, 1)
    // at 2.
    EXPECT_EQ(texture->Pixels()[1], Color::Blue()) << "the bottom row comes first";
    EXPECT_EQ(texture->Pixels()[2], Color::Green());
    // Four pixel writes and one Apply leave the revision at 1, so single writes do not count
    // towards it.
    EXPECT_EQ(texture->Revision(), 1u);
    EXPECT_EQ(Texture2D(3, 1).GetPixel(2, 0), Color::Clear()) << "a fresh texture is transparent";
}

TEST(Texture2D, PixelsOutsideAndBadSizesAreRefused) {
    // While this is held, a refused call logs and returns, which lets the test go on and count the
    // errors.
    ContractAbortSuspension suspension;
    LogCapture log;
    std::shared_ptr<Texture2D> texture = MakeGradient();

    texture->SetPixel(2, 0, Color::Black());
    texture->SetPixel(0, -1, Color::Black());
    EXPECT_EQ(texture->GetPixel(0, 2), Color::Clear());
    texture->SetPixels({Color::Black()});
    Texture2D empty(0, 4);

    // One error each for the two writes outside, the read outside, one colour given for four
    // pixels, and the texture of zero width.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_EQ(texture->GetPixel(1, 1), Color::White());
    EXPECT_EQ(texture->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_TRUE(empty.Pixels().empty());
}

TEST(Sprite, KeepsItsRectAndGivesItsPivotInPixels) {
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(64, 32);
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture, {16, 0, 32, 32}, {0.25f, 0.5f}, 16.0f);

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_EQ(sprite->Rect(), Rect(16, 0, 32, 32));
    // The pivot is measured from the rect's corner and not the texture's: 0.25 × 32 = 8 and 0.5 ×
    // 32 = 16, without the rect's own x of 16.
    EXPECT_EQ(sprite->Pivot(), Vector2(8, 16));
    // 2 × 2 units, the pivot a quarter in from the left: x from -0.5 to 1.5.
    EXPECT_EQ(sprite->Bounds().Min(), Vector3(-0.5f, -1.0f, 0.0f));
    EXPECT_EQ(sprite->Bounds().Max(), Vector3(1.5f, 1.0f, 0.0f));
}

TEST(Sprite, AnImpossibleSpriteIsRefused) {
    std::shared_ptr<Texture2D> texture = MakeGradient();
    // Each row breaks one argument. The calls are wrapped in functions so that they run inside the
    // loop, where a log capture is already waiting.
    const struct {
        const char* Name;
        std::function<std::shared_ptr<Sprite>()> Make;
    } cases[] = {
        {"no texture",
         [] {
             return Sprite::Create(nullptr, {0, 0, 1, 1}, {});
         }},
        {"rect past the texture",
         [&] {
             // Starts at x = 1 and is 2 wide, so it would end at 3 in a texture 2 wide.
             return Sprite::Create(texture, {1, 0, 2, 2}, {});
         }},
        {"empty rect",
         [&] {
             return Sprite::Create(texture, {0, 0, 0, 2}, {});
         }},
        {"no pixels per unit",
         [&] {
             return Sprite::Create(texture, {0, 0, 2, 2}, {}, 0.0f);
         }},
        {"borders wider than the rect",
         [&] {
             // The two facing borders take 1.5 + 1.0 = 2.5 pixels of a rect 2 wide.
             return Sprite::Create(texture, {0, 0, 2, 2}, {}, 100.0f, SpriteBorder{1.5f, 0, 1.0f, 0});
         }},
    };
    ContractAbortSuspension suspension;
    for (const auto& c : cases) {
        // A new capture per case keeps the count of one from including earlier refusals.
        LogCapture log;
        EXPECT_EQ(c.Make(), nullptr) << c.Name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.Name;
    }
}

class SpriteRendering : public EngineFixture {};

TEST_F(SpriteRendering, TheRendererCoversTheSpriteInTheWorld) {
    SpriteRenderer& renderer = SceneObject::Create("Badge").AddComponent<SpriteRenderer>();
    // At one pixel per unit with the pivot in the lower left corner, the sprite spans 2 × 2 units
    // up and right from the object's position, and has no depth.
    renderer.SetSprite(Sprite::Create(MakeGradient(), {0, 0, 2, 2}, {0, 0}, 1.0f));
    renderer.GetTransform().SetPosition({3, 4, 5});

    EXPECT_EQ(renderer.Bounds().Min(), Vector3(3, 4, 5));
    EXPECT_EQ(renderer.Bounds().Max(), Vector3(5, 6, 5));
}

} // namespace
} // namespace RampartTests
