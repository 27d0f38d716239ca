/*
 * Arranges children as a block of equal cells. The column count is settled first, the row count
 * follows from it, and the block's size then decides where its upper left corner goes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int GridLayoutGroup::ColumnsFor(int childCount) const {
    const int count = std::max(1, ConstraintCount);
    switch (Constraint) {
    case GridConstraint::FixedColumnCount:
        return count;
    case GridConstraint::FixedRowCount:
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (childCount + count - 1) / count);
    case GridConstraint::Flexible:
        break;
    }
    const float step = CellSize.x + Spacing.x;
    if (step <= 0.0f) {
        return 1;
    }
    // The last column needs no spacing after it, so one spacing is added to the width: 320 free
    // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    return std::max(1, static_cast<int>(std::floor((InnerWidth() + Spacing.x) / step)));
}

int GridLayoutGroup::ColumnCount() const {
    return ColumnsFor(static_cast<int>(Children().size()));
}

void GridLayoutGroup::Arrange() {
    const auto& children = Children();
    if (children.empty()) {
        return;
    }
    const int count = static_cast<int>(children.size());
    // Empty columns would widen the block and shift the children off their alignment.
    const int columns = std::min(ColumnsFor(count), count);
    const int rows = (count + columns - 1) / columns;
    const float blockWidth =
        CellSize.x * static_cast<float>(columns) + Spacing.x * static_cast<float>(columns - 1);
    const float blockHeight =
        CellSize.y * static_cast<float>(rows) + Spacing.y * static_cast<float>(rows - 1);
    const float left = Padding.Left + (InnerWidth() - blockWidth) * AlignmentX();
    const float top = Padding.Top + (InnerHeight() - blockHeight) * AlignmentY();
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Place(*children[static_cast<size_t>(i)], left + static_cast<float>(column) * (CellSize.x + Spacing.x),
              top + static_cast<float>(row) * (CellSize.y + Spacing.y), CellSize.x, CellSize.y);
    }
}

} // namespace Engine
