#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace Engine::Letterbox {

PictureRect Fit(int drawableWidth, int drawableHeight) {
    if (drawableWidth < 1 || drawableHeight < 1) {
        return {};
    }
    // 64-bit products: a 16384-pixel side times 16 is far from overflow either way,
    // but the window system may report anything.
    int64_t width64 = drawableWidth;
    int64_t height64 = drawableHeight;
    int width = drawableWidth;
    int height = drawableHeight;
    if (width64 * AspectHeight > height64 * AspectWidth) {
        // Wider than the picture: full height, bars left and right.
        width = static_cast<int>((height64 * AspectWidth + AspectHeight / 2) / AspectHeight);
        width = std::clamp(width, 1, drawableWidth);
    } else {
        // Taller (or exact): full width, bars above and below.
        height = static_cast<int>((width64 * AspectHeight + AspectWidth / 2) / AspectWidth);
        height = std::clamp(height, 1, drawableHeight);
    }
    return {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
}

PicturePoint ToPicture(Vector2 windowPoint, const Surface& surface) {
    if (surface.WindowWidth < 1 || surface.WindowHeight < 1 || surface.DrawableWidth < 1 ||
        surface.DrawableHeight < 1) {
        return {};
    }
    PictureRect picture = Fit(surface.DrawableWidth, surface.DrawableHeight);
    float ratioX = static_cast<float>(surface.DrawableWidth) / static_cast<float>(surface.WindowWidth);
    float ratioY = static_cast<float>(surface.DrawableHeight) / static_cast<float>(surface.WindowHeight);
    // Drawable pixels, then flipped to y up, then measured from the picture's corner.
    float x = windowPoint.x * ratioX - static_cast<float>(picture.X);
    float y =
        static_cast<float>(surface.DrawableHeight) - windowPoint.y * ratioY - static_cast<float>(picture.Y);
    float width = static_cast<float>(picture.Width);
    float height = static_cast<float>(picture.Height);
    bool inside = x >= 0.0f && x <= width && y >= 0.0f && y <= height;
    return {Vector2(std::clamp(x, 0.0f, width), std::clamp(y, 0.0f, height)), inside};
}

} // namespace Engine::Letterbox
