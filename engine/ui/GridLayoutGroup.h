#pragma once
// Cell layout (see LayoutGroup.h): every child takes `CellSize` and the children fill
// rows from the upper left, left to right, `Spacing` apart. As many columns as fit the
// free width (at least one), unless `Constraint` fixes the number of columns or rows
// (`ConstraintCount`, at least 1). The block of cells sits in the free space as
// `ChildAlignment` says; a short last row starts at the block's left like the others.

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize{100.0f, 100.0f};
    Vector2 Spacing;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    // The columns the children take now.
    int ColumnCount() const;

    std::string TypeName() const override { return "GridLayoutGroup"; }

protected:
    void Arrange() override;

private:
    int ColumnsFor(int childCount) const;
};

} // namespace Engine
