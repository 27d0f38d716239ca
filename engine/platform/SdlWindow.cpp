#include "engine/platform/SdlWindow.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Contract.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/PointerRouter.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <bitset>
#include <cassert>
#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

bool s_windowOpen = false;
bool s_videoStarted = false;

// SDL's Linux video drivers that show a window to a person, in SDL's own order.
constexpr const char* ScreenVideoDrivers = "x11,wayland,KMSDRM";

KeyCode Offset(KeyCode first, int offset) {
    return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

static_assert(static_cast<int>(KeyCode::Z) - static_cast<int>(KeyCode::A) == SDL_SCANCODE_Z - SDL_SCANCODE_A);
static_assert(static_cast<int>(KeyCode::Alpha9) - static_cast<int>(KeyCode::Alpha1) ==
              SDL_SCANCODE_9 - SDL_SCANCODE_1);
static_assert(static_cast<int>(KeyCode::F12) - static_cast<int>(KeyCode::F1) ==
              SDL_SCANCODE_F12 - SDL_SCANCODE_F1);

// Scan codes name the physical key by its place on a US keyboard, which is what
// KeyCode means; keys the game has no name for map to None and are dropped.
KeyCode ToKeyCode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return Offset(KeyCode::A, code - SDL_SCANCODE_A);
    }
    // SDL orders the digit row 1..9, 0 as the keyboard does.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return Offset(KeyCode::Alpha1, code - SDL_SCANCODE_1);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return Offset(KeyCode::F1, code - SDL_SCANCODE_F1);
    }
    switch (code) {
    case SDL_SCANCODE_0:
        return KeyCode::Alpha0;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
        return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_GRAVE:
        return KeyCode::BackQuote;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
        return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
        return KeyCode::RightAlt;
    case SDL_SCANCODE_LGUI:
        return KeyCode::LeftCommand;
    case SDL_SCANCODE_RGUI:
        return KeyCode::RightCommand;
    default:
        return KeyCode::None;
    }
}

// SDL numbers buttons 1 left, 2 middle, 3 right; the engine 0 left, 1 right,
// 2 middle. Side buttons land past 2, where the input state drops them.
int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return sdlButton + 1;
    }
}

void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Video starts with the first window and stays up until the process exits: stopping
// SDL's X11 driver and starting it again at once sometimes fails to find the display
// (seen under Xvfb), and the game opens one window in its life anyway. Only the video
// subsystem: the sound device has its own.
bool StartVideo(std::string& error) {
    if (s_videoStarted) {
        return true;
    }
    // The executable turns SIGINT and SIGTERM into an orderly quit itself, in
    // windowed and headless runs alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a display SDL falls back on its offscreen driver and "succeeds" with a
    // window nobody can see. Only drivers that reach a screen count; SDL_VIDEODRIVER
    // in the environment still wins, so offscreen or dummy can be chosen on purpose.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ScreenVideoDrivers, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    s_videoStarted = true;
    std::atexit(StopVideo);
    return true;
}

} // namespace

struct SdlWindow::State {
    SDL_Window* Window = nullptr;
    SDL_GLContext Context = nullptr;
    PictureRect Picture;
    int WindowedWidth = 0;
    int WindowedHeight = 0;
    bool Fullscreen = false;
    bool Focused = false;
    bool Minimised = false;
    bool CloseRequested = false;
    RawEventObserver Observer;
    // Holds the window's surface: the picture maths for pointer events and sizes alike.
    PointerRouter Pointer;
    // Keys the game saw go down: their release always reaches it, even when the raw
    // observer takes the event.
    std::bitset<KeyCodeCount> KeysHeld;

    void RefreshGeometry();
    void ApplyFullscreen(bool fullscreen);
    void HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime);
    void HandleFinger(const SDL_TouchFingerEvent& event, bool observed, InputState& input);
    void HandleKey(const SDL_KeyboardEvent& event, bool observed, InputState& input);
    void HandleEvent(const SDL_Event& event, Runtime& runtime);
};

