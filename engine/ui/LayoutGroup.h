#pragma once
// Layout groups: components that place the active child elements of their object in
// its rect, so that builders list buttons, rewards or cells without working out
// positions. `LayoutGroup` is the base (padding, child alignment, when to lay out);
// `HorizontalLayoutGroup` and `VerticalLayoutGroup` put the children in a row or a
// column (HorizontalOrVerticalLayoutGroup.h); `GridLayoutGroup` in cells of one size
// (GridLayoutGroup.h).
//
// A group lays its children out when it is enabled (a template's group wakes with its
// children in place), in every late update, after the game's code and before the
// interface is drawn, and at once through `LayoutNow`: a child added, shown or resized
// this frame is in place when the frame is drawn. Children without a
// rect transform, inactive ones and those whose `LayoutElement` ignores the layout
// keep their own places. A laid-out child's anchors are set to the group's upper-left
// corner; its pivot and scale stay its own. Laying out allocates nothing.

#include "engine/objects/Behaviour.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Engine {

class RectTransform;

// Space kept free inside the group's rect, in the rect's units.
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// On a child: whether the groups above leave it out.
class LayoutElement final : public Behaviour {
public:
    bool IgnoreLayout = false;
    std::string TypeName() const override { return "LayoutElement"; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset Padding;
    // Where the children as a block sit in the free space (the text alignments' nine
    // places).
    TextAlignment ChildAlignment = TextAlignment::UpperLeft;

    // Adds a rect transform to the object when it has none.
    LayoutGroup();

    // Places the children now.
    void LayoutNow();

    void OnEnable() override { LayoutNow(); }
    void LateUpdate() override { LayoutNow(); }

protected:
    // The laid-out children, in sibling order; valid during Arrange.
    const std::vector<RectTransform*>& Children() const { return _children; }
    // The group's own rect less the padding, in its own space.
    float InnerWidth() const;
    float InnerHeight() const;
    // Where the alignment puts a block in the free space, per axis: 0 at the start
    // (left, top), 1 at the end.
    float AlignmentX() const;
    float AlignmentY() const;
    // Sets `child`'s anchors to the upper left and its size, and puts its upper-left
    // corner `x` right of and `y` below the group's rect's upper-left corner.
    static void Place(RectTransform& child, float x, float y, float width, float height);
    // The size `child` has now.
    static float Width(const RectTransform& child);
    static float Height(const RectTransform& child);

    virtual void Arrange() = 0;

private:
    std::vector<RectTransform*> _children;
};

} // namespace Engine
