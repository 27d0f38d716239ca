#pragma once
// Reading back what was drawn: screenshots save it, display tests check its pixels.

#include "engine/render/PictureRect.h"
#include "engine/render/RgbaImage.h"

namespace Engine {

// The pixels of `rect` of the current framebuffer (the back buffer, before the swap),
// rows from the top down. An empty rect gives an empty image.
RgbaImage ReadFramebuffer(const PictureRect& rect);

} // namespace Engine
