// The boot as a player sees it: the game's own scenes and configuration drawn into a
// hidden window. While the loading screen covers the game it shows the title and the
// progress bar; once it has hidden, the first level's environment shows: sky above,
// ground below.

#include "app/loading/LoadingScreen.h"
#include "app/saving/SaveSystem.h"
#include "app/sound/SoundClips.h"
#include "app/sound/SoundPlayer.h"
#include "app/startup/GameScenes.h"
#include "app/startup/ProjectContext.h"
#include "app/startup/StartupHooks.h"
#include "battle/level/Level.h"
#include "engine/gl/FrameRenderer.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using Rampart::App::Startup::ProjectContext;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int MaxBootFrames = 120;

struct Rgb {
    int R, G, B;
};

// Fractions of the picture, from its top-left corner.
struct Bounds {
    float Left, Right, Top, Bottom;
};

// Far brighter than the backdrop in every channel: the title's white, not the amber bar.
bool IsBright(const uint8_t* p) {
    return p[0] > 180 && p[1] > 180 && p[2] > 180;
}

class BootPictureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot(540, 960)); }

    void TearDown() override { Shutdown(); }

    // The game booted afresh in a hidden window of `width` × `height` screen points.
    void Boot(int width, int height) {
        Engine::WindowFailure failure{};
        window = Engine::SdlWindow::TryOpen(
            Engine::WindowSettings{.Title = "boot", .Width = width, .Height = height, .Hidden = true},
            failure, error);
        ASSERT_TRUE(window) << "no window: " << error;
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Rampart::App::Sound::SoundPlayer::ResetRunState();
        Rampart::App::Sound::SoundClips::RegisterAll();
        runtime = std::make_unique<Engine::Runtime>();
        Rampart::App::RegisterGameScenes(runtime->Scenes());
        ASSERT_NE(runtime->Scenes().LoadSceneNow(Rampart::App::BootSceneName), nullptr);
        Rampart::App::Startup::RunStartupHooks();
        renderer = std::make_unique<Engine::FrameRenderer>();
        ASSERT_TRUE(renderer->IsValid());
    }

    void Shutdown() {
        renderer.reset();
        if (runtime) {
            runtime->Shutdown();
        }
        runtime.reset();
        window.reset();
        Engine::Screen::SetSize(Engine::Screen::ReferenceWidth, Engine::Screen::ReferenceHeight);
    }

    // One frame stepped and drawn; its picture read back.
    void Frame() {
        window->PumpEvents(*runtime);
        runtime->Step(FrameSeconds);
        renderer->Draw(window->DrawableWidth(), window->DrawableHeight(), window->Picture());
        picture = Engine::ReadFramebuffer(window->Picture());
        window->SwapBuffers();
    }

    bool LoadingScreenRunning() const {
        ProjectContext* context = ProjectContext::Instance();
        return context == nullptr || context->LoadingScreen->IsRunning();
    }

    // The pixel at (fx, fy) of the picture, as fractions from its top-left corner.
    Rgb At(float fx, float fy) const {
        const uint8_t* p = picture.At(static_cast<int>(fx * static_cast<float>(picture.Width - 1)),
                                      static_cast<int>(fy * static_cast<float>(picture.Height - 1)));
        return {p[0], p[1], p[2]};
    }

    // Pixels of the row at height `fy` brighter than the backdrop by far: text.
    int BrightPixelsInRow(float fy) const {
        int bright = 0;
        const int y = static_cast<int>(fy * static_cast<float>(picture.Height - 1));
        for (int x = 0; x < picture.Width; ++x) {
            const uint8_t* p = picture.At(x, y);
            bright += IsBright(p) ? 1 : 0;
        }
        return bright;
    }

    // Where the title's letters were drawn, as fractions of the picture from its
    // top-left corner; false when nothing bright was drawn.
    bool TryFindTitle(Bounds& bounds) const {
        int left = picture.Width;
        int right = -1;
        int top = picture.Height;
        int bottom = -1;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                if (IsBright(picture.At(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            return false;
        }
        auto w = static_cast<float>(picture.Width);
        auto h = static_cast<float>(picture.Height);
        bounds = Bounds{static_cast<float>(left) / w, static_cast<float>(right + 1) / w,
                        static_cast<float>(top) / h, static_cast<float>(bottom + 1) / h};
        return true;
    }

    std::string error;
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    std::unique_ptr<Engine::SdlWindow> window;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::FrameRenderer> renderer;
    Engine::RgbaImage picture;
};

TEST_F(BootPictureTest, TheLoadingScreenThenTheFirstLevelAreOnScreen) {
    Frame();
    Frame();
    ASSERT_TRUE(LoadingScreenRunning());
    // The title's letters cross the middle of its band; the bar's filled part is amber,
    // the rest of its track dark.
    EXPECT_GT(BrightPixelsInRow(0.37f), 20);
    Rgb filled = At(0.2f, 0.87f);
    EXPECT_GT(filled.R, 200);
    EXPECT_GT(filled.G, 150);
    EXPECT_LT(filled.B, 100);
    Rgb backdrop = At(0.5f, 0.05f);
    EXPECT_LT(backdrop.R + backdrop.G + backdrop.B, 120);

    for (int frame = 0; frame < MaxBootFrames && LoadingScreenRunning(); ++frame) {
        Frame();
    }
    ASSERT_FALSE(LoadingScreenRunning());
    ASSERT_NE(Corvane::Rampart::Core::Level::Instance(), nullptr);
    Frame();
    Rgb sky = At(0.5f, 0.05f);
    EXPECT_GT(sky.B, 200) << "sky blue above";
    EXPECT_GT(sky.B, sky.R);
    Rgb ground = At(0.5f, 0.9f);
    EXPECT_GT(ground.G, ground.R) << "green ground below";
    EXPECT_GT(ground.G, ground.B);
}

// The interface is laid out on the 1080 × 1920 design and scaled to the picture, texts
// included: the title covers the same share of a picture a quarter the area, and the
// whole word stays inside it.
TEST_F(BootPictureTest, TheTitleKeepsItsShareOfThePictureAtAnotherResolution) {
    const struct {
        int Width;
        int Height;
    } sizes[] = {{540, 960}, {270, 480}};
    Bounds seen[2]{};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(std::to_string(sizes[i].Width) + "x" + std::to_string(sizes[i].Height));
        if (i > 0) {
            Shutdown();
            ASSERT_NO_FATAL_FAILURE(Boot(sizes[i].Width, sizes[i].Height));
        }
        Frame();
        Frame();
        ASSERT_TRUE(LoadingScreenRunning());
        ASSERT_EQ(picture.Width, sizes[i].Width);
        ASSERT_EQ(picture.Height, sizes[i].Height);
        ASSERT_TRUE(TryFindTitle(seen[i])) << "no title drawn";
        const Bounds& title = seen[i];
        // Clear of both sides: a word cut off by the picture's edge touches them.
        EXPECT_GT(title.Left, 0.03f);
        EXPECT_LT(title.Right, 0.97f);
        EXPECT_GT(title.Right - title.Left, 0.6f) << "the word spans most of the width";
        // Inside its band of the design (0.30 to 0.45 from the top).
        EXPECT_GT(title.Top, 0.29f);
        EXPECT_LT(title.Bottom, 0.46f);
    }
    // Two pixels of the smaller picture: glyphs rasterised at half the size round apart.
    const float tolerance = 2.0f / 270.0f;
    EXPECT_NEAR(seen[1].Left, seen[0].Left, tolerance);
    EXPECT_NEAR(seen[1].Right, seen[0].Right, tolerance);
    EXPECT_NEAR(seen[1].Top, seen[0].Top, tolerance);
    EXPECT_NEAR(seen[1].Bottom, seen[0].Bottom, tolerance);
}

} // namespace
