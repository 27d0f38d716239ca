#pragma once
// `UiGeometry`: the triangles that draw an image in its rect and the line layout of a
// text, with no OpenGL in sight, so that every shape the renderer draws can be
// checked headless. Positions come out in the rect's own space (the units of
// `RectTransform::Rect`); the renderer carries them to the rect's world corners.
//
// Radial fills sweep in a space where the swept area is square (the centre to
// each edge it faces counts as 1), so that a quarter of a radial 360 is always a
// corner-to-corner quarter of the rect, whatever its proportions.

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

struct UiVertex {
    Vector2 Position;
    Vector2 Uv;
};

// What an image looks like, apart from its colour.
struct ImageShape {
    ImageType Type = ImageType::Simple;
    Engine::FillMethod Method = Engine::FillMethod::Horizontal;
    int Origin = 0;
    float Amount = 1.0f;
    bool Clockwise = true;
    // The part of the texture drawn, in 0..1 texture coordinates.
    Rect UvRect{0.0f, 0.0f, 1.0f, 1.0f};
    // For sliced images: the sprite's size and its borders, both in sprite pixels;
    // a border keeps that many rect units.
    Vector2 SpriteSize;
    SpriteBorder Border;

    // The shape of `image` as it stands (a flat rect when it has no sprite).
    static ImageShape Of(const Image& image);
};

// One laid-out line of a text: `Length` bytes from `Offset` of the text, its
// lower-left corner at `Position` in the rect's own space.
struct TextLine {
    size_t Offset = 0;
    size_t Length = 0;
    float Width = 0.0f;
    Vector2 Position;
};

class UiGeometry {
public:
    // Appends the triangles (three vertices each) of `shape` in `rect` to `out`.
    // An empty fill or an empty rect appends nothing.
    static void AppendImage(const ImageShape& shape, Rect rect, std::vector<UiVertex>& out);

    // The width of a run of text, in the same units as the rect.
    using MeasureFunction = std::function<float(std::string_view run)>;

    // Breaks `text` into `lines` at each "\n" and, between words, where a line would
    // grow wider than the rect; a single word wider than the rect stays whole on its
    // own line. Lines are `lineHeight` apart and the block sits in the rect as
    // `alignment` says (it may overflow the rect; a mask clips it). Reuses `lines`.
    static void LayoutText(std::string_view text, Rect rect, TextAlignment alignment, float lineHeight,
                           const MeasureFunction& measure, std::vector<TextLine>& lines);
};

} // namespace Engine
