/*
 * Builds sprites from checked values and measures them in world units. `Create` tests the texture,
 * rect, scale and borders in turn and stops at the first failure; its texture test must come
 * first, as the rect test reads the texture's size. `Bounds` relies on the scale test when it
 * divides.
 */
#include "engine/render/Sprite.h"

#include "engine/log/Contract.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect,
                                       Vector2 normalizedPivot, float pixelsPerUnit, SpriteBorder border) {
    if (!texture) {
        ContractFailed("Sprite refused: it needs a texture");
        return nullptr;
    }
    // Written as `!(size > 0)` so that a NaN size, which fails every comparison, is refused too.
    if (!(rect.Width > 0.0f) || !(rect.Height > 0.0f) || rect.X < 0.0f || rect.Y < 0.0f ||
        rect.XMax() > static_cast<float>(texture->Width()) ||
        rect.YMax() > static_cast<float>(texture->Height())) {
        ContractFailed(
            "Sprite of rect ({0}, {1}, {2}, {3}) refused: it must be non-empty and inside the {4} x {5} "
            "texture '{6}'",
            rect.X, rect.Y, rect.Width, rect.Height, texture->Width(), texture->Height(), texture->Name());
        return nullptr;
    }
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        ContractFailed("Sprite refused: pixels per unit must be above 0, not {0}", pixelsPerUnit);
        return nullptr;
    }
    bool bordersFit = border.Left >= 0.0f && border.Right >= 0.0f && border.Bottom >= 0.0f &&
                      border.Top >= 0.0f && border.Left + border.Right <= rect.Width &&
                      border.Bottom + border.Top <= rect.Height;
    if (!bordersFit) {
        ContractFailed("Sprite refused: its borders must be 0 or more and fit inside its {0} x {1} rect",
                       rect.Width, rect.Height);
        return nullptr;
    }
    // The constructor is private, so `std::make_shared` could not call it.
    std::shared_ptr<Sprite> sprite(new Sprite());
    // Must come before the move below, which leaves `texture` null.
    sprite->_name = texture->Name();
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_normalizedPivot = normalizedPivot;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    sprite->_border = border;
    return sprite;
}

Engine::Bounds Sprite::Bounds() const {
    Vector2 size = _rect.Size() / _pixelsPerUnit;
    // The centre as seen from the pivot: a 200 x 100 rect at 100 pixels per unit measures 2 x 1,
    // and a pivot of (0.5, 0) puts the centre at (0, 0.5).
    Vector2 center = size * (Vector2(0.5f, 0.5f) - _normalizedPivot);
    return {Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f)};
}

} // namespace Engine
