#pragma once
// `RectMask2D`: clips the drawing of everything below its object to its rect — what
// a scroll view's viewport carries, so that its content shows only inside it. Masks
// nest: an element below several is clipped to the intersection of their rects. A
// disabled mask clips nothing. The mask's own object is not clipped by it.
//
// The clip is the axis-aligned box of the mask's world corners in the world's x and
// y: exact for screen-space canvases (laid out flat in picture pixels) and for
// world-space canvases that face along z, as the game's do.

#include "engine/objects/Behaviour.h"
#include "engine/render/Rect.h"

namespace Engine {

class RectMask2D final : public Behaviour {
public:
    // Adds a rect transform to the object when it has none.
    RectMask2D();

    // This mask's clip box in world x and y.
    Rect WorldClipRect() const;

    // Whether any enabled mask above `object` clips it; if so `clip` is the
    // intersection of their boxes (empty, with zero width or height, when they do
    // not overlap).
    static bool TryGetClipFor(const SceneObject& object, Rect& clip);

    std::string TypeName() const override { return "RectMask2D"; }
};

} // namespace Engine
