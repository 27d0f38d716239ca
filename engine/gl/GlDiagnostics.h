#pragma once
// Small checks of the OpenGL context for display tests and developer tools, so that
// code outside engine/ never needs OpenGL's own headers.

#include "engine/render/PictureRect.h"

#include <string>

namespace Engine {

class GlDiagnostics {
public:
    GlDiagnostics() = delete;

    // Every error OpenGL recorded since the last call, by name ("GL_INVALID_ENUM, ..."),
    // empty when there were none. Reading them also clears them.
    static std::string TakeErrors();

    // Fills `rect` of the current framebuffer with one colour (components 0 to 1),
    // touching nothing outside it and leaving the scissor state as it was.
    static void Clear(const PictureRect& rect, float red, float green, float blue, float alpha);
};

} // namespace Engine
