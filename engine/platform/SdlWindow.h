#pragma once
// `SdlWindow`: the desktop window backend. It owns SDL's video subsystem and one
// window, and once a frame turns the window system's events into the engine's:
// mouse, wheel, key and touch events go into the runtime's `InputState` (y flipped
// to bottom-up, SDL scan codes mapped to `KeyCode`, the first finger also driving
// pointer button 0 as on a phone), focus changes become
// `Runtime::SendApplicationFocus`, minimise and restore become
// `Runtime::SendApplicationPause`, and the close button becomes `CloseRequested`.
//
// SDL stays inside SdlWindow.cpp, so this header is safe for the executable to
// include. SDL's own SIGINT / SIGTERM handlers are turned off: the executable owns
// the signals. Uses the engine's input, loop and log. Main thread only; one window
// at a time.

#include <memory>
#include <string>

namespace Engine {

class Runtime;

struct WindowSettings {
    std::string Title;
    // Size at open in screen pixels; the player may resize the window.
    int Width = 540;
    int Height = 960;
};

// Why `SdlWindow::TryOpen` gave no window.
enum class WindowFailure {
    // SDL's video subsystem did not start: usually no X11 or Wayland display.
    NoDisplay,
    // Video started but the window system refused the window.
    WindowRefused,
};

class SdlWindow {
public:
    // Starts SDL video and opens a resizable window. Only drivers that reach a screen
    // (X11, Wayland, KMS/DRM) are tried unless SDL_VIDEODRIVER names another, so a
    // machine without a display fails with NoDisplay instead of getting an invisible
    // offscreen window. On failure returns null, sets
    // `failure` and sets `error` to SDL's own message; nothing is logged, so the
    // caller decides how to report it. Refused (NoDisplay) while another window is open.
    static std::unique_ptr<SdlWindow> TryOpen(const WindowSettings& settings, WindowFailure& failure,
                                              std::string& error);

    // Closes the window and shuts SDL video down.
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Drains every event waiting since the last call into `runtime` (see the header
    // comment). Call once per frame before `Runtime::Step`, so the input reaches that
    // frame. Allocates nothing.
    void PumpEvents(Runtime& runtime);

    // True once the player closed the window (or the session asked the app to quit).
    bool CloseRequested() const;

    // The window's current size in screen pixels, as of the last `PumpEvents`.
    int Width() const;
    int Height() const;

private:
    struct State;

    explicit SdlWindow(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace Engine
