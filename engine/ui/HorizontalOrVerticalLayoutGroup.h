#pragma once
// Row and column layouts (see LayoutGroup.h). Children follow each other in sibling
// order, `Spacing` apart, from the left (a row) or from the top (a column); the row
// or column as a whole sits in the free space as `ChildAlignment` says, and each child
// sits across the free space the same way.
// - `ChildForceExpand`: the children share the free length equally, whatever their
//   own sizes (a row of three tabs across a panel).
// - `ChildControlCrossSize`: each child takes the full free size across (a column of
//   list rows as wide as the list).
// Otherwise a child keeps the size it has.

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;
    bool ChildForceExpand = false;
    bool ChildControlCrossSize = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool horizontal) : _horizontal(horizontal) {}
    void Arrange() override;

private:
    bool _horizontal;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

} // namespace Engine
