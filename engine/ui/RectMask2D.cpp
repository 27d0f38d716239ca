/*
 * Turns a mask's world corners into an axis-aligned box and combines the boxes of enabled masks
 * above an object. The walk starts at the parent and climbs to the root, recomputing each box on
 * every call.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The far edges are held at or above the near ones: spans 0..2 and 5..8 give 5..5, a width of 0,
// not -3.
Rect Intersect(const Rect& a, const Rect& b) {
    float xMin = Mathf::Max(a.X, b.X);
    float yMin = Mathf::Max(a.Y, b.Y);
    float xMax = Mathf::Max(Mathf::Min(a.XMax(), b.XMax()), xMin);
    float yMax = Mathf::Max(Mathf::Min(a.YMax(), b.YMax()), yMin);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace

RectMask2D::RectMask2D() {
    RectTransform::Ensure(GetSceneObject());
}

Rect RectMask2D::WorldClipRect() const {
    Vector3 corners[4];
    RectTransform::Ensure(GetSceneObject()).GetWorldCorners(corners);
    Vector2 low{corners[0].x, corners[0].y};
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        low = Vector2::Min(low, {corner.x, corner.y});
        high = Vector2::Max(high, {corner.x, corner.y});
    }
    return Rect(low, high - low);
}

bool RectMask2D::TryGetClipFor(const SceneObject& object, Rect& clip) {
    bool clipped = false;
    for (const SceneObject* current = object.Parent(); current != nullptr; current = current->Parent()) {
        for (int i = 0; i < current->ComponentCount(); ++i) {
            auto* mask = dynamic_cast<const RectMask2D*>(&current->ComponentAt(i));
            if (!mask || !mask->IsEnabled()) {
                continue;
            }
            Rect box = mask->WorldClipRect();
            // The first box replaces whatever the caller left in clip; with no enabled mask found,
            // clip stays untouched.
            clip = clipped ? Intersect(clip, box) : box;
            clipped = true;
        }
    }
    return clipped;
}

} // namespace Engine
