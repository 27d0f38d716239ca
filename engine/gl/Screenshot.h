#pragma once
// Screenshots: the game's picture as drawn this frame, saved as a PNG file.

#include "engine/render/PictureRect.h"

#include <string>

namespace Engine {

class Screenshot {
public:
    Screenshot() = delete;

    // Reads `picture` from the current framebuffer (call after the frame is drawn and
    // before `SdlWindow::SwapBuffers`, while the back buffer still holds it) and saves
    // it to `path` (see PngWriter). False with `error` set when the picture is empty
    // (a minimised window) or the file cannot be written.
    static bool TrySave(const std::string& path, const PictureRect& picture, std::string& error);
};

} // namespace Engine
