// How a skydiver's life ends: one death report to its spawner whatever ends it (shot,
// its fall, its object destroyed or its scene unloaded), the body that sinks away and
// is removed, a death in mid-fall that stays a death, the landing under parachutes that
// changes no state, and a skydiver that cannot be one refused at Init.

#include "combat/actors/ActorsConfig.h"
#include "combat/bars/HealthBar.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/skydivers/SkydiverDeathHandler.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "core/animation/UnitAnimatorController.h"
#include "engine/animation/Animator.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/combat/skydivers/SkydiverTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace RampartTests {
namespace {

using Rampart::Combat::Damage::Team;

class SkydiverDeathTest : public SkydiverFixture {
protected:
    // Far more than a skydiver's health, so that one hit kills.
    static void Shoot(Skydiver& skydiver) { skydiver.Damageable()->TryDealDamage(1000, Team::Player, {}); }
};

// The combined ends matter most: after a first shot, a second shot or the destruction of the
// object could each bring a second report.
enum class End { Shot, ShotTwice, KilledByItsFall, Destroyed, ShotThenDestroyed, SceneUnloaded };

struct EndCase {
    const char* Name;
    End How;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

class SkydiverEndTest : public SkydiverDeathTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SkydiverEndTest, ItReportsItsDeathOnceWhateverEndsIt) {
    Skydiver& skydiver = Spawn(Beside(12.0f));
    Frames(2, Frame);

    switch (GetParam().How) {
    case End::Shot:
        Shoot(skydiver);
        break;
    case End::ShotTwice:
        Shoot(skydiver);
        Shoot(skydiver);
        break;
    case End::KilledByItsFall:
        // From height 12 the loss of the parachutes is fatal, and the report is due by the check
        // two frames on. From 2.5, as in a test further down, the skydiver only goes into Fall.
        ShootParachutes(skydiver);
        break;
    case End::Destroyed:
        Engine::Object::Destroy(skydiver.GetSceneObject());
        break;
    case End::ShotThenDestroyed:
        Shoot(skydiver);
        // No frame passes in between, so the object goes while its death has only just been
        // handled.
        Engine::Object::Destroy(skydiver.GetSceneObject());
        break;
    case End::SceneUnloaded:
        // Loading a scene unloads the present one and the skydiver with it. The handler belongs to
        // the fixture and is still there to count.
        runtime.Scenes().LoadSceneNow("Test");
        break;
    }
    Frames(2, Frame);
    EXPECT_EQ(handler.Deaths, 1);

