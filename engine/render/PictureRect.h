#pragma once
// `PictureRect`: where the game's portrait picture sits in the window's drawable
// area, in drawable pixels (high-DPI pixels, not screen points), x right and y up
// from the lower-left corner as OpenGL counts them. The rest of the drawable area is
// letterbox bars. The window sets it; the renderers draw into it.

namespace Engine {

struct PictureRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const PictureRect&) const = default;
};

} // namespace Engine
