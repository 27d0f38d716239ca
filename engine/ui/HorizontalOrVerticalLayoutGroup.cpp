/*
 * Lays out rows and columns with one piece of code by working along a main and a cross axis, which
 * `_horizontal` maps to x and y. A first pass sums the lengths to find where the line starts; a
 * second places the children one after another.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const auto& children = Children();
    if (children.empty()) {
        return;
    }
    const float mainFree = _horizontal ? InnerWidth() : InnerHeight();
    const float crossFree = _horizontal ? InnerHeight() : InnerWidth();
    const float mainAlign = _horizontal ? AlignmentX() : AlignmentY();
    const float crossAlign = _horizontal ? AlignmentY() : AlignmentX();
    const float mainStart = _horizontal ? Padding.Left : Padding.Top;
    const float crossStart = _horizontal ? Padding.Top : Padding.Left;
    const float gaps = Spacing * static_cast<float>(children.size() - 1);
    // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each. Gaps wider than the
    // free length give 0, not a negative size.
    const float sharedLength = std::max(0.0f, (mainFree - gaps) / static_cast<float>(children.size()));

    auto mainSize = [&](const RectTransform& child) {
        if (ChildForceExpand) {
            return sharedLength;
        }
        return _horizontal ? Width(child) : Height(child);
    };
    auto crossSize = [&](const RectTransform& child) {
        if (ChildControlCrossSize) {
            return crossFree;
        }
        return _horizontal ? Height(child) : Width(child);
    };

    float total = gaps;
    for (const RectTransform* child : children) {
        total += mainSize(*child);
    }
    // Children longer than the free length make the difference negative, so a centred line sticks
    // out equally at both ends.
    float along = mainStart + (mainFree - total) * mainAlign;
    for (RectTransform* child : children) {
        const float length = mainSize(*child);
        const float across = crossSize(*child);
        const float offset = crossStart + (crossFree - across) * crossAlign;
        if (_horizontal) {
            Place(*child, along, offset, length, across);
        } else {
            Place(*child, offset, along, across, length);
        }
        along += length + Spacing;
    }
}

} // namespace Engine
