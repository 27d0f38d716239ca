/*
 * Gathers the children that take part in a layout and hands over to the derived class's `Arrange`,
 * which positions them through `Place`. Layout coordinates run right and down from the object's
 * upper left corner; `Place` turns them into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

LayoutGroup::LayoutGroup() {
    RectTransform::Ensure(GetSceneObject());
}

void LayoutGroup::LayoutNow() {
    SceneObject& object = GetSceneObject();
    _children.clear();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        RectTransform* rect = child.GetComponent<RectTransform>();
        // Tests the child's own active flag, so children can be laid out while an ancestor is
        // inactive.
        if (rect == nullptr || !child.ActiveSelf()) {
            continue;
        }
        if (const auto* element = child.GetComponent<LayoutElement>(); element && element->IgnoreLayout) {
            continue;
        }
        _children.push_back(rect);
    }
    Arrange();
}

float LayoutGroup::InnerWidth() const {
    // Relies on the rect transform ensured by the constructor; padding larger than the rect gives
    // a negative width.
    return GetSceneObject().GetComponent<RectTransform>()->Rect().Width - Padding.Left - Padding.Right;
}

float LayoutGroup::InnerHeight() const {
    return GetSceneObject().GetComponent<RectTransform>()->Rect().Height - Padding.Top - Padding.Bottom;
}

float LayoutGroup::AlignmentX() const {
    // Alignments count row by row, three to a row: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 /
    // 3 = 1, so 0.5 down.
    return static_cast<float>(static_cast<int>(ChildAlignment) % 3) * 0.5f;
}

float LayoutGroup::AlignmentY() const {
    return static_cast<float>(static_cast<int>(ChildAlignment) / 3) * 0.5f;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    // Each write moves the element's transform; an idle layout leaves it be.
    const Vector2 upperLeft{0.0f, 1.0f};
    if (child.AnchorMin() != upperLeft || child.AnchorMax() != upperLeft) {
        child.SetAnchors(upperLeft, upperLeft);
    }
    const Vector2 size{width, height};
    if (child.SizeDelta() != size) {
        child.SetSizeDelta(size);
    }
    const Vector2 pivot = child.Pivot();
    // Anchored y grows upwards, hence the minus signs, and the position is that of the pivot. A
    // 100 by 40 child at (10, 20) with a centred pivot goes to (60, -40).
    const Vector2 position{x + pivot.x * width, -y - (1.0f - pivot.y) * height};
    if (child.AnchoredPosition() != position) {
        child.SetAnchoredPosition(position);
    }
}

float LayoutGroup::Width(const RectTransform& child) {
    return child.Rect().Width;
}

float LayoutGroup::Height(const RectTransform& child) {
    return child.Rect().Height;
}

} // namespace Engine
