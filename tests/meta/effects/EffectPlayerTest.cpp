// Effects shown where something happens: from the pool keyed by the template's name
// when a scene made one, a fresh copy otherwise, and back (or away) after their
// lifetime either way.

#include "meta/effects/EffectPlayer.h"

#include "core/pools/EffectPool.h"
#include "core/pools/PoolHandler.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "meta/effects/EffectHandler.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Meta::Effects::EffectHandler;
using Rampart::Meta::Effects::PlayEffect;

// Plays effects through PlayEffect and checks where the copy comes from and where it ends up. The
// fixture registers two templates: Puff carries an EffectHandler with a lifetime of 0.5 s, Marker
// carries none. Without a pool, a test counts the scene's root objects by name, since an unpooled
// copy stands there until it is destroyed; with one, it reads the pool's in-game count. Time moves
// when a test calls Frames, so a lifetime ends at a known step.
constexpr const char* Puff = "Test.Effect.Puff";
constexpr const char* Marker = "Test.Effect.Marker";
constexpr float Lifetime = 0.5f;

class EffectPlayerTest : public EngineFixture {
protected:
    EffectPlayerTest() {
        auto& registry = Engine::TemplateRegistry::Get();
        // This constructor runs again for each test while the registry is reached through a static
        // Get, so a template that is already registered has to be tolerated.
        registry.RegisterIfMissing(Puff, []() -> SceneObject& {
            SceneObject& root = SceneObject::Create(Puff);
            root.AddComponent<EffectHandler>()._lifeTime = Lifetime;
            return root;
        });
        registry.RegisterIfMissing(Marker, []() -> SceneObject& { return SceneObject::Create(Marker); });
    }

    // Looks at root objects and not at their children, so a copy that hangs under another object
    // is not counted.
    int RootsNamed(const std::string& name) const {
        std::vector<SceneObject*> roots;
        scene->GetRootObjects(roots);
        int count = 0;
        for (const SceneObject* root : roots) {
            count += root->Name() == name ? 1 : 0;
        }
        return count;
    }

    // The pools under `parent`, the inactive ones included.
    static std::vector<Rampart::Core::Pools::EffectPool*> PoolsUnder(SceneObject& parent) {
        std::vector<Rampart::Core::Pools::EffectPool*> pools;
        parent.GetComponentsInChildren(pools, true);
        return pools;
    }

    Rampart::Core::Pools::EffectPool& MakePool(int count) {
        SceneObject& parent = SceneObject::Create("Pools");
        Rampart::Meta::Effects::CreateEffectPool(parent, Engine::Template{Puff}, count);
        // The pool is found by searching under its parent. If none was made, at(0) throws and the
        // test fails here instead of going on with an invalid reference.
        return *PoolsUnder(parent).at(0);
    }
};

TEST_F(EffectPlayerTest, WithoutAPoolACopyIsPlacedPlayedAndGoneAfterItsLifetime) {
    const Engine::Quaternion turned = Engine::Quaternion::LookRotation({1.0f, 0.0f, 0.0f});
    SceneObject& copy = PlayEffect(Puff, {1.0f, 2.0f, 3.0f}, turned);

    EXPECT_EQ(copy.GetTransform().Position(), (Vector3{1.0f, 2.0f, 3.0f}));
    // For two unit vectors a dot product of 1 means the same direction; the tolerance of 1e-4
    // allows a deviation of about 0.8 degrees for rounding in the rotation.
    EXPECT_NEAR(Vector3::Dot(copy.GetTransform().Forward(), {1.0f, 0.0f, 0.0f}), 1.0f, 1e-4f);
    EXPECT_TRUE(copy.GetComponent<EffectHandler>()->IsPlaying());
    Frames(1, Lifetime / 2.0f);
    EXPECT_EQ(RootsNamed(Puff), 1);
    // One frame of 0.25 s has passed; two more bring the total to 0.75 s, clearly past the 0.5 s
    // lifetime. From here on `copy` must not be used, which is why the check counts by name.
    Frames(2, Lifetime / 2.0f);
    EXPECT_EQ(RootsNamed(Puff), 0) << "a copy that came from no pool is destroyed";
}

TEST_F(EffectPlayerTest, WithAPoolTheSameCopiesComeAndGoBack) {
    Rampart::Core::Pools::EffectPool& pool = MakePool(2);
    ASSERT_NE(pool.CurrentPool(), nullptr);

    SceneObject& first = PlayEffect(Puff, {0.0f, 1.0f, 0.0f}, Engine::Quaternion::Identity());
    SceneObject& second = PlayEffect(Puff, {0.0f, 2.0f, 0.0f}, Engine::Quaternion::Identity());
    EXPECT_NE(&first, &second);
    EXPECT_EQ(pool.CurrentPool()->InGameCount(), 2);
    EXPECT_EQ(RootsNamed(Puff), 0) << "nothing copied beside the pool";
    EXPECT_EQ(second.GetTransform().Position(), (Vector3{0.0f, 2.0f, 0.0f}));

    // Three frames of 0.25 s make 0.75 s, past the lifetime of both copies. They go back to the
    // pool and are not destroyed, so the references can still be read below.
    Frames(3, Lifetime / 2.0f);
    EXPECT_EQ(pool.CurrentPool()->InGameCount(), 0) << "both back after their lifetime";
    const int firstId = first.InstanceId();
    const int secondId = second.InstanceId();
    const int again = PlayEffect(Puff, {}, Engine::Quaternion::Identity()).InstanceId();
    // Either id will do: the order in which the pool hands out its returned copies is left open.
    EXPECT_TRUE(again == firstId || again == secondId) << "a returned copy is handed out again";
}

TEST_F(EffectPlayerTest, ASecondPoolOfTheSameEffectIsLeftToTheFirst) {
    Rampart::Core::Pools::EffectPool& pool = MakePool(1);
    // Capturing starts after the first pool is made, so what is checked is the log of the second
    // creation.
    Engine::LogCapture log;
    SceneObject& more = SceneObject::Create("More pools");
    Rampart::Meta::Effects::CreateEffectPool(more, Engine::Template{Puff}, 1);

    EXPECT_TRUE(log.Entries().empty()) << "no clash of keys";
    EXPECT_TRUE(PoolsUnder(more).empty());
    PlayEffect(Puff, {}, Engine::Quaternion::Identity());
    // The first pool holds a single copy and that copy is in game, so the effect was served from
    // there.
    EXPECT_EQ(pool.CurrentPool()->InGameCount(), 1);
}

TEST_F(EffectPlayerTest, ATemplateWithoutAnEffectIsOnlyPlaced) {
    SceneObject& copy = PlayEffect(Marker, {4.0f, 0.0f, 0.0f}, Engine::Quaternion::Identity());

    EXPECT_EQ(copy.GetTransform().Position(), (Vector3{4.0f, 0.0f, 0.0f}));
    // Four frames of 0.5 s are four Puff lifetimes. Marker has no EffectHandler to end it, so it
    // is still a root object afterwards.
    Frames(4, Lifetime);
    EXPECT_EQ(RootsNamed(Marker), 1) << "what it is left to do is the template's own";
}

} // namespace
} // namespace RampartTests
