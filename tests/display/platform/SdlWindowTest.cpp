/*
 * Opens hidden windows and checks that the picture rectangle, the size Screen reports and the
 * window's own sizes agree. The tests get their windows from OpenHidden, stop if there is none,
 * and measure the picture against the drawable size the window reports, not the size requested.
 * Screen is shared state, so its values must follow the window that was opened or resized last.
 */
#include "engine/platform/SdlWindow.h"

#include "engine/gl/GlFrameReader.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::SdlWindow;
using Engine::WindowFailure;
using Engine::WindowSettings;

std::unique_ptr<SdlWindow> OpenHidden(int width, int height) {
    WindowFailure failure = WindowFailure::NoDisplay;
    std::string error;
    auto window = SdlWindow::TryOpen(
        WindowSettings{.Title = "window test", .Width = width, .Height = height, .Hidden = true}, failure,
        error);
    // A non-fatal check, because ASSERT macros only work in functions returning void. A null
    // window is still returned, so callers must assert again before using it.
    EXPECT_NE(window, nullptr) << error;
    return window;
}

class SdlWindowTest : public RampartTests::EngineFixture {};

TEST_F(SdlWindowTest, HiddenWindowHasCoreContextAndLetterboxedPicture) {
    // A wide window: the portrait picture must sit between bars on the left and right.
    auto window = OpenHidden(800, 600);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->NativeWindow(), nullptr);
    EXPECT_NE(window->GlContext(), nullptr);

    SdlWindow::ContextInfo context = window->Context();
    EXPECT_TRUE(context.Major > 3 || (context.Major == 3 && context.Minor >= 3))
        << context.Major << "." << context.Minor;
    EXPECT_TRUE(context.Core);

    window->PumpEvents(runtime);
    ASSERT_GT(window->DrawableWidth(), 0);
    ASSERT_GT(window->DrawableHeight(), 0);
    Engine::PictureRect picture = window->Picture();
    EXPECT_EQ(picture.Height, window->DrawableHeight());
    EXPECT_LE(picture.Width, window->DrawableWidth());
    // One pixel of width shifts the left side by 16, which leaves room for rounding: at a drawable
    // height of 600 the ideal width is 337.5, and both 337 and 338 miss 5400 by 8.
    EXPECT_NEAR(picture.Width * 16.0, picture.Height * 9.0, 16.0);
    EXPECT_EQ(picture.X, (window->DrawableWidth() - picture.Width) / 2);
    EXPECT_EQ(picture.Y, 0);
    EXPECT_EQ(Engine::Screen::Width(), picture.Width);
    EXPECT_EQ(Engine::Screen::Height(), picture.Height);

    // Read before the swap, since swapping leaves the back buffer's contents undefined.
    Engine::RgbaImage frame = Engine::ReadFramebuffer(picture);
    EXPECT_EQ(frame.Width, picture.Width);
    EXPECT_EQ(frame.Height, picture.Height);
    window->SwapBuffers();
    window->PumpEvents(runtime);
    EXPECT_FALSE(window->CloseRequested());
    EXPECT_FALSE(window->IsFullscreen());
    EXPECT_EQ(window->WindowedWidth(), 800);
    EXPECT_EQ(window->WindowedHeight(), 600);
}

TEST_F(SdlWindowTest, ResizedWindowKeepsItsPictureFitted) {
    auto window = OpenHidden(540, 960);
    ASSERT_NE(window, nullptr);

    // Narrower than 9:16, so this fit is limited by width, where the 800x600 window was limited by
    // height.
    window->SetWindowedSize(400, 1000);
    window->PumpEvents(runtime);

    EXPECT_EQ(window->WindowedWidth(), 400);
    EXPECT_EQ(window->WindowedHeight(), 1000);
    // However far the window system has got with the resize, picture and Screen follow
    // the drawable area the window reports.
    Engine::PictureRect fitted = Engine::Letterbox::Fit(window->DrawableWidth(), window->DrawableHeight());
    EXPECT_EQ(window->Picture(), fitted);
    EXPECT_EQ(Engine::Screen::Width(), fitted.Width);
    EXPECT_EQ(Engine::Screen::Height(), fitted.Height);
}

TEST_F(SdlWindowTest, ClosedWindowLetsTheNextOneOpen) {
    auto first = OpenHidden(540, 960);
    ASSERT_NE(first, nullptr);
    // 540x960 is exactly 9:16, so the picture fills the drawable area with no bars.
    EXPECT_EQ(first->Picture(), (Engine::PictureRect{0, 0, first->DrawableWidth(), first->DrawableHeight()}));
    // The first window must be gone before the second opens; the different size then shows up a
    // Screen width left over from the first.
    first.reset();
    auto second = OpenHidden(300, 300);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Engine::Screen::Width(), second->Picture().Width);
}

} // namespace
