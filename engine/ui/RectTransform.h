#pragma once
// `RectTransform`: the rectangle of a UI element, laid out in its parent's rectangle.
// It sits beside the object's `Transform` (which stays the one placement that the
// rest of the engine reads): the layout writes the x and y of the transform's local
// position, and reads them back, so tweens and code that move the transform move the
// element too, and the z, rotation and scale stay the transform's.
//
// Layout, in the parent's local space (the parent's rect, or an empty rect at the
// parent's origin when the parent has none):
//   anchor rect   = from parent.min + parent.size × AnchorMin to parent.min + parent.size × AnchorMax
//   size          = anchor rect size + SizeDelta
//   local x, y    = the point of the anchor rect at the fraction `Pivot` + AnchoredPosition
//   own rect      = (-Pivot × size, size) around that point, in the element's own space
// So with equal anchors the element keeps its size and sits at a fixed offset from
// one point of the parent; with split anchors it stretches with the parent.
//
// Changing a rect's anchors, pivot or size keeps its anchored position and size
// delta (the element moves or grows as the numbers say) and re-places the child
// elements that hang on it, so that they keep theirs. Reparenting keeps the local
// position, and the anchored position follows from the new parent.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/render/Rect.h"

#include <string>

namespace Engine {

class RectTransform final : public Component {
public:
    // The object's rect transform, added when it has none.
    static RectTransform& Ensure(SceneObject& object);
    // A new object (placed as `SceneObject::Create` places it) with a rect transform.
    static RectTransform& Create(std::string name = "New Element", SceneObject* parent = nullptr);

    // New rects: anchors and pivot at the centre, 100 × 100, where the transform is.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    // Both anchors at once (one re-layout).
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    // Where the pivot is, from the anchor rect's point at the pivot's fraction.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The rect in its own space, around the pivot (so its corner is -Pivot × size).
    Engine::Rect Rect() const;
    // The rect in the parent's local space: placed at the local position and scaled
    // by the local scale; rotation is left out (an axis-aligned answer).
    Engine::Rect RectInParent() const;
    // The rect's corners in world space, turned, scaled and moved through the whole
    // hierarchy: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The parent object's rect transform, or null.
    RectTransform* ParentRect() const;

    std::string TypeName() const override { return "RectTransform"; }

private:
    Engine::Rect ParentRectOrEmpty() const;
    Vector2 AnchorReference(const Engine::Rect& parentRect) const;
    Engine::Rect RectWithin(const Engine::Rect& parentRect) const;
    Vector2 LocalXY() const;
    void SetLocalXY(Vector2 position);
    // Runs `change` on the layout fields keeping the anchored position, then moves the
    // children if the rect changed.
    template <class Change>
    void ChangeLayout(Change&& change);
    // The parent's rect went from `oldParent` to `newParent`: keep the anchored
    // position against the new one, and pass the change on to the children.
    void FollowParent(const Engine::Rect& oldParent, const Engine::Rect& newParent);
    void MoveChildren(const Engine::Rect& oldRect, const Engine::Rect& newRect);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

} // namespace Engine
