/*
 * Draws small interface scenes through the GL UI renderer into a real hidden window, reads the
 * framebuffer back and checks single pixels. Each test adds its elements to a canvas that is
 * already solid blue, mostly in pure red, so a probe tells drawn from untouched. Probes count
 * pixels from the lower left, as the layout does. The screen-space tests go through one shared
 * draw-and-read step, while the world-space test drives the scene renderer and reads the picture
 * itself.
 */
#include "engine/gl/GlUiRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

struct Rgb {
    int R = 0;
    int G = 0;
    int B = 0;
};

// A hidden 540 × 960 window (the picture fills it) with one screen-space canvas laid
// out in picture pixels. The background is a full-canvas image, drawn first.
class GlUiRendererTest : public EngineFixture {
protected:
    void SetUp() override {
        WindowFailure failure = WindowFailure::NoDisplay;
        std::string error;
        window = SdlWindow::TryOpen(
            WindowSettings{.Title = "ui test", .Width = 540, .Height = 960, .Hidden = true}, failure, error);
        ASSERT_NE(window, nullptr) << error;
        // The picture rectangle is taken only after the pending window events are handled, and the
        // background below is sized from it.
        window->PumpEvents(runtime);
        picture = window->Picture();
        ASSERT_GT(picture.Width, 400);
        ASSERT_GT(picture.Height, 400);
        renderer = std::make_unique<GlUiRenderer>();
        ASSERT_TRUE(renderer->IsValid());
        canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
        canvas->Refresh();
        // Spans the whole picture, so a probe that reads blue means that nothing else was drawn at
        // that point.
        Image& background = Element("Background", canvas->GetSceneObject(), {0, 0},
                                    {static_cast<float>(picture.Width), static_cast<float>(picture.Height)})
                                .AddComponent<Image>();
        background.SetColor(Color::Blue());
    }

    // The renderer goes first because its GL objects need the window's context to be released.
    // Both resets are harmless when setup stopped early and left a null pointer.
    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    // Placed by its lower-left corner, in the parent rect's pixels.
    static SceneObject& Element(const std::string& name, SceneObject& parent, Vector2 corner, Vector2 size) {
        // With both anchors and the pivot at the lower left, the size delta is the plain size and
        // the anchored position is the corner's offset from the parent's corner.
        RectTransform& rect = RectTransform::Create(name, &parent);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return rect.GetSceneObject();
    }

    void Draw() {
        renderer->RenderScreenCanvases(picture);
        frame = ReadFramebuffer(picture);
        // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop before they probe a bad frame.
        ASSERT_EQ(frame.Width, picture.Width);
    }

