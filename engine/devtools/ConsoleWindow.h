#pragma once
// `ConsoleWindow`: the developer console as an ImGui window over the game: the output
// so far in a scrolling log, and an input line (Enter runs it, Up and Down walk the
// lines entered before). The back-quote key shows and hides it. Everything it runs
// goes through `IConsoleBackend`; the window itself keeps only the line being typed.

#include "engine/devtools/IConsoleBackend.h"

#include <array>
#include <cstddef>

namespace Engine {

class ConsoleWindow {
public:
    // Longest line the input takes, in bytes.
    static constexpr std::size_t MaxInputBytes = 511;
    // Where Up and Down stand while no earlier line is shown: the fresh line.
    static constexpr std::ptrdiff_t FreshLine = -1;

    // `backend` must outlive the window.
    explicit ConsoleWindow(IConsoleBackend& backend, bool shownAtStart = true);

    // Builds the window for this frame; call between ImGuiOverlay's BeginFrame and
    // EndFrame every frame, shown or not, so the toggle key is seen. Allocates nothing
    // of its own.
    void Draw();

    bool IsShown() const { return _shown; }
    void SetShown(bool shown);

    // Where Up (`older` true) or Down moves from `position` among `count` entered lines:
    // Up from the fresh line goes to the newest, stops at the oldest; Down past the
    // newest comes back to the fresh line.
    static std::ptrdiff_t StepHistory(std::ptrdiff_t position, std::size_t count, bool older);

private:
    void DrawOutput();
    void DrawInput(bool togglePressed);
    void RunInput();

    IConsoleBackend& _backend;
    std::array<char, MaxInputBytes + 1> _input{};
    std::ptrdiff_t _historyPosition = FreshLine;
    bool _shown;
    bool _focusInput;
    bool _scrollToBottom = true;
};

} // namespace Engine
