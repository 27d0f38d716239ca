/*
 * Turns texture models into GL textures and keeps them in a map keyed by the model's address.
 * `Get` decides from the entry's weak pointer and revision whether to create, refill or reuse the
 * GL texture, and `Upload` converts the pixels and sets the filter and wrap modes. The weak
 * pointer does not keep a model alive, so `Collect` can tell which entries to delete.
 */
#include "engine/gl/GlTextures.h"

#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

GLint ToGlWrap(TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Clamp:
        return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror:
        return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat:
    default:
        return GL_REPEAT;
    }
}

uint8_t ToByte(float channel) {
    // Adding 0.5 before the cut rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes
    // 255.5, cut to 255. Clamping comes first because a float outside the byte's range has no
    // defined conversion.
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

GlTextures::GlTextures() {
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextures::~GlTextures() {
    for (auto& [model, entry] : _entries) {
        glDeleteTextures(1, &entry.Name);
    }
    glDeleteTextures(1, &_white);
}

GLuint GlTextures::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        return _white;
    }
    auto [found, isNew] = _entries.try_emplace(texture.get());
    Entry& entry = found->second;
    // The same address can come back for a new texture once the old one is freed.
    if (!isNew && entry.Model.expired()) {
        glDeleteTextures(1, &entry.Name);
        entry = Entry{};
        isNew = true;
    }
    if (isNew) {
        entry.Model = texture;
        glGenTextures(1, &entry.Name);
        entry.Revision = texture->Revision();
        Upload(*texture, entry.Name);
    } else if (entry.Revision != texture->Revision()) {
        entry.Revision = texture->Revision();
        Upload(*texture, entry.Name);
    }
    return entry.Name;
}

void GlTextures::Collect() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.Model.expired()) {
            glDeleteTextures(1, &it->second.Name);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

// The model keeps rows bottom-up (pixel (0, 0) is the lower-left corner), which is
// OpenGL's order, so the rows go up as they are.
void GlTextures::Upload(const Texture2D& texture, GLuint name) {
    const std::vector<Color>& pixels = texture.Pixels();
    std::vector<uint8_t> bytes(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        bytes[i * 4 + 0] = ToByte(pixels[i].r);
        bytes[i * 4 + 1] = ToByte(pixels[i].g);
        bytes[i * 4 + 2] = ToByte(pixels[i].b);
        bytes[i * 4 + 3] = ToByte(pixels[i].a);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are packed without padding; under an alignment of 8, a texture 3 wide would have its
    // 12-byte rows read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    const bool mipmaps = texture.Filter() == FilterMode::Trilinear;
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    const GLint magnify = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // A mipmapping filter on a texture without its mip levels can leave it incomplete, so it goes
    // with `mipmaps` alone. Magnifying has no mipmap filters, hence plain linear there for
    // Trilinear.
    const GLint minify = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGlWrap(texture.WrapMode()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGlWrap(texture.WrapMode()));
}

} // namespace Engine