    // Pixel at (x, y) counted up from the picture's bottom, as the canvas counts.
    Rgb At(int x, int y) const {
        // Image rows run from the top: y = 0 reads row Height - 1, which is 959 in a picture 960
        // high.
        const uint8_t* pixel = frame.At(x, frame.Height - 1 - y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    // The margin of 20 absorbs rounding but rejects blends: an edge pixel half red over blue, near
    // (128, 0, 128), counts as neither colour.
    static bool IsBlue(Rgb c) { return c.R < 20 && c.G < 20 && c.B > 235; }
    static bool IsRed(Rgb c) { return c.R > 235 && c.G < 20 && c.B < 20; }

    std::unique_ptr<SdlWindow> window;
    PictureRect picture;
    std::unique_ptr<GlUiRenderer> renderer;
    Canvas* canvas = nullptr;
    RgbaImage frame;
};

TEST_F(GlUiRendererTest, HorizontalFillFromTheLeftColoursTheLeftHalfOnly) {
    Image& bar = Element("Bar", canvas->GetSceneObject(), {100, 100}, {200, 100}).AddComponent<Image>();
    bar.SetColor(Color::Red());
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillOrigin(OriginHorizontal::Left);
    bar.SetFillAmount(0.5f);
    ASSERT_NO_FATAL_FAILURE(Draw());

    // The bar spans x 100 to 300, so half of it ends at 200. The probes stay two or three pixels
    // clear of the edges, at 197 and 203 around the cut.
    for (int y : {102, 150, 197}) {
        EXPECT_TRUE(IsRed(At(102, y))) << y;
        EXPECT_TRUE(IsRed(At(197, y))) << y;
        EXPECT_TRUE(IsBlue(At(203, y))) << y;
        EXPECT_TRUE(IsBlue(At(297, y))) << y;
    }
    EXPECT_TRUE(IsBlue(At(150, 97)));
    EXPECT_TRUE(IsBlue(At(150, 203)));
    EXPECT_TRUE(IsBlue(At(50, 150)));
}

TEST_F(GlUiRendererTest, LaterCanvasesAndLaterSiblingsDrawOnTop) {
    // Made first but sorted above the background canvas.
    Canvas& front = SceneObject::Create("Front").AddComponent<Canvas>();
    front.SetSortingOrder(5);
    front.Refresh();
    Element("Green", front.GetSceneObject(), {0, 0}, {100, 100})
        .AddComponent<Image>()
        .SetColor(Color::Green());
    // Still below the front canvas's 5. Both squares cover (50, 50), where green must win; only
    // the red one reaches (150, 150), where it must hide its earlier sibling, the background.
    canvas->SetSortingOrder(1);
    Element("RedUnderGreen", canvas->GetSceneObject(), {0, 0}, {200, 200})
        .AddComponent<Image>()
        .SetColor(Color::Red());
    SceneObject& hidden = Element("Hidden", canvas->GetSceneObject(), {300, 300}, {50, 50});
    hidden.AddComponent<Image>().SetColor(Color::Red());
    hidden.SetActive(false);
    ASSERT_NO_FATAL_FAILURE(Draw());

    Rgb green = At(50, 50);
    EXPECT_TRUE(green.G > 235 && green.R < 20 && green.B < 20);
    EXPECT_TRUE(IsRed(At(150, 150)));
    EXPECT_TRUE(IsBlue(At(325, 325)));
}

TEST_F(GlUiRendererTest, RectMaskClipsAnOverflowingChild) {
    SceneObject& viewport = Element("Viewport", canvas->GetSceneObject(), {100, 100}, {100, 100});
    viewport.AddComponent<RectMask2D>();
    // Offset by -100 from a viewport at 100, the content covers 0 to 400 on both axes. Every blue
    // probe below lies inside that area and would read red without the mask.
    Element("Content", viewport, {-100, -100}, {400, 400}).AddComponent<Image>().SetColor(Color::Red());
    ASSERT_NO_FATAL_FAILURE(Draw());

    EXPECT_TRUE(IsRed(At(101, 101)));
    EXPECT_TRUE(IsRed(At(150, 150)));
    EXPECT_TRUE(IsRed(At(198, 198)));
    EXPECT_TRUE(IsBlue(At(98, 150)));
    EXPECT_TRUE(IsBlue(At(150, 201)));
    EXPECT_TRUE(IsBlue(At(250, 250)));
    EXPECT_TRUE(IsBlue(At(50, 50)));
}

TEST_F(GlUiRendererTest, TextDrawsItsColourInsideItsRect) {
    if (!FontLocator::Exists(FontLocator::FontPath())) {
        GTEST_SKIP() << "no font at " << FontLocator::FontPath();
    }
    Text& text = Element("Label", canvas->GetSceneObject(), {50, 400}, {400, 100}).AddComponent<Text>();
    text.SetText("Уровень 关卡 7");
    text.SetFontSize(40);
    text.SetAlignment(TextAlignment::MiddleCenter);
    text.SetColor(Color::Red());
    ASSERT_NO_FATAL_FAILURE(Draw());

    // Counts over an area wider than the rect on every side, so glyphs that spill out are caught
    // as well. Only nearly pure red counts, which leaves out softened glyph edges.
    int inside = 0;
    int outside = 0;
    for (int y = 300; y < 600; ++y) {
        for (int x = 0; x < 500; ++x) {
            bool red = IsRed(At(x, y));
            bool inRect = x >= 50 && x < 450 && y >= 400 && y < 500;
            (inRect ? inside : outside) += red ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    // Drawn again unchanged: the same cached texture, nothing drawn afresh.
    size_t rendered = renderer->Texts().RenderCount();
    ASSERT_NO_FATAL_FAILURE(Draw());
    EXPECT_EQ(renderer->Texts().RenderCount(), rendered);
}

TEST_F(GlUiRendererTest, WorldCanvasIsDrawnByTheCamerasThatSeeItsLayer) {
    // With the fixture's blue canvas off, the blue probed below comes from the camera's clear
    // colour.
    canvas->SetEnabled(false);
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color::Blue());
    Canvas& world = SceneObject::Create("HealthBar").AddComponent<Canvas>();
    world.SetRenderMode(CanvasRenderMode::WorldSpace);
    world.GetSceneObject().SetLayer(3);
    // It was laid over the screen while it was still a screen-space canvas.
    world.GetRectTransform().SetSizeDelta({4, 4});
    world.GetRectTransform().SetAnchoredPosition({0, 0});
    SceneObject& fill = RectTransform::Create("Fill", &world.GetSceneObject()).GetSceneObject();
    RectTransform& fillRect = *fill.GetComponent<RectTransform>();
    // Anchors stretched over the parent with a zero size delta make the fill exactly as large as
    // the 4 × 4 canvas.
    fillRect.SetAnchors({0, 0}, {1, 1});
    fillRect.SetSizeDelta({0, 0});
    fill.AddComponent<Image>().SetColor(Color::Red());

    GlSceneRenderer world3d;
    auto drawWorldUi = [this](const Camera& seen, const Matrix4x4& viewProjection) {
        renderer->RenderWorldCanvases(seen, viewProjection);
    };
    world3d.Render(picture, drawWorldUi);
    frame = ReadFramebuffer(picture);
    EXPECT_TRUE(IsRed(At(picture.Width / 2, picture.Height / 2)));
    EXPECT_TRUE(IsBlue(At(5, 5)));

    // Clears bit 3 alone, the canvas's layer, and leaves the rest of the scene as it was. The
    // centre turning from red to blue is therefore due to the mask.
    camera.SetCullingMask(~(1u << 3));
    world3d.Render(picture, drawWorldUi);
    frame = ReadFramebuffer(picture);
    EXPECT_TRUE(IsBlue(At(picture.Width / 2, picture.Height / 2)));
}

} // namespace
} // namespace RampartTests
