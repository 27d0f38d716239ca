/*
 * Copies a rectangle of the framebuffer into memory and turns its rows over.
 */
#include "engine/gl/GlFrameReader.h"

#include "engine/gl/Gl.h"

#include <cstring>

namespace Engine {

RgbaImage ReadFramebuffer(const PictureRect& rect) {
    RgbaImage image;
    if (rect.Width <= 0 || rect.Height <= 0) {
        return image;
    }
    image.Width = rect.Width;
    image.Height = rect.Height;
    const size_t rowBytes = static_cast<size_t>(rect.Width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(rect.Height));
    // Alignment 1 packs rows without padding, whatever was set before: a width of 3 takes 12
    // bytes, which an alignment of 8 would stretch to 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.X, rect.Y, rect.Width, rect.Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL reads from the bottom row up; images are kept top-down.
    image.Pixels.resize(bottomUp.size());
    // With a height of 3, image row 0 comes from buffer row 2.
    for (int row = 0; row < rect.Height; ++row) {
        std::memcpy(image.Pixels.data() + static_cast<size_t>(row) * rowBytes,
                    bottomUp.data() + static_cast<size_t>(rect.Height - 1 - row) * rowBytes, rowBytes);
    }
    return image;
}

} // namespace Engine