// Reads the window's size and drawable size back from SDL and moves the picture (and
// `Screen`) with them. Called for every window event, which covers resizes, fullscreen
// and a move to a screen of another pixel density alike.
void SdlWindow::State::RefreshGeometry() {
    int width = 0;
    int height = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GetWindowSize(Window, &width, &height);
    SDL_GL_GetDrawableSize(Window, &drawableWidth, &drawableHeight);
    Uint32 flags = SDL_GetWindowFlags(Window);
    Fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A minimised window reports no area (or a stale one): the picture stays as it
    // was, so nothing is laid out for a window nobody sees.
    if ((flags & SDL_WINDOW_MINIMIZED) != 0 || width < 1 || height < 1 || drawableWidth < 1 ||
        drawableHeight < 1) {
        return;
    }
    Pointer.SetSurface({width, height, drawableWidth, drawableHeight});
    if (!Fullscreen && (flags & SDL_WINDOW_MAXIMIZED) == 0) {
        WindowedWidth = width;
        WindowedHeight = height;
    }
    PictureRect picture = Letterbox::Fit(drawableWidth, drawableHeight);
    if (picture.Width != Picture.Width || picture.Height != Picture.Height) {
        Screen::SetSize(picture.Width, picture.Height);
    }
    Picture = picture;
}

void SdlWindow::State::ApplyFullscreen(bool fullscreen) {
    if (fullscreen == Fullscreen) {
        return;
    }
    // Failure leaves the window as it was; RefreshGeometry reads back what happened.
    SDL_SetWindowFullscreen(Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshGeometry();
}

void SdlWindow::State::HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
    // Window systems repeat focus and restore events; the game hears each change once.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
        bool focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        if (focused != Focused) {
            Focused = focused;
            runtime.SendApplicationFocus(focused);
        }
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!Minimised) {
            Minimised = true;
            runtime.SendApplicationPause(true);
        }
        break;
    // A window minimised while maximised comes back as maximised, not restored.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (Minimised) {
            Minimised = false;
            runtime.SendApplicationPause(false);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        CloseRequested = true;
        break;
    default:
        break;
    }
    RefreshGeometry();
}

void SdlWindow::State::HandleFinger(const SDL_TouchFingerEvent& event, bool observed, InputState& input) {
    // Touches SDL makes up from the mouse would press pointer button 0 a second time.
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    Vector2 position(event.x, event.y);
    switch (event.type) {
    case SDL_FINGERDOWN:
        Pointer.FingerDown(event.touchId, event.fingerId, position, observed, input);
        break;
    case SDL_FINGERMOTION:
        Pointer.FingerMoved(event.touchId, event.fingerId, position, observed, input);
        break;
    default:
        Pointer.FingerUp(event.touchId, event.fingerId, position, input);
        break;
    }
}

void SdlWindow::State::HandleKey(const SDL_KeyboardEvent& event, bool observed, InputState& input) {
    // F11 belongs to the window: it toggles fullscreen and the game never sees it.
    if (event.keysym.scancode == SDL_SCANCODE_F11) {
        if (event.type == SDL_KEYDOWN && event.repeat == 0) {
            ApplyFullscreen(!Fullscreen);
        }
        return;
    }
    KeyCode key = ToKeyCode(event.keysym.scancode);
    if (key == KeyCode::None) {
        return;
    }
    auto index = static_cast<size_t>(key);
    if (event.type == SDL_KEYDOWN) {
        if (observed) {
            return;
        }
        // A repeat is no press (the input state drops it), so it holds nothing either.
        KeysHeld[index] = KeysHeld[index] || event.repeat == 0;
        input.Inject(InputEvent::KeyPressed(key, event.repeat != 0));
        return;
    }
    if (!KeysHeld[index]) {
        return;
    }
    KeysHeld[index] = false;
    input.Inject(InputEvent::KeyReleased(key));
}

void SdlWindow::State::HandleEvent(const SDL_Event& event, Runtime& runtime) {
    bool observed = Observer && Observer(&event);
    InputState& input = runtime.Input();
    switch (event.type) {
    case SDL_QUIT:
        CloseRequested = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window, runtime);
        break;
    // SDL's mouse events made up from a touch: the finger itself is already routed.
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Pointer.MouseMoved(event.motion.x, event.motion.y, observed, input);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            Pointer.MouseButton(ToButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                event.button.x, event.button.y, observed, input);
        }
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID || observed) {
            break;
        }
        // Some systems report "natural" scrolling inverted; the engine wants the
        // direction the player moved.
        float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.Inject(InputEvent::Wheel(Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key, observed, input);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, observed, input);
        break;
    default:
        break;
    }
}

