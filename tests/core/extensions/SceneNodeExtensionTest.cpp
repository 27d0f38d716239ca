/*
 * Checks the scene node helpers on a four-object tree: finding a component or adding it, spreading
 * a layer or tag down the tree, and testing a layer against a bit mask. GoogleTest builds a fresh
 * fixture for each test, so changes to layers, tags and components do not leak from one test to
 * the next. Results are read back through the scene objects themselves, apart from the refusals,
 * which are counted in a captured log.
 */
#include "core/extensions/SceneNodeExtension.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Rampart::Core::Extensions {
namespace {

using Engine::SceneObject;

class Part : public Engine::Behaviour {};

// root -> middle -> leaf, and root -> side.
class SceneNodeExtensionTest : public RampartTests::EngineFixture {
protected:
    // Members are initialised in declaration order, so a parent must stay declared above its
    // children.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& middle = SceneObject::Create("Middle", &root);
    SceneObject& leaf = SceneObject::Create("Leaf", &middle);
    SceneObject& side = SceneObject::Create("Side", &root);
};

TEST_F(SceneNodeExtensionTest, GetOrAddAddsOnlyWhenMissing) {
    Part& added = SceneNodeExtension::GetOrAddComponent<Part>(root);
    EXPECT_EQ(&SceneNodeExtension::GetOrAddComponent<Part>(root), &added);
    EXPECT_EQ(root.ComponentCount(), 2) << "the transform and one part";

    Part& inLeaf = leaf.AddComponent<Part>();
    // The part sits below middle, on leaf, so the search returns that one and middle gets none.
    // Side has nothing below it, so there the part is added to side itself.
    EXPECT_EQ(&SceneNodeExtension::GetInChildrenOrAddComponent<Part>(middle), &inLeaf);
    EXPECT_EQ(middle.GetComponent<Part>(), nullptr);
    Part& onSide = SceneNodeExtension::GetInChildrenOrAddComponent<Part>(side);
    EXPECT_EQ(side.GetComponent<Part>(), &onSide);
}

TEST_F(SceneNodeExtensionTest, MoveToLayerAndTagReachEveryDescendant) {
    SceneNodeExtension::MoveToLayer(root, 9);
    for (SceneObject* node : {&root, &middle, &leaf, &side}) {
        EXPECT_EQ(node->Layer(), 9) << node->Name();
    }
    // With false the change stops at middle, and leaf keeps the tag it was created with.
    SceneNodeExtension::MoveToTag(middle, "Enemy", false);
    EXPECT_EQ(middle.Tag(), "Enemy");
    EXPECT_EQ(leaf.Tag(), "Untagged");
    SceneNodeExtension::MoveToTag(root, "Player", true);
    for (SceneObject* node : {&root, &middle, &leaf, &side}) {
        EXPECT_EQ(node->Tag(), "Player") << node->Name();
    }
}

TEST_F(SceneNodeExtensionTest, MoveToABadLayerIsRefusedOnceAndChangesNothing) {
    SceneNodeExtension::MoveToLayer(root, 4);
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    // Valid layers run from 0 to 31, so these are the nearest bad values on either side. Two calls
    // give two errors; one error per object would give eight.
    for (int bad : {-1, 32}) {
        SceneNodeExtension::MoveToLayer(root, bad);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2) << "one refusal per call, not per object";
    for (SceneObject* node : {&root, &middle, &leaf, &side}) {
        EXPECT_EQ(node->Layer(), 4) << node->Name();
    }
}

TEST_F(SceneNodeExtensionTest, LayerMaskTestSeesEveryLayerIncludingThe31st) {
    struct Case {
        int Layer;
        std::int32_t Mask;
        bool Expected;
    };
    // Layer n matches bit n: layer 3 needs 1 << 3 = 0b1000, while 0b0100 belongs to layer 2. Layer
    // 31 is the sign bit, so its mask is negative and a test for "greater than zero" would miss
    // it. A mask of -1 has all bits set, and 0 matches no layer.
    const Case cases[] = {
        {0, 1, true},       {3, 0b1000, true},
        {3, 0b0100, false}, {31, static_cast<std::int32_t>(0x80000000u), true},
        {31, -1, true},     {30, static_cast<std::int32_t>(0x80000000u), false},
        {5, 0, false},
    };
    for (const Case& c : cases) {
        leaf.SetLayer(c.Layer);
        EXPECT_EQ(SceneNodeExtension::IsInLayerMask(leaf, c.Mask), c.Expected)
            << "layer " << c.Layer << ", mask " << c.Mask;
    }
}

} // namespace
} // namespace Rampart::Core::Extensions
