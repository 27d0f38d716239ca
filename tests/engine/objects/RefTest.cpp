/*
 * Checks that a Ref reads empty once its object is gone, whatever later happens to the object's
 * slot or to the runtime that made it. Objects are destroyed or their runtime ended while
 * references are still held, and the references are then read again. Casting, comparing and
 * hashing are covered as well, since references serve as keys in sets.
 */
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace RampartTests {
namespace {

using namespace Engine;

class References : public EngineFixture {};

TEST_F(References, ReadEmptyOnceTheObjectIsGoneAndStayEmptyAfterItsSlotIsReused) {
    SceneObject& first = SceneObject::Create("First");
    Probe& probe = first.AddComponent<Probe>();
    Ref<SceneObject> objectRef(first);
    Ref<Probe> probeRef(probe);
    // A reference converted to the base type must follow the same object and go empty with it.
    Ref<Component> asComponent = probeRef;
    // The id is copied out now, because the reference can no longer lead to the object after the
    // destroy.
    const ObjectId oldId = objectRef.Id();

    Object::Destroy(first);
    Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(probeRef.Get(), nullptr);

    // The freed slots go to the next objects made; the old references must not see them.
    std::vector<Ref<SceneObject>> fresh;
    bool reused = false;
    for (int i = 0; i < 8; ++i) {
        SceneObject& object = SceneObject::Create("Fresh");
        fresh.emplace_back(object);
        // One match among the eight new objects is enough. Without it the old slot would still be
        // vacant, and an empty reference would say nothing about reuse.
        reused = reused || object.Id().Index == oldId.Index;
    }
    ASSERT_TRUE(reused) << "the test needs a reused slot";
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    for (const auto& ref : fresh) {
        EXPECT_TRUE(ref);
        EXPECT_NE(ref, objectRef);
    }
}

TEST_F(References, OutliveTheRuntimeThatMadeThem) {
    Ref<SceneObject> survivor;
    {
        Runtime inner;
        inner.Scenes().RegisterScene("Inner", 0, [](Scene&) {});
        inner.Scenes().LoadSceneNow("Inner");
        // The object belongs to the inner runtime's scene, while the reference is declared outside
        // and is read after the closing brace has ended that runtime.
        survivor = &SceneObject::Create("Doomed");
        EXPECT_TRUE(survivor);
    }
    EXPECT_FALSE(survivor) << "a static cache holding a Ref reads empty after the run ends";
}

TEST_F(References, CastAndHash) {
    Probe& probe = MakeProbe("A");
    Ref<Component> component(probe);
    EXPECT_EQ(RefCast<Probe>(component).Get(), &probe);
    // A cast to a type the component does not have gives an empty reference, not an error.
    EXPECT_FALSE(RefCast<Transform>(component));
    std::unordered_set<Ref<Component>> set{component, Ref<Component>(probe.GetTransform())};
    EXPECT_EQ(set.size(), 2u);
    // The key is a second reference built from the same probe, so hash and equality must depend on
    // the object referred to and not on the Ref instance.
    EXPECT_TRUE(set.count(Ref<Component>(probe)));
}

} // namespace
} // namespace RampartTests
