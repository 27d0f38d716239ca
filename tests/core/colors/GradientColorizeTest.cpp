/*
 * Checks that the two gradient components turn four corner colours into a 2x2 texture and hand it
 * to their UI image, GradientColorize as a plain texture and GradientColorizeSprite wrapped in a
 * sprite. Each test adds the component, sets its public fields and only then runs one frame, since
 * the texture is looked at after that frame. The corner helpers are shared, so both components are
 * held to the same pixel layout.
 */
#include "core/colors/GradientColorize.h"

#include "core/colors/GradientColorizeSprite.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/support/EngineFixture.h"

namespace Rampart::Core::Colors {
namespace {

using Engine::Color;

class GradientColorizeTest : public RampartTests::EngineFixture {
protected:
    // A template because both components are filled through the same four field names. Four
    // different colours make a swapped pair of corners show up in ExpectCorners.
    template <class T>
    static void SetCorners(T& gradient) {
        gradient.LeftDownColor = Color::Red();
        gradient.LeftUpColor = Color::Green();
        gradient.RightDownColor = Color::Blue();
        gradient.RightUpColor = Color::White();
    }

    // Pixel x grows to the right and y grows upwards, so (0, 1) is the left upper corner and (1,
    // 0) the right lower one.
    static void ExpectCorners(const Engine::Texture2D& texture) {
        EXPECT_EQ(texture.GetPixel(0, 0), Color::Red());
        EXPECT_EQ(texture.GetPixel(0, 1), Color::Green());
        EXPECT_EQ(texture.GetPixel(1, 0), Color::Blue());
        EXPECT_EQ(texture.GetPixel(1, 1), Color::White());
        EXPECT_EQ(texture.WrapMode(), Engine::TextureWrapMode::Clamp);
        EXPECT_GT(texture.Revision(), 0u) << "the pixels must be applied";
    }
};

TEST_F(GradientColorizeTest, RawImageShowsTheFourCornerTexture) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Background");
    Engine::RawImage& image = object.AddComponent<Engine::RawImage>();
    GradientColorize& gradient = object.AddComponent<GradientColorize>();
    gradient.BackgroundRawImage = Engine::Ref<Engine::RawImage>(image);
    SetCorners(gradient);
    Frames(1);
    ASSERT_NE(gradient.Texture(), nullptr);
    EXPECT_EQ(image.Texture(), gradient.Texture());
    ExpectCorners(*gradient.Texture());
}

TEST_F(GradientColorizeTest, SpriteImageShowsTheWholeTextureFromTheLowerLeftPivot) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Background");
    Engine::Image& image = object.AddComponent<Engine::Image>();
    GradientColorizeSprite& gradient = object.AddComponent<GradientColorizeSprite>();
    gradient.BackgroundImage = Engine::Ref<Engine::Image>(image);
    SetCorners(gradient);
    Frames(1);
    ASSERT_NE(image.Sprite(), nullptr);
    EXPECT_EQ(image.Sprite()->Texture(), gradient.Texture());
    // A rect of 2 by 2 spans all four pixels, so no corner is cut off.
    EXPECT_EQ(image.Sprite()->Rect().Width, 2.0f);
    EXPECT_EQ(image.Sprite()->Rect().Height, 2.0f);
    EXPECT_EQ(image.Sprite()->NormalizedPivot().x, 0.0f);
    EXPECT_EQ(image.Sprite()->NormalizedPivot().y, 0.0f);
    ExpectCorners(*gradient.Texture());
}

TEST_F(GradientColorizeTest, MissingImageIsReportedNotDereferenced) {
    // The suspension and the log capture must both exist before the frame runs, because the errors
    // are raised during it.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    Engine::SceneObject& object = Engine::SceneObject::Create("Background");
    GradientColorize& raw = object.AddComponent<GradientColorize>();
    object.AddComponent<GradientColorizeSprite>();
    Frames(1);
    // The texture is still built when there is no image to show it on.
    EXPECT_NE(raw.Texture(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no BackgroundRawImage"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no BackgroundImage"));
}

} // namespace
} // namespace Rampart::Core::Colors