namespace {

// Asks for the context every renderer is written against. Set before the window is
// made, because SDL picks the window's pixel format from them.
void RequestGlContext() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::TryOpen(const WindowSettings& settings, WindowFailure& failure,
                                              std::string& error) {
    assert(!s_windowOpen && "only one SdlWindow may be open at a time");
    if (s_windowOpen) {
        failure = WindowFailure::NoDisplay;
        error = "a window is already open; close it before opening another";
        return nullptr;
    }
    if (!StartVideo(error)) {
        failure = WindowFailure::NoDisplay;
        return nullptr;
    }
    RequestGlContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.Width, settings.Height, flags);
    if (!window) {
        failure = WindowFailure::WindowRefused;
        error = SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        failure = WindowFailure::WindowRefused;
        error = SDL_GetError();
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Vsync where the driver offers it; without it frames are merely paced by the loop.
    SDL_GL_SetSwapInterval(1);

    auto state = std::make_unique<State>();
    state->Window = window;
    state->Context = context;
    state->WindowedWidth = settings.Width;
    state->WindowedHeight = settings.Height;
    state->Focused = (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    state->RefreshGeometry();
    s_windowOpen = true;
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(state)));
}

SdlWindow::SdlWindow(std::unique_ptr<State> state) : _state(std::move(state)) {}

SdlWindow::~SdlWindow() {
    SDL_GL_MakeCurrent(_state->Window, nullptr);
    SDL_GL_DeleteContext(_state->Context);
    SDL_DestroyWindow(_state->Window);
    s_windowOpen = false;
}

void SdlWindow::PumpEvents(Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _state->HandleEvent(event, runtime);
    }
}

bool SdlWindow::CloseRequested() const {
    return _state->CloseRequested;
}

int SdlWindow::Width() const {
    return _state->Pointer.Surface().WindowWidth;
}

int SdlWindow::Height() const {
    return _state->Pointer.Surface().WindowHeight;
}

int SdlWindow::DrawableWidth() const {
    return _state->Pointer.Surface().DrawableWidth;
}

int SdlWindow::DrawableHeight() const {
    return _state->Pointer.Surface().DrawableHeight;
}

PictureRect SdlWindow::Picture() const {
    return _state->Picture;
}

int SdlWindow::WindowedWidth() const {
    return _state->WindowedWidth;
}

int SdlWindow::WindowedHeight() const {
    return _state->WindowedHeight;
}

void SdlWindow::SetWindowedSize(int width, int height) {
    constexpr int MaxSide = 16384;
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        ContractFailed("SdlWindow::SetWindowedSize: {0}x{1} is outside 1 to {2}", width, height, MaxSide);
        return;
    }
    // SDL keeps a fullscreen window's size for when it leaves fullscreen.
    SDL_SetWindowSize(_state->Window, width, height);
    _state->WindowedWidth = width;
    _state->WindowedHeight = height;
    _state->RefreshGeometry();
}

bool SdlWindow::IsFullscreen() const {
    return _state->Fullscreen;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    _state->ApplyFullscreen(fullscreen);
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(_state->Window);
}

void SdlWindow::SetRawEventObserver(RawEventObserver observer) {
    _state->Observer = std::move(observer);
}

void* SdlWindow::NativeWindow() const {
    return _state->Window;
}

void* SdlWindow::GlContext() const {
    return _state->Context;
}

SdlWindow::ContextInfo SdlWindow::Context() const {
    // OpenGL stays behind engine/gl; these three enumerants are all this needs.
    constexpr unsigned MajorVersion = 0x821B;
    constexpr unsigned MinorVersion = 0x821C;
    constexpr unsigned ProfileMask = 0x9126;
    constexpr int CoreProfileBit = 0x1;
    using GetIntegerv = void (*)(unsigned, int*);
    auto getIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ContextInfo info;
    if (!getIntegerv || SDL_GL_GetCurrentContext() != _state->Context) {
        return info;
    }
    int profile = 0;
    getIntegerv(MajorVersion, &info.Major);
    getIntegerv(MinorVersion, &info.Minor);
    getIntegerv(ProfileMask, &profile);
    info.Core = (profile & CoreProfileBit) != 0;
    return info;
}

} // namespace Engine
