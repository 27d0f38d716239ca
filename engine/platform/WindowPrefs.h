#pragma once
// `WindowPrefs`: the window the player left last time, remembered in a `PrefsStore`
// so the next run opens the same way: the windowed size in screen points and whether
// the game was fullscreen. A value the store does not hold, or holds in a form no
// window could have, falls back to the default (540 × 960, windowed) rather than
// opening a window of no or absurd size. Uses the engine's prefs store and log.

#include "engine/prefs/PrefsStore.h"

#include <string_view>

namespace Engine {

// The remembered window.
struct WindowPlacement {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    int Width = DefaultWidth;
    int Height = DefaultHeight;
    bool Fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

class WindowPrefs {
public:
    static constexpr std::string_view WidthKey = "window.width";
    static constexpr std::string_view HeightKey = "window.height";
    static constexpr std::string_view FullscreenKey = "window.fullscreen";
    // A side past this is damage, not a screen.
    static constexpr int MaxSide = 16384;

    // The remembered placement. Width and height fall back together to the default
    // size when either is missing or unusable (not a whole number, below 1 or past
    // MaxSide), and the fullscreen flag to windowed when it is not 0 or 1; each value
    // present but unusable logs a warning naming its key.
    static WindowPlacement Load(const PrefsStore& store);

    // Writes `placement` (the window's last windowed size, see
    // `SdlWindow::WindowedWidth`) and commits the store. False when the store could
    // not save (the store logs why). A size outside 1..MaxSide is a broken contract:
    // nothing is written.
    static bool Save(PrefsStore& store, const WindowPlacement& placement);
};

} // namespace Engine
