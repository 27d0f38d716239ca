#pragma once
// Keyboard keys by their meaning on a US layout, the way the game names them.
// The window backend maps its scan codes onto these; anything it cannot map
// arrives as None and is dropped.

namespace Engine {

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    BackQuote, // opens the developer console
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    // The Super (Windows) keys of Linux keyboards.
    LeftCommand,
    RightCommand,
};

// Number of KeyCode values; storage indexed by key uses it. Keep RightCommand last.
inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::RightCommand) + 1;

// True for a real key (not None, not a value cast from outside the enumeration).
constexpr bool IsValidKey(KeyCode key) {
    int value = static_cast<int>(key);
    return value > 0 && value < KeyCodeCount;
}

} // namespace Engine
