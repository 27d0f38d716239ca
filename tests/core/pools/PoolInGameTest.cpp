/*
 * Checks the scene component that owns a pool and registers it under its key, so copies can be
 * taken through the component or through the static handler. Copies taken from the component carry
 * a beacon pointing back to it and a record in the component storage, unless its flags turn these
 * off. An object goes back through its beacon or through the component itself. The tests also
 * follow the pool's life across scene loads: reloading, a second component with the same key, and
 * objects that outlive their pool.
 */
#include "core/pools/PoolInGame.h"

#include "core/pools/PoolUtility.h"
#include "core/pools/TransformPool.h"
#include "core/storage/ComponentStorage.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneQueries.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;
using Rampart::Core::Pools::BaseBeacon;
using Rampart::Core::Pools::PoolBeacon;
using Rampart::Core::Pools::PoolHandler;
using Rampart::Core::Pools::PoolInGame;
using Rampart::Core::Pools::PoolUtility;
using Rampart::Core::Pools::TransformPool;
using Tq::ComponentStorage::ComponentStorage;

class Star : public Behaviour {};
class StarPool : public PoolInGame<Star> {};

// Scenes "Arena" and "ArenaTwin" each hold a pool component "StarPool" with the
// same key, as a scene loaded twice would.
class PoolComponents : public EngineFixture {
protected:
    PoolComponents() {
        key = std::string("Stars.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        runtime.Templates().Register("Star", []() -> SceneObject& {
            SceneObject& root = SceneObject::Create("Star");
            root.AddComponent<Star>();
            return root;
        });
        // Both scenes share this builder. It captures the fixture and reads the key when a scene
        // is loaded, by which time the constructor has set it.
        auto build = [this](Scene&) {
            StarPool& pool = SceneObject::Create("StarPool").AddComponent<StarPool>();
            pool.PoolKey = key;
            pool.InitializeCount = 3;
            pool.pooledObject = Template{"Star"};
        };
        runtime.Scenes().RegisterScene("Arena", 1, build);
        runtime.Scenes().RegisterScene("ArenaTwin", 2, build);
    }

    // Searches only the root objects, where the builder puts the pool, and takes the first match.
    // It throws when there is none, so a test stops here and does not go on with a null pool.
    StarPool& PoolIn(Scene& arena) {
        for (int i = 0; i < arena.RootCount(); ++i) {
            if (auto* pool = arena.Root(i).GetComponent<StarPool>()) {
                return *pool;
            }
        }
        throw std::logic_error("no pool in the scene");
    }

    std::string key;
};

TEST_F(PoolComponents, HandOutWithABeaconAndARecordAndTakeBackThroughTheBeacon) {
    StarPool& pool = PoolIn(*runtime.Scenes().LoadSceneNow("Arena", LoadSceneMode::Additive));
    EXPECT_TRUE(PoolHandler::HasPool(key));
    Star& star = pool.GetObject();
    SceneObject& object = star.GetSceneObject();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(ComponentStorage::GetElement<Star>(object), &star);
    PoolBeacon* kine = ComponentStorage::GetElement<PoolBeacon>(object);
    ASSERT_NE(kine, nullptr);
    // The beacon is held through a base pointer; the cast proves it is the kind made for Star
    // before its pool is compared.
    auto* beacon = dynamic_cast<BaseBeacon<Star>*>(kine->ThisBeacon.get());
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(beacon->Pool, &pool);

    EXPECT_TRUE(PoolUtility::ReturnToPool_Beacon<Star>(object));
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(pool.CurrentPool()->InPoolCount(), 3);

    // The star just returned lies on top of the stack, so the same object comes out and its beacon
    // can be compared by address.
    EXPECT_EQ(&pool.GetObject(), &star);
    EXPECT_EQ(kine->ThisBeacon.get(), beacon) << "a warm pool reuses the beacon";
    // Taking the object a second time must not add a second beacon component to it.
    std::vector<PoolBeacon*> beacons;
    object.GetComponents(beacons);
    EXPECT_EQ(beacons.size(), 1u);
}

TEST_F(PoolComponents, AnObjectOfThePoolComponentIsNotReturnedByObject) {
    StarPool& pool = PoolIn(*runtime.Scenes().LoadSceneNow("Arena", LoadSceneMode::Additive));
    Star& star = pool.GetObject();
    LogCapture log;
    // Taking through the component leaves no record with the handler, so a return by object alone
    // finds nothing to go by: it warns and leaves the star active. The component can still take it
    // back.
    PoolHandler::Return(star);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "was not taken through"));
    EXPECT_TRUE(star.GetSceneObject().ActiveSelf());
    pool.Return(star);
    EXPECT_FALSE(star.GetSceneObject().ActiveSelf());
}

