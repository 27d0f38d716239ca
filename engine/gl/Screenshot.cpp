#include "engine/gl/Screenshot.h"

#include "engine/gl/GlFrameReader.h"
#include "engine/render/PngWriter.h"

#include <fmt/format.h>

#include <cstddef>

namespace Engine {

bool Screenshot::TrySave(const std::string& path, const PictureRect& picture, std::string& error) {
    if (picture.Width <= 0 || picture.Height <= 0) {
        error = fmt::format("{0}: no picture to save (the window shows {1} x {2} pixels)", path,
                            picture.Width, picture.Height);
        return false;
    }
    RgbaImage image = ReadFramebuffer(picture);
    // The game draws an opaque picture; whatever alpha blending left in a framebuffer
    // that keeps alpha would make the saved file see-through.
    for (size_t alpha = 3; alpha < image.Pixels.size(); alpha += 4) {
        image.Pixels[alpha] = 255;
    }
    return PngWriter::TryWrite(path, image, error);
}

} // namespace Engine
