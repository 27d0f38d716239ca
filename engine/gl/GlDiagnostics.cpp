/*
 * Reads out OpenGL's recorded errors as text and clears a rectangle by way of the scissor test.
 * Both work on whatever context is current.
 */
#include "engine/gl/GlDiagnostics.h"

#include "engine/gl/Gl.h"

namespace Engine {

namespace {

const char* NameOf(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "unknown OpenGL error";
    }
}

// A context that is lost keeps reporting errors; stop after this many.
constexpr int MaxErrors = 16;

} // namespace

std::string GlDiagnostics::TakeErrors() {
    std::string errors;
    // Each glGetError call returns and clears one recorded error, so it takes a loop to empty them
    // all. Two errors come out as "GL_INVALID_ENUM, GL_INVALID_VALUE".
    for (int count = 0; count < MaxErrors; ++count) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            break;
        }
        if (!errors.empty()) {
            errors += ", ";
        }
        errors += NameOf(error);
    }
    return errors;
}

void GlDiagnostics::Clear(const PictureRect& rect, float red, float green, float blue, float alpha) {
    if (rect.Width <= 0 || rect.Height <= 0) {
        return;
    }
    // The scissor box is what limits glClear to `rect`, so its switch and box are saved here and
    // put back below.
    const GLboolean scissorWasOn = glIsEnabled(GL_SCISSOR_TEST);
    GLint scissor[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.X, rect.Y, rect.Width, rect.Height);
    // Unlike the scissor state, the clear colour set here stays in the context afterwards.
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (scissorWasOn == GL_FALSE) {
        glDisable(GL_SCISSOR_TEST);
    }
}

} // namespace Engine
