#pragma once
// `Sprite`: a rectangle of a texture shown as a picture, with the point it turns and
// stands on (its pivot) and, for sliced images, the borders that keep their size
// when the image stretches. Made in code from a texture (or registered as an asset);
// shared by every image and sprite renderer that shows it.
//
// Units: the rectangle, the borders and `Pivot` are in texture pixels; the
// normalised pivot is a fraction of the rectangle (0, 0 its lower-left corner);
// `PixelsPerUnit` turns pixels into world units for sprite renderers.

#include "engine/math/Vector2.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Rect.h"

#include <memory>
#include <string>

namespace Engine {

class Texture2D;

// Pixels at each edge of a sprite that a sliced image does not stretch.
struct SpriteBorder {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;

    constexpr bool IsZero() const { return Left == 0.0f && Bottom == 0.0f && Right == 0.0f && Top == 0.0f; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    // A sprite of `rect` (pixels) of `texture`, with `normalizedPivot` as a fraction
    // of the rect. Broken contracts, each refused with a null result: no texture, a
    // rect that is empty or leaves the texture, a non-positive pixels-per-unit, borders
    // that are negative or wider than the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect,
                                          Vector2 normalizedPivot, float pixelsPerUnit = 100.0f,
                                          SpriteBorder border = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    Engine::Rect Rect() const { return _rect; }
    Vector2 NormalizedPivot() const { return _normalizedPivot; }
    // The pivot in pixels from the rect's lower-left corner.
    Vector2 Pivot() const { return _rect.Size() * _normalizedPivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    SpriteBorder Border() const { return _border; }

    // The sprite's extent in world units around its pivot (z extent 0), as a sprite
    // renderer with no transform would cover.
    Engine::Bounds Bounds() const;

private:
    Sprite() = default;

    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    Engine::Rect _rect;
    Vector2 _normalizedPivot;
    float _pixelsPerUnit = 100.0f;
    SpriteBorder _border;
};

} // namespace Engine
