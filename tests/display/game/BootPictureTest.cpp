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

#include <memory>
#include <string>

namespace {

using Rampart::App::Startup::ProjectContext;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int MaxBootFrames = 120;

struct Rgb {
    int R, G, B;
};

class BootPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::WindowFailure failure{};
        window = Engine::SdlWindow::TryOpen(
            Engine::WindowSettings{.Title = "boot", .Width = 540, .Height = 960, .Hidden = true}, failure,
            error);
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

    void TearDown() override {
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
            bright += (p[0] > 180 && p[1] > 180 && p[2] > 180) ? 1 : 0;
        }
        return bright;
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

} // namespace
