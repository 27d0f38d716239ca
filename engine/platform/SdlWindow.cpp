#include "engine/platform/SdlWindow.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Vector2.h"

#include <SDL.h>

#include <array>
#include <cassert>

namespace Engine {
namespace {

bool s_windowOpen = false;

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

} // namespace

struct SdlWindow::State {
    // A finger SDL is tracking, given the small id (its slot) the engine sees.
    struct Finger {
        SDL_TouchID Device = 0;
        SDL_FingerID Id = 0;
        bool Down = false;
    };

    SDL_Window* Window = nullptr;
    int Width = 0;
    int Height = 0;
    bool Focused = false;
    bool Minimised = false;
    bool CloseRequested = false;
    // Fingers past the input state's limit are never tracked, so they need no slot.
    std::array<Finger, InputState::MaxTouches> Fingers{};
    // The slot of the finger that drives pointer button 0; -1 while none does.
    int PointerFinger = -1;

    // SDL's y grows downwards from the top; the engine's grows upwards from the bottom.
    Vector2 FromWindow(int x, int y) const {
        return {static_cast<float>(x), static_cast<float>(Height - 1 - y)};
    }
    // Touch positions arrive normalised to the window, 0 to 1 on each axis.
    Vector2 FromTouch(float x, float y) const {
        return {x * static_cast<float>(Width - 1), (1.0f - y) * static_cast<float>(Height - 1)};
    }

    int FindFinger(SDL_TouchID device, SDL_FingerID id) const {
        for (int slot = 0; slot < static_cast<int>(Fingers.size()); ++slot) {
            const Finger& finger = Fingers[static_cast<size_t>(slot)];
            if (finger.Down && finger.Device == device && finger.Id == id) {
                return slot;
            }
        }
        return -1;
    }
    int FreeFingerSlot() const {
        for (int slot = 0; slot < static_cast<int>(Fingers.size()); ++slot) {
            if (!Fingers[static_cast<size_t>(slot)].Down) {
                return slot;
            }
        }
        return -1;
    }

    void HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime);
    void HandleFinger(Uint32 type, const SDL_TouchFingerEvent& event, InputState& input);
    void HandleEvent(const SDL_Event& event, Runtime& runtime);
};

void SdlWindow::State::HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Width = event.data1;
        Height = event.data2;
        break;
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
}

void SdlWindow::State::HandleFinger(Uint32 type, const SDL_TouchFingerEvent& event, InputState& input) {
    Vector2 position = FromTouch(event.x, event.y);
    if (type == SDL_FINGERDOWN) {
        int slot = FreeFingerSlot();
        if (slot < 0) {
            return;
        }
        Fingers[static_cast<size_t>(slot)] = Finger{event.touchId, event.fingerId, true};
        input.Inject(InputEvent::TouchBegan(slot, position));
        // As on a phone, the first finger down is also the pointer; SDL's own
        // emulated mouse events are dropped in HandleEvent so it is not seen twice.
        if (PointerFinger < 0) {
            PointerFinger = slot;
            input.Inject(InputEvent::PointerPressed(0, position));
        }
        return;
    }
    int slot = FindFinger(event.touchId, event.fingerId);
    if (slot < 0) {
        return;
    }
    bool drivesPointer = slot == PointerFinger;
    if (type == SDL_FINGERMOTION) {
        input.Inject(InputEvent::TouchMoved(slot, position));
        if (drivesPointer) {
            input.Inject(InputEvent::PointerMoved(position));
        }
        return;
    }
    input.Inject(InputEvent::TouchEnded(slot, position));
    Fingers[static_cast<size_t>(slot)].Down = false;
    if (drivesPointer) {
        input.Inject(InputEvent::PointerReleased(0, position));
        PointerFinger = -1;
    }
}

void SdlWindow::State::HandleEvent(const SDL_Event& event, Runtime& runtime) {
    InputState& input = runtime.Input();
    switch (event.type) {
    case SDL_QUIT:
        CloseRequested = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window, runtime);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            input.Inject(InputEvent::PointerMoved(FromWindow(event.motion.x, event.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        int button = ToButton(event.button.button);
        Vector2 position = FromWindow(event.button.x, event.button.y);
        input.Inject(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerPressed(button, position)
                                                       : InputEvent::PointerReleased(button, position));
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        // Some systems report "natural" scrolling inverted; the engine wants the
        // direction the player moved.
        float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.Inject(InputEvent::Wheel(Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign));
        break;
    }
    case SDL_KEYDOWN:
        input.Inject(InputEvent::KeyPressed(ToKeyCode(event.key.keysym.scancode), event.key.repeat != 0));
        break;
    case SDL_KEYUP:
        input.Inject(InputEvent::KeyReleased(ToKeyCode(event.key.keysym.scancode)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.type, event.tfinger, input);
        break;
    default:
        break;
    }
}

std::unique_ptr<SdlWindow> SdlWindow::TryOpen(const WindowSettings& settings, WindowFailure& failure,
                                              std::string& error) {
    assert(!s_windowOpen && "only one SdlWindow may be open at a time");
    if (s_windowOpen) {
        failure = WindowFailure::NoDisplay;
        error = "a window is already open; close it before opening another";
        return nullptr;
    }
    // The executable turns SIGINT and SIGTERM into an orderly quit itself, in
    // windowed and headless runs alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a display SDL falls back on its offscreen driver and "succeeds" with a
    // window nobody can see. Only drivers that reach a screen count; SDL_VIDEODRIVER
    // in the environment still wins, so offscreen or dummy can be chosen on purpose.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ScreenVideoDrivers, SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        failure = WindowFailure::NoDisplay;
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.Width, settings.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        failure = WindowFailure::WindowRefused;
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->Window = window;
    SDL_GetWindowSize(window, &state->Width, &state->Height);
    s_windowOpen = true;
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(state)));
}

SdlWindow::SdlWindow(std::unique_ptr<State> state) : _state(std::move(state)) {}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(_state->Window);
    SDL_Quit();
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
    return _state->Width;
}

int SdlWindow::Height() const {
    return _state->Height;
}

} // namespace Engine
