/*
 * Stores a texture and a UV rect, calling MarkChanged only when a setter is given something
 * different from the stored one.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture2D.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == _texture) {
        return;
    }
    _texture = std::move(texture);
    MarkChanged();
}

void RawImage::SetUvRect(Rect uvRect) {
    if (uvRect == _uvRect) {
        return;
    }
    _uvRect = uvRect;
    MarkChanged();
}

} // namespace Engine
