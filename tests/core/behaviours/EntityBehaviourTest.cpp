/*
 * Checks the registry that EntityBehaviour keeps for each host type: all hosts, the active ones
 * and a single Instance. The hosts here call the awake, enable, disable and destroy steps
 * themselves, and the tests then read the shared sets. One host is a plain struct and the other an
 * engine component, whose entries must vanish even when its destroy step is never called.
 */
#include "core/behaviours/EntityBehaviour.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;
using Rampart::Core::Behaviours::EntityBehaviour;

// A plain host that owns its entity behaviour and calls the handlers with itself.
struct Crate {
    using Steps = EntityBehaviour<Crate>::Step;
    // Declared before the entity because members are initialised in declaration order and the
    // entity's constructor fills these in.
    Steps awake, enable, disable, destroy;
    EntityBehaviour<Crate> entity{awake, enable, disable, destroy};
};

TEST(EntityRegistry, TheHostsStepsDriveTheRegistry) {
    std::vector<std::string> events;
    int created =
        EntityBehaviour<Crate>::InstanceCreated.Subscribe([&events](Crate&) { events.push_back("+"); });
    int destroyed =
        EntityBehaviour<Crate>::InstanceDestroyed.Subscribe([&events](Crate&) { events.push_back("-"); });

    auto first = std::make_unique<Crate>();
    auto second = std::make_unique<Crate>();
    first->awake(*first);
    second->awake(*second);
    EXPECT_EQ(EntityBehaviour<Crate>::All().Count(), 2);
    EXPECT_EQ(EntityBehaviour<Crate>::Instance(), nullptr) << "nothing enabled yet";

    // Enabled in the reverse of creation order, to show that the first host enabled becomes the
    // Instance.
    second->enable(*second);
    first->enable(*first);
    EXPECT_EQ(EntityBehaviour<Crate>::Instance(), second.get());
    EXPECT_EQ(EntityBehaviour<Crate>::Active().Count(), 2);

    // A host that goes without being disabled first leaves nothing behind to dangle.
    first->destroy(*first);
    first.reset();
    EXPECT_EQ(EntityBehaviour<Crate>::Active().Count(), 1);
    EXPECT_EQ(EntityBehaviour<Crate>::All().Count(), 1);

    second->disable(*second);
    second->destroy(*second);
    EXPECT_EQ(EntityBehaviour<Crate>::Instance(), nullptr);
    EXPECT_TRUE(EntityBehaviour<Crate>::All().IsEmpty());
    // One pair for two hosts: the events follow the Instance, and the first host never held it.
    EXPECT_EQ(events, (std::vector<std::string>{"+", "-"}));

    // The events are shared by the whole host type, so handlers that refer to this test's locals
    // must be removed before it ends.
    EntityBehaviour<Crate>::InstanceCreated.Unsubscribe(created);
    EntityBehaviour<Crate>::InstanceDestroyed.Unsubscribe(destroyed);
}

// A host that is an engine component: entries read as absent once it has died.
class Drone : public Behaviour {
public:
    // The destroy step is filled in but not called, because this class has no OnDestroy; the test
    // below relies on that.
    EntityBehaviour<Drone>::Step awake, enable, disable, destroy;
    EntityBehaviour<Drone> entity{awake, enable, disable, destroy};
    void Awake() override { awake(*this); }
    void OnEnable() override { enable(*this); }
};

class EntityRegistryOfComponents : public EngineFixture {};

TEST_F(EntityRegistryOfComponents, AHostThatDiedWithoutItsDestroyCallReadsAsAbsent) {
    // Awake and OnEnable run inside AddComponent, so the Instance is set without a frame.
    Drone& drone = SceneObject::Create("Drone").AddComponent<Drone>();
    EXPECT_EQ(EntityBehaviour<Drone>::Instance(), &drone);
    Object::Destroy(drone.GetSceneObject());
    Frames(1);
    EXPECT_EQ(EntityBehaviour<Drone>::Instance(), nullptr);
    EXPECT_EQ(EntityBehaviour<Drone>::All().Count(), 0);
    EXPECT_EQ(EntityBehaviour<Drone>::Active().Count(), 0);
}

} // namespace
} // namespace RampartTests