TEST_F(PoolComponents, ASceneLoadedAgainRegistersItsPoolAgain) {
    runtime.Scenes().LoadSceneNow("Arena");
    // Held as a Ref because the star dies with its scene; a plain reference could not be asked
    // about that later.
    Ref<Star> oldStar(PoolIn(*runtime.Scenes().GetSceneByName("Arena")).GetObject());
    LogCapture log;
    runtime.Scenes().LoadSceneAsync("Arena");
    Frames(2);
    // The new component registers the same key as the old one. That it is not refused shows the
    // old pool no longer counts as alive by then.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "KEY SETTED"));
    EXPECT_FALSE(oldStar);

    StarPool& reloaded = PoolIn(*runtime.Scenes().GetSceneByName("Arena"));
    ASSERT_NE(reloaded.CurrentPool(), nullptr);
    // Four takes from a pool of three cover the prepared copies and one made on demand. The parent
    // tells the new pool's copies from those of the old one.
    for (int i = 0; i < 4; ++i) {
        Star& star = PoolHandler::Get<Star>(key);
        EXPECT_EQ(star.GetSceneObject().Parent(), &reloaded.GetSceneObject())
            << "a live copy of the new pool";
    }
}

TEST_F(PoolComponents, ASecondPoolWithALiveKeyOwnsNone) {
    runtime.Scenes().LoadSceneNow("Arena", LoadSceneMode::Additive);
    Star& star = PoolHandler::Get<Star>(key);
    LogCapture log;
    // The key is taken by the first scene's pool. The refusal ends up in the log and the scene
    // still loads, with a component that has no pool.
    StarPool& twin = PoolIn(*runtime.Scenes().LoadSceneNow("ArenaTwin", LoadSceneMode::Additive));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ERROR, KEY SETTED, POOLED CREATE BREAK"));
    EXPECT_EQ(twin.CurrentPool(), nullptr);
    // Without a pool, taking raises because there is nothing to give, while returning only logs
    // and leaves the object as it was.
    EXPECT_THROW(twin.GetObject(), std::logic_error);
    twin.Return(star);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "owns no pool"));
    EXPECT_TRUE(star.GetSceneObject().ActiveSelf());
}

TEST_F(PoolComponents, AnObjectWhosePoolComponentIsGoneIsDestroyedWhenItReturns) {
    Scene& arena = *runtime.Scenes().LoadSceneNow("Arena", LoadSceneMode::Additive);
    Star& star = PoolIn(arena).GetObject();
    SceneObject& keeper = SceneObject::Create("Keeper");
    SceneObject::DontDestroyOnLoad(keeper);
    // Under a root that survives scene loads the star is no longer part of Arena, so the unload
    // removes its pool component but not the star.
    star.GetTransform().SetParent(&keeper.GetTransform());
    Ref<Star> flying(star);
    runtime.Scenes().RegisterScene("Elsewhere", 3, [](Scene&) {});
    runtime.Scenes().LoadSceneAsync("Elsewhere");
    Frames(2);
    ASSERT_EQ(runtime.Scenes().GetSceneByName("Arena"), nullptr);
    ASSERT_TRUE(flying) << "it left the scene before the unload";

    // True here means the object was dealt with, not that it was kept: with the pool component
    // gone it is destroyed, which the next frame shows.
    EXPECT_TRUE(PoolUtility::ReturnToPool_Beacon<Star>(flying->GetSceneObject()));
    Frames(1);
    EXPECT_FALSE(flying);
}

TEST_F(PoolComponents, AnObjectWithoutABeaconCannotBeSentBack) {
    LogCapture log;
    SceneObject& loose = SceneObject::Create("Loose");
    loose.AddComponent<Star>();
    EXPECT_FALSE(PoolUtility::ReturnToPool_Beacon<Star>(loose));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "carries no beacon"));
}

TEST_F(PoolComponents, ATransformPoolServesByKeyAndByComponent) {
    runtime.Templates().Register("Marker", []() -> SceneObject& { return SceneObject::Create("Marker"); });
    TransformPool* pool = nullptr;
    {
        // Key, count, flags and template are assigned after AddComponent but must be in place
        // before the pool is made, so the pool is used only once this scope has closed.
        Runtime::ConstructionScope scope(nullptr);
        pool = &SceneObject::Create("Markers").AddComponent<TransformPool>();
        pool->PoolKey = key;
        pool->InitializeCount = 1;
        pool->needPoolBeacon = false;
        pool->needSaveCS = false;
        pool->pooledObject = Template{"Marker"};
    }
    Transform& byKey = PoolHandler::Get<Transform>(key);
    // The only prepared copy has to go back first; otherwise the component would have to make a
    // second one and the two addresses could not match.
    PoolUtility::ReturnToThePool(byKey);
    Transform& byComponent = pool->GetObject();
    EXPECT_EQ(&byComponent, &byKey);
    // Both flags were turned off above, so the copy has neither a beacon nor a storage record and
    // goes back through the component directly.
    EXPECT_EQ(byComponent.GetSceneObject().GetComponent<PoolBeacon>(), nullptr) << "no beacon asked for";
    EXPECT_EQ(ComponentStorage::GetElement<Transform>(byComponent.GetSceneObject()), nullptr);
    pool->Return(byComponent);
    EXPECT_FALSE(byComponent.GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace RampartTests
