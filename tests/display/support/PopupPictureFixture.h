#pragma once
// The popup pictures' window: the interface scene built on the 540 × 960 picture, its
// game screen opening the templates that `catalogue` lists over the game's backdrop (a
// test registers its own templates and lists them), and an in-memory store for the
// counters, which read the saved currencies. Beside it what those tests read: frames
// stepped, the picture drawn into `image` (and saved in the build tree), and the share
// of pixels of a kind in a box of the picture.

#include "engine/gl/FrameRenderer.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/Screenshot.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/scenes/UISceneBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RampartTests {

class PopupPictureFixture : public SceneWindowFixture {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(Engine::Screen::Width(), 540);
        ASSERT_EQ(Engine::Screen::Height(), 960);
        frame = std::make_unique<Engine::FrameRenderer>();
        ASSERT_TRUE(frame->IsValid());
        Rampart::UI::Popups::RegisterPopupTemplates();
        catalogue.PopupsBackground = "PopupBackground";
        Rampart::UI::Scenes::BuildUIScene(*scene);
        screen = Rampart::UI::Popups::GameScreen::Instance();
        ASSERT_NE(screen, nullptr);
        screen->_popupsConfig = &catalogue;
    }

    void TearDown() override {
        frame.reset();
        SceneWindowFixture::TearDown();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(FrameSeconds);
        }
    }

    void Draw() {
        frame->Draw(window->DrawableWidth(), window->DrawableHeight(), window->Picture());
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // The picture last drawn, as `name` in the build tree.
    void Save(const std::string& name) const {
        std::string error;
        EXPECT_TRUE(Engine::Screenshot::TrySave(std::string(RAMPART_TEST_BINARY_DIR) + "/" + name,
                                                window->Picture(), error))
            << error;
    }

    void DrawAndSave(const std::string& name) {
        Draw();
        Save(name);
    }

    // The share of pixels `test` accepts in a box of the picture, in canvas units of the
    // 1080 × 1920 design from its lower left.
    template <class Test>
    float Share(Engine::Vector2 from, Engine::Vector2 to, Test test) const {
        int hits = 0;
        int all = 0;
        for (float y = from.y; y < to.y; y += 4.0f) {
            for (float x = from.x; x < to.x; x += 4.0f) {
                hits += test(PixelAt({x * 0.5f, y * 0.5f})) ? 1 : 0;
                ++all;
            }
        }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    std::unique_ptr<Engine::FrameRenderer> frame;
    Rampart::UI::Popups::PopupsConfig catalogue;
    Rampart::UI::Popups::GameScreen* screen = nullptr;
};

} // namespace RampartTests