    // Long enough to take in the removal of a body that was shot, whose destruction must not be
    // reported again.
    Frames(300, Frame);
    EXPECT_EQ(handler.Deaths, 1) << "also after the body has gone";
}

INSTANTIATE_TEST_SUITE_P(Ends, SkydiverEndTest,
                         ::testing::Values(EndCase{"Shot", End::Shot}, EndCase{"ShotTwice", End::ShotTwice},
                                           EndCase{"KilledByItsFall", End::KilledByItsFall},
                                           EndCase{"Destroyed", End::Destroyed},
                                           EndCase{"ShotThenDestroyed", End::ShotThenDestroyed},
                                           EndCase{"SceneUnloaded", End::SceneUnloaded}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(SkydiverDeathTest, TheDeadBodyLosesItsParachutesStopsAndIsRemovedOnceItHasSunk) {
    Skydiver& skydiver = Spawn(Beside(12.0f));
    // Tells when the object is gone. The plain reference must not be used after that, so the last
    // wait below looks at the handle alone.
    const Engine::Ref<Skydiver> handle(skydiver);
    Frames(2, Frame);
    // Copied before the shot, because the skydiver gives up its parachutes when it dies and could
    // not be asked for them afterwards.
    const std::vector<Engine::Ref<Rampart::Combat::Props::Parachute>> parachutes = skydiver._parachutes;
    Rampart::Combat::Bars::HealthBar& bar = *skydiver._deathHandler.Get()->_bodyHealthBar.Get();

    Shoot(skydiver);

    // No frame has run since the shot, so the state, the parachutes, the movement and the health
    // bar must all have been dealt with inside the damage call.
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Die);
    EXPECT_FALSE(skydiver.HasParachutes());
    EXPECT_FALSE(skydiver._movement.Get()->IsActive());
    EXPECT_FALSE(bar.GetSceneObject().ActiveSelf());
    EXPECT_EQ(skydiver.Damageable()->HP(), 0);
    // The parachutes are detached at once, but their objects are only expected to be gone after a
    // frame.
    Frames(1, Frame);
    for (const auto& parachute : parachutes) {
        EXPECT_FALSE(parachute.IsAlive());
    }
    EXPECT_TRUE(RunUntil([&] { return !handle.IsAlive(); }, 10.0f)) << "the body is removed";
}

TEST_F(SkydiverDeathTest, KilledWhileFallingItStaysDeadAndTheFallStops) {
    Skydiver& skydiver = Spawn(Beside(2.5f));
    // Holds it at 2.5, so that it does not sink under its parachutes during the frames before they
    // are shot.
    skydiver._movement.Get()->StopMove();
    Frames(2, Frame);
    ShootParachutes(skydiver);
    ASSERT_EQ(skydiver.CurrentState(), SkydiverStates::Fall);
    Frames(5, Frame);
    const float height = skydiver.GetTransform().Position().y;
    // Makes sure the shot comes in mid-air. Had it landed already, an unchanged height would say
    // nothing about the fall being stopped.
    ASSERT_GT(height, 1.0f);

    Shoot(skydiver);
    Frames(60, Frame);

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Die);
    EXPECT_FLOAT_EQ(skydiver.GetTransform().Position().y, height)
        << "the corpse lies a while before it sinks";
    EXPECT_EQ(handler.Deaths, 1);
}

TEST_F(SkydiverDeathTest, ADeadSkydiverNeverLeavesDie) {
    Skydiver& skydiver = Spawn(Beside(12.0f));
    Shoot(skydiver);

    // None is in the list for a reason: any state can follow it, so if Die gave way to None, a
    // dead skydiver could come back to life in two steps.
    for (SkydiverStates state : {SkydiverStates::Idle, SkydiverStates::Attack, SkydiverStates::Fall,
                                 SkydiverStates::GetUp, SkydiverStates::None}) {
        skydiver._stateManager.Get()->ChangeState(state);
    }

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Die);
}

TEST_F(SkydiverDeathTest, NoneLeavesTheStateWithNoneAfterItAndAnyStateCanFollow) {
    Skydiver& skydiver = Spawn(Beside(20.0f, 40.0f));
    auto& manager = *skydiver._stateManager.Get();

    manager.ChangeState(SkydiverStates::None);
    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::None);
    Frames(2, Frame);
    // Starts the manager again from None, which has to bring it to Idle just as after a spawn.
    manager.Initialize();

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle);
}

TEST_F(SkydiverDeathTest, LandingUnderItsParachutesKeepsTheStateAndTheParachutesVanish) {
    // Far from the tower: nothing in view.
    Skydiver& skydiver = Spawn(Beside(0.5f, 60.0f));
    const std::vector<Engine::Ref<Rampart::Combat::Props::Parachute>> parachutes = skydiver._parachutes;

    // The landing shows itself by the loss of the parachutes; from height 0.5 two seconds are
    // plenty.
    ASSERT_TRUE(RunUntil([&] { return !skydiver.HasParachutes(); }, 2.0f));
    Frames(2, Frame);

    EXPECT_EQ(skydiver.CurrentState(), SkydiverStates::Idle);
    EXPECT_FALSE(skydiver._movement.Get()->IsActive());
    // The spelling has to match the name of the state in the animator.
    EXPECT_TRUE(skydiver._animator.Get()->Animator()->GetCurrentAnimatorStateInfo(0).IsName("ParashuteIdle"));
    for (const auto& parachute : parachutes) {
        EXPECT_FALSE(parachute.IsAlive());
    }
    // A steady height shows that it stands on the ground and that losing the parachutes here did
    // not start a fall.
    const float height = skydiver.GetTransform().Position().y;
    Frames(10, Frame);
    EXPECT_FLOAT_EQ(skydiver.GetTransform().Position().y, height);
    EXPECT_EQ(handler.Deaths, 0);
}

