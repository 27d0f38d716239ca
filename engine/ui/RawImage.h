#pragma once
// `RawImage`: a texture drawn straight into an element's rect, without a sprite:
// `UvRect` picks the part of the texture (in 0..1 texture coordinates) stretched
// over the rect, and the texture's own filtering blends its pixels (a 2 × 2 texture
// becomes a four-corner gradient).

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

class Texture2D;

class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture);

    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect);

    std::string TypeName() const override { return "RawImage"; }

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
