#pragma once
// `GlTextures`: the OpenGL textures of the engine's `Texture2D` models. A texture is
// uploaded the first time it is drawn and again whenever its revision moves (the
// model's `Apply`), with its wrap and filter modes; a texture whose model has been
// freed is deleted at the next `Collect`. `White()` is a 1 × 1 white texture, for
// untextured draws through the same shader.

#include "engine/gl/Gl.h"

#include <memory>
#include <unordered_map>

namespace Engine {

class Texture2D;

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The texture's GL name, uploaded as needed; `White()` for null.
    GLuint Get(const std::shared_ptr<Texture2D>& texture);
    GLuint White() const { return _white; }
    // Deletes the GL textures of models nobody holds any more; call once a frame.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Texture2D> Model;
        GLuint Name = 0;
        uint32_t Revision = 0;
    };

    static void Upload(const Texture2D& texture, GLuint name);

    std::unordered_map<const Texture2D*, Entry> _entries;
    GLuint _white = 0;
};

} // namespace Engine