TEST_F(SkydiverDeathTest, AConfigurationOfAnotherKindIsRefusedAtInitAndTheSkydiverCountedDeadAndRemoved) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    // Made but not initialised, unlike with Spawn, so that the test can pass Init a configuration
    // of its choice.
    Skydiver& skydiver = Make(Beside(12.0f));
    const Engine::Ref<Skydiver> handle(skydiver);

    skydiver.Init(handler, Rampart::Combat::Actors::ActorsConfig::Instance().Find("Marauder")->GetCopy(),
                  nullptr, visuals, nullptr);

    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not a SkydiverConfig"));
    // The refused configuration is not kept, so code that runs before the removal finds none.
    EXPECT_EQ(skydiver.Config(), nullptr);
    // Counted within Init itself, before any frame, so a spawner that waits for its skydivers to
    // die is not left waiting. The removal that follows must not count again, as the last check
    // shows.
    EXPECT_EQ(handler.Deaths, 1);
    Frames(30, Frame);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(handler.Deaths, 1);
}

TEST_F(SkydiverDeathTest, ATemplateWithoutAPartASkydiverNeedsIsRefusedAtInit) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    Skydiver& skydiver = Make(Beside(12.0f));
    // Cleared between Make and Init, because it is Init that checks the parts.
    skydiver._groundChecker.Reset();

    skydiver.Init(handler, Rampart::Combat::Actors::ActorsConfig::Instance().Find("Skydiver")->GetCopy(),
                  nullptr, visuals, nullptr);
    Frames(2, Frame);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ground checker"));
    EXPECT_EQ(handler.Deaths, 1);
}

} // namespace
} // namespace RampartTests

namespace RampartTests {
namespace {

// A spawner as the fight has them: a scene component, the skydiver's parent, that goes
// with the skydiver when their scene is unloaded. It counts where it outlives itself.
class SpawnerComponent : public Engine::Behaviour, public Rampart::Combat::Actors::IActorsHandler {
public:
    // The counter is the test's own variable: the component is destroyed with the scene, and the
    // count has to be readable after that. The variable must therefore outlive the component.
    explicit SpawnerComponent(int& deaths) : _deaths(deaths) {}
    void Died(Rampart::Combat::Actors::ActorHolder&) override { ++_deaths; }
    std::string TypeName() const override { return "SpawnerComponent"; }

private:
    int& _deaths;
};

TEST_F(SkydiverDeathTest, UnloadedWithItsSpawnerItReportsOnceAndQuietly) {
    // Set up before anything is created, so the checks at the end cover Init and the frames as
    // well as the unloading.
    Engine::LogCapture log;
    int deaths = 0;
    auto& spawner = Engine::SceneObject::Create("Spawner").AddComponent<SpawnerComponent>(deaths);
    Skydiver& skydiver = Make(Beside(12.0f));
    // As the spawner's child, the skydiver is torn down along with the very object it reports to.
    // The report must reach the spawner once, without a warning or an error about either of them
    // being on its way out.
    skydiver.GetSceneObject().SetParent(&spawner.GetSceneObject());
    skydiver.Init(spawner, Rampart::Combat::Actors::ActorsConfig::Instance().Find("Skydiver")->GetCopy(),
                  nullptr, visuals, nullptr);
    Frames(2, Frame);

    runtime.Scenes().LoadSceneNow("Test");
    Frames(2, Frame);

    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
} // namespace RampartTests
