/*
 * Lays out children in rows, columns and grids and compares their rectangles with sums worked out
 * by hand. The fixture keeps its children in the order they were added, and Boxes turns their
 * rects into distances from the group's upper-left corner. Most tests set the group's fields and
 * call LayoutNow; two leave that call out to show that a frame, or waking the group, lays out as
 * well.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/ui/UiInputFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

// A child's rect in its group's space: left, top measured down from the group's top,
// width, height.
struct Box {
    float Left, Top, Width, Height;
    // Compares floats exactly, which works because the sizes here are chosen to give results
    // without rounding.
    bool operator==(const Box&) const = default;
};

void PrintTo(const Box& box, std::ostream* out) {
    *out << "(" << box.Left << ", " << box.Top << ", " << box.Width << ", " << box.Height << ")";
}

// A 400 × 300 group at (0, 0).
class LayoutGroupTest : public UiInputFixture {
protected:
    RectTransform& AddChild(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        RectTransform& child =
            Element("Child " + std::to_string(children.size()), group.GetSceneObject(), {0, 0}, size);
        child.SetPivot(pivot);
        // The scene owns the child; the pointer only records the order in which the boxes are
        // compared.
        children.push_back(&child);
        return child;
    }

    std::vector<Box> Boxes() const {
        std::vector<Box> boxes;
        for (const RectTransform* child : children) {
            const Rect inParent = child->RectInParent();
            const Rect own = group.Rect();
            // Rects grow upwards while a box counts downwards, so the top is the group's upper
            // edge minus the child's. Subtracting the group's own edges also keeps the result free
            // of where its pivot lies.
            boxes.push_back(
                {inParent.X - own.X, own.YMax() - inParent.YMax(), inParent.Width, inParent.Height});
        }
        return boxes;
    }

    RectTransform& group = Element("Group", Root(), {0, 0}, {400, 300});
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, ARowFollowsTheChildrenWithSpacingFromThePaddedCorner) {
    auto& row = group.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom: the first child starts 10 in and 30 down, and the
    // second at 10 + 100 + 5 = 115.
    row.Padding = {10, 20, 30, 40};
    row.Spacing = 5;
    AddChild({100, 50});
    // A pivot in the corner instead of the centre, to show that placement goes by the child's
    // edges.
    AddChild({60, 80}, {0, 0});
    row.LayoutNow();
    EXPECT_EQ(Boxes(), (std::vector<Box>{{10, 30, 100, 50}, {115, 30, 60, 80}}));
}

TEST_F(LayoutGroupTest, TheAlignmentPlacesTheBlockAndEachChildAcross) {
    const struct {
        TextAlignment Alignment;
        // The block is 100 + 10 + 100 = 210 wide, so centred it starts at (400 - 210) / 2 = 95 and
        // at the right at 190. Across the row each child is placed by its own height: centred, the
        // tops are (300 - 50) / 2 = 125 and (300 - 80) / 2 = 110.
        std::vector<Box> Expected;
    } cases[] = {
        {TextAlignment::MiddleCenter, {{95, 125, 100, 50}, {205, 110, 100, 80}}},
        {TextAlignment::LowerRight, {{190, 250, 100, 50}, {300, 220, 100, 80}}},
        {TextAlignment::UpperRight, {{190, 0, 100, 50}, {300, 0, 100, 80}}},
    };
    auto& row = group.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    row.Spacing = 10;
    AddChild({100, 50});
    AddChild({100, 80});
    for (const auto& c : cases) {
        row.ChildAlignment = c.Alignment;
        row.LayoutNow();
        EXPECT_EQ(Boxes(), c.Expected) << static_cast<int>(c.Alignment);
    }
}

TEST_F(LayoutGroupTest, AColumnCanShareItsLengthAndFillItsWidth) {
    auto& column = group.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    column.Padding = {10, 10, 0, 0};
    column.Spacing = 20;
    // The children share what the spacing leaves, (300 - 20) / 2 = 140 each, whatever height they
    // had; the second starts at 140 + 20 = 160.
    column.ChildForceExpand = true;
    // Across the column each child gets the full width inside the padding, 400 - 10 - 10 = 380.
    column.ChildControlCrossSize = true;
    AddChild({50, 50});
    AddChild({70, 10});
    column.LayoutNow();
    EXPECT_EQ(Boxes(), (std::vector<Box>{{10, 0, 380, 140}, {10, 160, 380, 140}}));
}

TEST_F(LayoutGroupTest, HiddenAndIgnoredChildrenKeepTheirPlacesAndTheLateUpdateLaysOut) {
    auto& column = group.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    AddChild({50, 50});
    RectTransform& hidden = AddChild({50, 50});
    hidden.GetSceneObject().SetActive(false);
    RectTransform& ignored = AddChild({50, 50});
    ignored.GetSceneObject().AddComponent<LayoutElement>().IgnoreLayout = true;
    ignored.SetAnchoredPosition({7, 9});
    AddChild({50, 40});
    // No LayoutNow here: the frame itself has to do the layout.
    Frames(1, FrameSeconds);
    const std::vector<Box> boxes = Boxes();
    EXPECT_EQ(boxes[0], (Box{0, 0, 50, 50}));
    // The fourth child follows the first directly at 50, so neither the hidden nor the ignored one
    // took up room.
    EXPECT_EQ(boxes[3], (Box{0, 50, 50, 40}));
    EXPECT_EQ(ignored.AnchoredPosition(), Vector2(7, 9));
    (void)column;
}

TEST_F(LayoutGroupTest, AGroupWakingWithItsChildrenPlacesThemAtOnce) {
    group.GetSceneObject().SetActive(false);
    auto& row = group.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    AddChild({100, 50});
    AddChild({60, 80});
    // The children are added while the group sleeps, and the boxes are read without a frame or a
    // LayoutNow in between.
    group.GetSceneObject().SetActive(true);
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, 0, 100, 50}, {100, 0, 60, 80}}));
    (void)row;
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCellsByConstraint) {
    const struct {
        GridConstraint Constraint;
        int Count;
        // Flexible fits as many columns as the width holds: three take 3 × 110 + 2 × 10 = 350 of
        // 400, and a fourth would need 470. Two fixed rows for five children need 5 / 2 rounded
        // up, 3 columns.
        int Columns;
    } cases[] = {{GridConstraint::Flexible, 0, 3},
                 {GridConstraint::FixedColumnCount, 2, 2},
                 {GridConstraint::FixedRowCount, 2, 3}};
    auto& grid = group.GetSceneObject().AddComponent<GridLayoutGroup>();
    grid.CellSize = {110, 60};
    grid.Spacing = {10, 5};
    for (int i = 0; i < 5; ++i) {
        AddChild({10, 10});
    }
    for (const auto& c : cases) {
        grid.Constraint = c.Constraint;
        grid.ConstraintCount = c.Count;
        grid.LayoutNow();
        EXPECT_EQ(grid.ColumnCount(), c.Columns) << static_cast<int>(c.Constraint);
        const std::vector<Box> boxes = Boxes();
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Cells fill a row from left to right before the next begins. The steps of 120 and 65
            // are cell size plus spacing, and the children's own 10 × 10 is replaced by the cell's
            // size.
            const int column = static_cast<int>(i) % c.Columns;
            const int row = static_cast<int>(i) / c.Columns;
            EXPECT_EQ(boxes[i],
                      (Box{120.0f * static_cast<float>(column), 65.0f * static_cast<float>(row), 110, 60}))
                << static_cast<int>(c.Constraint) << " child " << i;
        }
    }
}

TEST_F(LayoutGroupTest, AGridBlockIsAlignedAsAWhole) {
    auto& grid = group.GetSceneObject().AddComponent<GridLayoutGroup>();
    grid.CellSize = {100, 100};
    grid.Constraint = GridConstraint::FixedColumnCount;
    grid.ConstraintCount = 2;
    grid.ChildAlignment = TextAlignment::MiddleCenter;
    for (int i = 0; i < 3; ++i) {
        AddChild({10, 10});
    }
    grid.LayoutNow();
    // Two columns and two rows make a 200 × 200 block, centred at (400 - 200) / 2 = 100 and (300 -
    // 200) / 2 = 50. The third child stays in the first column and is not centred within its
    // unfilled row.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{100, 50, 100, 100}, {200, 50, 100, 100}, {100, 150, 100, 100}}));
}

} // namespace
} // namespace RampartTests
