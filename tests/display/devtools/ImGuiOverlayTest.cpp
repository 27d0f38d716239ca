#include "engine/devtools/ImGuiOverlay.h"

#include "engine/devtools/ConsoleWindow.h"
#include "engine/gl/GlDiagnostics.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/Screenshot.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/PngWriter.h"
#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::PictureRect;
using Engine::RgbaImage;

class FakeBackend final : public Engine::IConsoleBackend {
public:
    void Submit(std::string_view line) override {
        Entered.emplace_back(line);
        Output.push_back({Engine::ConsoleOutputKind::Command, std::string(line)});
    }
    std::span<const Engine::ConsoleOutputLine> Lines() const override { return Output; }
    std::size_t HistoryCount() const override { return Entered.size(); }
    std::string_view HistoryAt(std::size_t index) const override { return Entered[index]; }

    std::vector<Engine::ConsoleOutputLine> Output{{Engine::ConsoleOutputKind::Output, "Привет, console"},
                                                  {Engine::ConsoleOutputKind::Error, "an error line"}};
    std::vector<std::string> Entered;
};

class ImGuiOverlayTest : public RampartTests::EngineFixture {
protected:
    void SetUp() override {
        Engine::WindowFailure failure = Engine::WindowFailure::NoDisplay;
        std::string error;
        window = Engine::SdlWindow::TryOpen(
            Engine::WindowSettings{.Title = "overlay test", .Width = 480, .Height = 640, .Hidden = true},
            failure, error);
        ASSERT_NE(window, nullptr) << error;
        window->PumpEvents(runtime);
        GlDiagnosticsReset();
    }

    static void GlDiagnosticsReset() { Engine::GlDiagnostics::TakeErrors(); }

    PictureRect Whole() const {
        return PictureRect{
            .X = 0, .Y = 0, .Width = window->DrawableWidth(), .Height = window->DrawableHeight()};
    }

    std::unique_ptr<Engine::SdlWindow> window;
};

TEST_F(ImGuiOverlayTest, DrawsTheConsoleOverTheGameWithoutGlErrors) {
    std::string error;
    auto overlay = Engine::ImGuiOverlay::TryCreate(*window, "", error);
    ASSERT_NE(overlay, nullptr) << error;
    // A second overlay would fight the first over ImGui's one context.
    std::string secondError;
    EXPECT_EQ(Engine::ImGuiOverlay::TryCreate(*window, "", secondError), nullptr);
    EXPECT_FALSE(secondError.empty());

    FakeBackend backend;
    Engine::ConsoleWindow console(backend);
    EXPECT_TRUE(console.IsShown());
    const PictureRect whole = Whole();
    // Two frames: ImGui lays a new window out in its first and may draw it only then.
    for (int frame = 0; frame < 3; ++frame) {
        Engine::GlDiagnostics::Clear(whole, 0.0f, 0.0f, 1.0f, 1.0f);
        overlay->BeginFrame();
        console.Draw();
        overlay->EndFrame();
        EXPECT_EQ(Engine::GlDiagnostics::TakeErrors(), "") << "frame " << frame;
        if (frame < 2) {
            window->SwapBuffers();
            window->PumpEvents(runtime);
        }
    }

    // The console window sits at the top left: its pixels are no longer the clear
    // colour there, while the far corner still is.
    const RgbaImage frame = Engine::ReadFramebuffer(whole);
    ASSERT_FALSE(frame.IsEmpty());
    const uint8_t* inside = frame.At(60, 60);
    EXPECT_FALSE(inside[0] == 0 && inside[1] == 0 && inside[2] == 255);
    const uint8_t* corner = frame.At(frame.Width - 2, frame.Height - 2);
    EXPECT_EQ(corner[0], 0);
    EXPECT_EQ(corner[1], 0);
    EXPECT_EQ(corner[2], 255);

    // Hidden, it draws nothing at all.
    console.SetShown(false);
    Engine::GlDiagnostics::Clear(whole, 0.0f, 0.0f, 1.0f, 1.0f);
    overlay->BeginFrame();
    console.Draw();
    overlay->EndFrame();
    EXPECT_EQ(Engine::GlDiagnostics::TakeErrors(), "");
    const RgbaImage hidden = Engine::ReadFramebuffer(whole);
    const uint8_t* nowInside = hidden.At(60, 60);
    EXPECT_EQ(nowInside[2], 255);
    EXPECT_EQ(nowInside[0], 0);

    overlay.reset();
    EXPECT_EQ(Engine::GlDiagnostics::TakeErrors(), "");
    EXPECT_NE(Engine::ImGuiOverlay::TryCreate(*window, "", error), nullptr) << error;
}

TEST_F(ImGuiOverlayTest, AScreenshotOfAClearedPictureRoundTripsThroughThePng) {
    // The window is wider than 9:16, so the picture sits between bars: the saved
    // file must be the picture alone, not the whole drawable area.
    const PictureRect picture = window->Picture();
    ASSERT_GT(picture.Width, 0);
    ASSERT_LT(picture.Width, window->DrawableWidth());
    // The letterbox black, then the picture in one colour.
    Engine::GlDiagnostics::Clear(Whole(), 0.0f, 0.0f, 0.0f, 1.0f);
    Engine::GlDiagnostics::Clear(picture, 1.0f, 0.5f, 0.0f, 1.0f);
    ASSERT_EQ(Engine::GlDiagnostics::TakeErrors(), "");

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rampart-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(Engine::Screenshot::TrySave(path.string(), picture, error)) << error;

    RgbaImage saved;
    ASSERT_TRUE(Engine::TryReadPng(path.string(), saved, error)) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(saved.Width, picture.Width);
    EXPECT_EQ(saved.Height, picture.Height);
    int wrong = 0;
    for (int y = 0; y < saved.Height; ++y) {
        for (int x = 0; x < saved.Width; ++x) {
            const uint8_t* pixel = saved.At(x, y);
            // 0.5 lands on 127 or 128 depending on the driver's rounding.
            wrong += pixel[0] != 255 || pixel[1] < 127 || pixel[1] > 128 || pixel[2] != 0 || pixel[3] != 255;
        }
    }
    EXPECT_EQ(wrong, 0);

    // A minimised window has no picture: an error, and no file.
    EXPECT_FALSE(Engine::Screenshot::TrySave(path.string(), PictureRect{}, error));
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
