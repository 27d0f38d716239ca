/*
 * Stores a texture's colours in one row-by-row vector and checks each access against its size. The
 * setters leave `_revision` alone, so changed pixels count as final only once the caller has
 * called `Apply`.
 */
#include "engine/render/Texture2D.h"

#include "engine/log/Contract.h"

namespace Engine {

Texture2D::Texture2D(int width, int height) {
    if (width < 1 || height < 1) {
        ContractFailed("Texture of {0} x {1} pixels refused: both sides must be at least 1", width, height);
        return;
    }
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color::Clear());
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!IsInside(x, y)) {
        ContractFailed("Pixel ({0}, {1}) of texture '{2}' ({3} x {4}) refused: outside the texture", x, y,
                       _name, _width, _height);
        return Color::Clear();
    }
    // In a texture 4 wide, pixel (1, 2) is element 2 * 4 + 1 = 9. The casts come before the
    // multiplication so that it cannot overflow `int`.
    return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!IsInside(x, y)) {
        ContractFailed("Pixel ({0}, {1}) of texture '{2}' ({3} x {4}) refused: outside the texture", x, y,
                       _name, _width, _height);
        return;
    }
    _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = color;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    // Only the count is compared, so 8 colours laid out for 2 x 4 also pass for 4 x 2.
    if (pixels.size() != _pixels.size()) {
        ContractFailed("{0} pixels refused for texture '{1}': it holds {2} x {3}", pixels.size(), _name,
                       _width, _height);
        return;
    }
    _pixels = pixels;
}

} // namespace Engine
