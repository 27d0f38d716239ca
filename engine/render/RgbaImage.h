#pragma once
// `RgbaImage`: plain 8-bit RGBA pixels, rows from the top down, as image files keep
// them: what a screenshot reads back from the frame and what the PNG writer saves.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct RgbaImage {
    int Width = 0;
    int Height = 0;
    // Width × Height × 4 bytes.
    std::vector<uint8_t> Pixels;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    // The four bytes of pixel (x, y), y from the top. No bounds check: callers stay inside.
    const uint8_t* At(int x, int y) const {
        return Pixels.data() +
               (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
    }
};

} // namespace Engine
