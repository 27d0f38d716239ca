#pragma once
// `WindowPresenter`: shows each frame of a windowed run: the game's picture, the
// developer console's window over it where the console configuration enables it, and
// the screenshot asked for on the command line (of the picture alone, without the
// console). Owns the renderer and the console window; the window must outlive it.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {
class ConsoleWindow;
class FrameRenderer;
class ImGuiOverlay;
class SdlWindow;
} // namespace Engine

namespace Rampart::App::Console {
class ConsoleWindowHost;
}

namespace Rampart::Game {

class WindowPresenter {
public:
    // ImGui keeps its window placement in `dataDirectory`. A console that cannot start
    // is logged and the game plays on without it.
    WindowPresenter(Engine::SdlWindow& window, const std::filesystem::path& dataDirectory);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Draws the frame the runtime just stepped and swaps it onto the screen.
    void Present();
    // The same, first saving the picture to `path` as a PNG. False with `error` set
    // when the file could not be written; the frame is shown either way.
    bool PresentWithScreenshot(const std::filesystem::path& path, std::string& error);

private:
    void DrawGame();
    void DrawToolsAndSwap();

    Engine::SdlWindow& _window;
    std::unique_ptr<Engine::FrameRenderer> _renderer;
    std::unique_ptr<App::Console::ConsoleWindowHost> _consoleHost;
    std::unique_ptr<Engine::ImGuiOverlay> _overlay;
    std::unique_ptr<Engine::ConsoleWindow> _consoleWindow;
};

} // namespace Rampart::Game
