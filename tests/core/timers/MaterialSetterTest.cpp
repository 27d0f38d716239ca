/*
 * Checks a component that puts one material on a list of renderers and can go back to a remembered
 * start material. The list and the start material come either from setup on awake or by hand,
 * through Renderers and ChangeStartMaterial; ChangeMaterial and ResetMaterial then act on the
 * renderers listed. The tests compare shared material pointers, so equal means the same object and
 * not just the same look.
 */
#include "core/timers/MaterialSetter.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Rampart::Core::Timers {
namespace {

using Engine::Material;
using Engine::MeshRenderer;
using Engine::SceneObject;

// A block with a renderer of its own and one on a child, both in a shared "stone" look.
class MaterialSetterTest : public RampartTests::EngineFixture {
protected:
    MaterialSetterTest() {
        own.SetSharedMaterial(stone);
        child.SetSharedMaterial(stone);
    }

    std::shared_ptr<Material> stone = std::make_shared<Material>("Stone");
    std::shared_ptr<Material> ghost = std::make_shared<Material>("Ghost");
    SceneObject& block = SceneObject::Create("Block");
    MeshRenderer& own = block.AddComponent<MeshRenderer>();
    MeshRenderer& child = SceneObject::Create("Part", &block).AddComponent<MeshRenderer>();
};

TEST_F(MaterialSetterTest, SetupOnAwakeFindsTheRenderersAndKeepsTheFirstOnesOwnCopy) {
    // Configured while asleep, as a scene builder does; it wakes when the block shows.
    block.SetActive(false);
    MaterialSetter& setter = block.AddComponent<MaterialSetter>();
    // Must be set before the object becomes active, because the setup happens on waking.
    setter.IsSetupOnAwake = true;
    block.SetActive(true);
    ASSERT_EQ(setter.Renderers.size(), 2u);
    ASSERT_NE(setter.StartMaterial(), nullptr);
    EXPECT_NE(setter.StartMaterial(), stone) << "the renderer's own copy, not the shared original";
    EXPECT_EQ(own.SharedMaterial(), setter.StartMaterial());

    setter.ChangeMaterial(ghost);
    EXPECT_EQ(own.SharedMaterial(), ghost);
    EXPECT_EQ(child.SharedMaterial(), ghost);
    setter.ResetMaterial();
    // The child began with the shared stone but returns to the first renderer's copy: one start
    // material serves the whole list.
    EXPECT_EQ(child.SharedMaterial(), setter.StartMaterial());
}

TEST_F(MaterialSetterTest, ChangeStartMaterialWithoutResetWaitsForTheNextReset) {
    MaterialSetter& setter = block.AddComponent<MaterialSetter>();
    // Only the child is listed, and no setup runs, so the start material is the one the next call
    // sets.
    setter.Renderers = {Engine::Ref<MeshRenderer>(child)};
    setter.ChangeStartMaterial(ghost, false);
    EXPECT_EQ(child.SharedMaterial(), stone);
    setter.ResetMaterial();
    EXPECT_EQ(child.SharedMaterial(), ghost);
    setter.ChangeStartMaterial(stone, true);
    EXPECT_EQ(child.SharedMaterial(), stone);
}

TEST_F(MaterialSetterTest, WithoutRenderersThereIsNoStartMaterialToResetTo) {
    MaterialSetter& setter = block.AddComponent<MaterialSetter>();
    setter.ResetMaterial();
    EXPECT_EQ(own.SharedMaterial(), stone);
    setter.Renderers = {Engine::Ref<MeshRenderer>(own)};
    setter.ResetMaterial();
    EXPECT_EQ(own.SharedMaterial(), stone) << "no start material: the look is kept, not emptied";
}

} // namespace
} // namespace Rampart::Core::Timers
