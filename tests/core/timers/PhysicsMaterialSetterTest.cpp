/*
 * Checks a component that gathers the colliders of an object and its children and gives them one
 * physics material, passing over those destroyed since.
 */
#include "core/timers/PhysicsMaterialSetter.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Rampart::Core::Timers {
namespace {

using Engine::PhysicsMaterial;
using Engine::SceneObject;

class PhysicsMaterialSetterTest : public RampartTests::EngineFixture {};

TEST_F(PhysicsMaterialSetterTest, SetupFindsEveryColliderBelowAndSetMaterialPutsItOnTheLiveOnes) {
    SceneObject& block = SceneObject::Create("Block");
    auto& own = block.AddComponent<Engine::BoxCollider>();
    SceneObject& hidden = SceneObject::Create("Hidden", &block);
    auto& part = hidden.AddComponent<Engine::SphereCollider>();
    hidden.SetActive(false);
    SceneObject& gone = SceneObject::Create("Gone", &block);
    gone.AddComponent<Engine::BoxCollider>();

    auto& setter = block.AddComponent<PhysicsMaterialSetter>();
    setter.Setup();
    // The block's own box, the sphere on the inactive child and the box on the child about to be
    // destroyed.
    ASSERT_EQ(setter.Colliders.size(), 3u);
    // Destroyed after Setup, so the list was filled while this collider was alive and SetMaterial
    // has to cope with a dead entry.
    Engine::Object::Destroy(gone);
    Frames(1);

    setter.Material = std::make_shared<PhysicsMaterial>("Rubber");
    setter.SetMaterial();
    EXPECT_EQ(own.SharedMaterial(), setter.Material);
    EXPECT_EQ(part.SharedMaterial(), setter.Material);
    // A null material is put on like any other and clears the collider's old one.
    setter.Material = nullptr;
    setter.SetMaterial();
    EXPECT_EQ(own.SharedMaterial(), nullptr);
}

} // namespace
} // namespace Rampart::Core::Timers
