#pragma once
// Developer tools drawn over the game: Dear ImGui in the game window's OpenGL context
// (`ImGuiOverlay`) and the developer console's window on top of it (`ConsoleWindow`,
// which talks to the game only through `IConsoleBackend`). ImGui, SDL and OpenGL stay
// inside this folder's .cpp files; its headers are safe for the executable.
//
// Uses the platform window and the log. Main thread only; one overlay at a time.
//
// Per frame: `BeginFrame`, then the tools' `Draw` calls, then `EndFrame` once the game
// has drawn its picture, so the tools land over everything, then the window's swap.

#include <memory>
#include <string>

namespace Engine {

class SdlWindow;

class ImGuiOverlay {
public:
    // Starts ImGui on `window`'s context and puts itself in front of the game's events:
    // ImGui sees every event, and keyboard or mouse events stop there while ImGui
    // wants the keyboard or mouse (typing in the console moves nothing in the game).
    // `iniPath` is where ImGui keeps window placement between runs (in the data
    // directory); empty keeps nothing. Null with `error` set when ImGui's backends
    // refuse the window or an overlay already exists. `window` must outlive the overlay.
    static std::unique_ptr<ImGuiOverlay> TryCreate(SdlWindow& window, const std::string& iniPath,
                                                   std::string& error);

    // Takes itself out of the window's events and shuts ImGui down.
    ~ImGuiOverlay();
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    // Starts ImGui's frame; ImGui windows may be built until `EndFrame`.
    void BeginFrame();
    // Draws the frame's ImGui windows over the whole drawable area. A call without its
    // `BeginFrame` is a broken contract.
    void EndFrame();

    // Whether ImGui took the keyboard or the mouse in the last frame.
    bool WantsKeyboard() const;
    bool WantsMouse() const;

private:
    explicit ImGuiOverlay(SdlWindow& window, std::string iniPath);

    SdlWindow& _window;
    // ImGui keeps the pointer, so the string lives as long as the overlay.
    std::string _iniPath;
    bool _inFrame = false;
};

} // namespace Engine
