#pragma once
// `Screen`: the size of the game's picture in pixels — the portrait area that the
// renderer letterboxes into the window, not the window itself. Screen-space canvases
// scale to it and pointer positions are measured in it (y up from its lower-left
// corner). The window backend sets it when the picture changes; headless runs keep
// the reference picture, 1080 × 1920, unless a test sets another.
//
// Process-wide, main thread only. `Revision` moves on every change of size, so that
// a canvas can tell in one comparison per frame whether it must lay itself out again.

#include <cstdint>

namespace Engine {

class Screen {
public:
    static constexpr int ReferenceWidth = 1080;
    static constexpr int ReferenceHeight = 1920;

    static int Width();
    static int Height();
    // Sizes below 1 pixel are a broken contract (a minimised window must not reach
    // here): refused, the size stays.
    static void SetSize(int width, int height);
    static uint32_t Revision();
};

} // namespace Engine
