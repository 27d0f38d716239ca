/*
 * Draws the game's picture first, then the developer console over it, and swaps the buffers last.
 * The constructor builds the console's host, overlay and window in that order and gives up at the
 * first one missing, while the renderer is always created. Both ways of presenting run the same
 * two steps and differ only in what happens between them.
 */
#include "WindowPresenter.h"

#include "app/console/ConsoleConfig.h"
#include "app/console/ConsoleWindowHost.h"
#include "engine/devtools/ConsoleWindow.h"
#include "engine/devtools/ImGuiOverlay.h"
#include "engine/gl/FrameRenderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/log/Log.h"
#include "engine/platform/SdlWindow.h"

#include <exception>

namespace Rampart::Game {

WindowPresenter::WindowPresenter(Engine::SdlWindow& window, const std::filesystem::path& dataDirectory)
    : _window(window), _renderer(std::make_unique<Engine::FrameRenderer>()) {
    // Not fatal: the renderer is kept, and each frame still draws through it.
    if (!_renderer->IsValid()) {
        Engine::Log::Error("The renderer's shaders did not build; the picture will be incomplete");
    }
    try {
        _consoleHost =
            App::Console::ConsoleWindowHost::CreateIfEnabled(App::Console::ConsoleConfig::Instance());
    } catch (const std::exception& exception) {
        Engine::Log::Warning("No developer console window: {0}", exception.what());
    }
    // Null when the console was not created or when the exception above was caught; only the
    // exception logs a warning.
    if (!_consoleHost) {
        return;
    }
    std::string error;
    _overlay = Engine::ImGuiOverlay::TryCreate(window, (dataDirectory / "imgui.ini").string(), error);
    if (!_overlay) {
        Engine::Log::Warning("No developer console window: {0}", error);
        // Without an overlay the host has no window to serve, so the three console members end up
        // all null.
        _consoleHost.reset();
        return;
    }
    _consoleWindow = std::make_unique<Engine::ConsoleWindow>(*_consoleHost);
    Engine::Log::Info("Developer console window ready (the back-quote key shows and hides it)");
}

// The console window and its ImGui go before the host they talk to.
WindowPresenter::~WindowPresenter() {
    _consoleWindow.reset();
    _overlay.reset();
    _consoleHost.reset();
}

void WindowPresenter::Present() {
    DrawGame();
    DrawToolsAndSwap();
}

bool WindowPresenter::PresentWithScreenshot(const std::filesystem::path& path, std::string& error) {
    DrawGame();
    const bool saved = Engine::Screenshot::TrySave(path.string(), _window.Picture(), error);
    DrawToolsAndSwap();
    return saved;
}

void WindowPresenter::DrawGame() {
    _renderer->Draw(_window.DrawableWidth(), _window.DrawableHeight(), _window.Picture());
}

void WindowPresenter::DrawToolsAndSwap() {
    // Testing the overlay alone is enough, since a constructed presenter that has one also has
    // `_consoleWindow`.
    if (_overlay) {
        _overlay->BeginFrame();
        _consoleWindow->Draw();
        _overlay->EndFrame();
    }
    _window.SwapBuffers();
}

} // namespace Rampart::Game
