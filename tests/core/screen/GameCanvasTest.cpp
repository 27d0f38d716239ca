#include "core/screen/GameCanvas.h"

#include "engine/objects/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Rampart::Core::Screen {
namespace {

class GameCanvasTest : public RampartTests::EngineFixture {
protected:
    ~GameCanvasTest() override {
        Engine::Screen::SetSize(Engine::Screen::ReferenceWidth, Engine::Screen::ReferenceHeight);
    }
};

// Sizes in canvas units are shares of the picture: the canvas keeps the whole design,
// and its factor turns the design into the picture's pixels.
TEST_F(GameCanvasTest, TheDesignCoversThePictureAtEverySize) {
    const struct {
        int Width;
        int Height;
        float Factor;
    } cases[] = {
        {1080, 1920, 1.0f},
        {540, 960, 0.5f},
        {270, 480, 0.25f},
        {2160, 3840, 2.0f},
        // A picture rounded a pixel off the design's shape keeps all of the design.
        {540, 961, 0.5f},
        {541, 960, 0.5f},
    };
    Engine::Canvas& canvas = GameCanvas::AddTo(Engine::SceneObject::Create("Canvas"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        Engine::Screen::SetSize(c.Width, c.Height);
        Frames(1);

        EXPECT_NEAR(canvas.ScaleFactor(), c.Factor, 1e-5f);
        Engine::Rect rect = canvas.GetRectTransform().Rect();
        EXPECT_GE(rect.Width, 1080.0f - 1e-2f);
        EXPECT_GE(rect.Height, 1920.0f - 1e-2f);
        EXPECT_NEAR(rect.Width * canvas.ScaleFactor(), static_cast<float>(c.Width), 1e-2f);
    }
}

} // namespace
} // namespace Rampart::Core::Screen
