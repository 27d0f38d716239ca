#pragma once
// `Letterbox`: where the game's 9:16 portrait picture sits in a window of any shape,
// and how a point the window system reports (screen points, y down from the window's
// top-left, as SDL gives mouse and touch positions) becomes a point of the picture
// (pixels of `Engine::Screen`, y up from the picture's lower-left corner). Pure
// arithmetic with no window or OpenGL behind it, so headless tests check it and
// `SdlWindow` calls the same functions for every pointer event.

#include "engine/math/Vector2.h"
#include "engine/render/PictureRect.h"

namespace Engine::Letterbox {

// The picture's shape: width to height.
constexpr int AspectWidth = 9;
constexpr int AspectHeight = 16;

// The largest 9:16 rectangle centred in a drawable area of `drawableWidth` ×
// `drawableHeight` pixels, in whole pixels (the spare pixel of an odd bar goes to the
// right or top bar). At least 1 × 1 when the area is at least 1 × 1; empty (all zero)
// when it is not, as for a minimised window.
PictureRect Fit(int drawableWidth, int drawableHeight);

// The window as SDL measures it: its size in screen points and its drawable area in
// pixels. The two differ by the pixel ratio on a high-DPI screen.
struct Surface {
    int WindowWidth = 0;
    int WindowHeight = 0;
    int DrawableWidth = 0;
    int DrawableHeight = 0;
};

struct PicturePoint {
    // Picture pixels, y up from the lower-left corner, clamped to the picture's edges
    // so that a pointer dragged out into the bars stays on the picture's border.
    Vector2 Position;
    // False when the point lies in the letterbox bars or outside the window; a point on
    // the picture's edge counts as inside.
    bool Inside = false;
};

// Maps `windowPoint` (screen points, y down, continuous: the top-left corner of the
// window is 0, 0 and its bottom-right corner is WindowWidth, WindowHeight) onto the
// picture that `Fit` places in `surface`'s drawable area. A surface without area maps
// every point to the origin, outside.
PicturePoint ToPicture(Vector2 windowPoint, const Surface& surface);

} // namespace Engine::Letterbox
