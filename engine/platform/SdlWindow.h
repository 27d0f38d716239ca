#pragma once
// `SdlWindow`: the desktop window backend. It owns SDL's video subsystem, one window
// and its OpenGL context, and once a frame turns the window system's events into the
// engine's: mouse, wheel, key and touch events go into the runtime's `InputState` in
// picture coordinates (see Letterbox.h: a press in the letterbox bars is dropped, a
// drag out of the picture stays on its edge, the first finger also drives pointer
// button 0 as on a phone, and SDL's mouse events made up from touches are dropped so
// a tap counts once), SDL scan codes are mapped to `KeyCode`, F11 toggles desktop
// fullscreen, focus changes become `Runtime::SendApplicationFocus`, minimise and
// restore become `Runtime::SendApplicationPause`, and the close button becomes
// `CloseRequested`. `Engine::Screen` follows the picture's size.
//
// SDL stays inside SdlWindow.cpp, so this header is safe for the executable to
// include. SDL's own SIGINT / SIGTERM handlers are turned off: the executable owns
// the signals. Uses the engine's input, loop, render and log. Main thread only; one
// window at a time.

#include "engine/render/PictureRect.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Runtime;

struct WindowSettings {
    std::string Title;
    // Size at open in screen pixels; the player may resize the window.
    int Width = 540;
    int Height = 960;
    // Desktop fullscreen at open (F11 toggles it while playing).
    bool Fullscreen = false;
    // A window nobody sees (display tests): same context, never shown.
    bool Hidden = false;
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
    // Starts SDL video and opens a resizable, high-DPI window with an OpenGL 3.3 core
    // context current on this thread (a driver without 3.3 is WindowRefused). Only drivers that reach a
    // screen (X11, Wayland, KMS/DRM) are tried unless SDL_VIDEODRIVER names another, so a machine without a
    // display fails with NoDisplay instead of getting an invisible offscreen window. On failure returns null,
    // sets `failure` and sets `error` to SDL's own message; nothing is logged, so the caller decides how to
    // report it. Refused (NoDisplay) while another window is open.
    static std::unique_ptr<SdlWindow> TryOpen(const WindowSettings& settings, WindowFailure& failure,
                                              std::string& error);

    // Closes the window and its context. SDL video stays up until the process exits, so
    // the next window opens without starting it again.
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
    // The drawable area in pixels (larger than the window on a high-DPI screen).
    int DrawableWidth() const;
    int DrawableHeight() const;
    // Where the 9:16 picture sits in the drawable area; `Engine::Screen` holds its size.
    PictureRect Picture() const;

    // The last size the window had while not fullscreen, in screen points: what the
    // game remembers for the next run. Starts at the size asked for at open.
    int WindowedWidth() const;
    int WindowedHeight() const;
    // Resizes the window (for a size remembered from the last run, known only once
    // the prefs are open). While fullscreen it is the size the window gets back on
    // leaving. Sides outside 1..16384 are a broken contract: refused.
    void SetWindowedSize(int width, int height);

    bool IsFullscreen() const;
    // Desktop fullscreen on or off (F11 does this from `PumpEvents`).
    void SetFullscreen(bool fullscreen);

    // Shows the frame drawn since the last call.
    void SwapBuffers();

    // Sees every SDL event before the game does, as `const SDL_Event*` (the developer
    // console's window feeds Dear ImGui this way); returning true keeps the event from
    // the game. The window itself still follows resizes, focus, close and F11, and a
    // release of a key, button or finger the game saw go down always reaches the
    // game, so nothing stays stuck down. One observer at a time; an empty function
    // removes it.
    using RawEventObserver = std::function<bool(const void* sdlEvent)>;
    void SetRawEventObserver(RawEventObserver observer);
    // For code inside engine/ that must hand SDL and OpenGL their own handles:
    // the `SDL_Window*` and its `SDL_GLContext`.
    void* NativeWindow() const;
    void* GlContext() const;

    // What the driver actually gave, read from the context itself (not what was asked).
    struct ContextInfo {
        int Major = 0;
        int Minor = 0;
        bool Core = false;
    };
    ContextInfo Context() const;

private:
    struct State;

    explicit SdlWindow(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace Engine
