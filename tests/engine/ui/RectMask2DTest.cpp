/*
 * Checks the clip rectangle that UI elements get from the masks above them in the hierarchy. Each
 * test places nested elements under a plain root, adds masks to some of them and asks the static
 * lookup for the clip of one object. The lookup returns whether there is a clip at all and writes
 * the rectangle, in world units, to its out parameter. Masks and scales are changed after
 * placement, so a result has to reflect the current state.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

// Elements placed by their lower-left corner, in world units, below a root at the origin.
class RectMask2DTest : public EngineFixture {
protected:
    // With both anchors and the pivot at zero, the anchored position is the offset from the
    // parent's lower-left corner, or from the origin under the plain root, to the element's own.
    RectTransform& Place(const std::string& name, SceneObject* parent, Vector2 corner, Vector2 size) {
        RectTransform& rect = RectTransform::Create(name, parent);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return rect;
    }

    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(RectMask2DTest, NestedMasksClipToTheIntersectionAndNotTheirOwnObject) {
    RectTransform& outer = Place("Outer", &root, {0, 0}, {100, 100});
    RectMask2D& outerMask = outer.GetSceneObject().AddComponent<RectMask2D>();
    // Anchored to the outer rect's lower-left corner, so at (50, 50) in the world.
    RectTransform& inner = Place("Inner", &outer.GetSceneObject(), {50, 50}, {100, 100});
    RectMask2D& innerMask = inner.GetSceneObject().AddComponent<RectMask2D>();
    RectTransform& leaf = Place("Leaf", &inner.GetSceneObject(), {0, 0}, {500, 500});

    Rect clip;
    EXPECT_FALSE(RectMask2D::TryGetClipFor(outer.GetSceneObject(), clip));
    ASSERT_TRUE(RectMask2D::TryGetClipFor(inner.GetSceneObject(), clip));
    EXPECT_EQ(clip, Rect(0, 0, 100, 100));
    ASSERT_TRUE(RectMask2D::TryGetClipFor(leaf.GetSceneObject(), clip));
    // The inner mask spans 50 to 150 on each axis and the outer one 0 to 100, so they share 50 to
    // 100.
    EXPECT_EQ(clip, Rect(50, 50, 50, 50));

    innerMask.SetEnabled(false);
    ASSERT_TRUE(RectMask2D::TryGetClipFor(leaf.GetSceneObject(), clip));
    EXPECT_EQ(clip, Rect(0, 0, 100, 100));

    innerMask.SetEnabled(true);
    outerMask.SetEnabled(false);
    ASSERT_TRUE(RectMask2D::TryGetClipFor(leaf.GetSceneObject(), clip));
    EXPECT_EQ(clip, Rect(50, 50, 100, 100));
}

TEST_F(RectMask2DTest, MasksThatDoNotOverlapLeaveAnEmptyClip) {
    RectTransform& outer = Place("Outer", &root, {0, 0}, {100, 100});
    outer.GetSceneObject().AddComponent<RectMask2D>();
    RectTransform& inner = Place("Inner", &outer.GetSceneObject(), {200, 0}, {50, 50});
    inner.GetSceneObject().AddComponent<RectMask2D>();
    RectTransform& leaf = Place("Leaf", &inner.GetSceneObject(), {0, 0}, {10, 10});

    Rect clip;
    ASSERT_TRUE(RectMask2D::TryGetClipFor(leaf.GetSceneObject(), clip));
    // The masks span 0 to 100 and 200 to 250 in x. The lookup still reports a clip, with a width
    // of zero and not a negative one.
    EXPECT_FLOAT_EQ(clip.Width, 0.0f);
}

TEST_F(RectMask2DTest, AScaledMaskClipsToItsWorldBox) {
    RectTransform& mask = Place("Mask", &root, {10, 20}, {100, 50});
    mask.GetSceneObject().AddComponent<RectMask2D>();
    root.GetTransform().SetLocalScale({2, 2, 1});
    RectTransform& leaf = Place("Leaf", &mask.GetSceneObject(), {0, 0}, {10, 10});

    Rect clip;
    ASSERT_TRUE(RectMask2D::TryGetClipFor(leaf.GetSceneObject(), clip));
    // The root's scale doubles the corner as well as the size: (10, 20) becomes (20, 40) and 100 ×
    // 50 becomes 200 × 100.
    EXPECT_EQ(clip, Rect(20, 40, 200, 100));
}

} // namespace
} // namespace RampartTests
