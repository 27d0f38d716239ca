// The transport helicopter and its deliverer: a group flown to the drop point,
// unloaded there and the empty helicopter flown back and removed; shot down on the way
// it unloads no one and its units count as dead at once; shot down while unloading it
// stops, and only the units still aboard count at once; destroyed alive it reports its
// units too; each move runs only its own arrival action; AirRandom takes any preset.

#include "combat/actors/DeliverHelicopterConfig.h"
#include "combat/damage/DamageableLight.h"
#include "combat/enemies/DeliveryHelicopter.h"
#include "combat/enemies/Marauder.h"
#include "engine/time/Random.h"
#include "engine/time/ScriptedRandom.h"
#include "tests/battle/spawners/SpawnersTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using Engine::Vector3;
using Rampart::Combat::Enemies::DeliveryHelicopter;
using Rampart::Combat::Enemies::Marauder;
using SpawnType = WaveConfig::SpawnType;

// Flies a transport with a group of raiders and checks where the units end up and what is reported
// as lost. ActorsDelivererTest runs the whole group routine through the deliverer and steps frames
// until a state is reached; lost collects the sizes of the loss reports. DeliveryHelicopterTest
// leaves the deliverer out and gives the transport its moves directly, so the helicopter's own
// rules on arrival and death show apart from the routine's.
constexpr Vector3 Home{0.0f, 10.0f, 40.0f};
constexpr Vector3 Drop{0.0f, 6.0f, 30.0f};
// Differs from Home so that a transport's starting position tells which of the two paths was
// taken; both end at Drop.
constexpr Vector3 OtherHome{0.0f, 14.0f, 60.0f};

class ActorsDelivererTest : public SpawnersFixture {
protected:
    ActorsDelivererTest() {
        Fighting::SpawnersLayout layout;
        layout.MarauderPlaces = {{SpawnType::AirLeft, {Drop}, {}, {}}, {SpawnType::AirRight, {Drop}, {}, {}}};
        layout.DeliveryPaths = {{SpawnType::AirLeft, Home, Drop}, {SpawnType::AirRight, OtherHome, Drop}};
        Lay(layout);
    }

    // Five raiders, 0.5 s apart.
    RoutineHost& Deliver(SpawnType type = SpawnType::AirLeft) {
        RoutineHost& host = Host();
        // Run already carries the routine past the transport's creation: callers look the
        // helicopter up, or see the routine finished, without stepping a frame.
        host.Run(made.Deliverer->SpawningGroup(*made.Marauders, Group("Marauder", 5, type, 0.5f)));
        return host;
    }

    static DeliveryHelicopter* Transport() {
        return Engine::SceneObject::FindFirstObjectByType<DeliveryHelicopter>();
    }

    // Steps until the test holds, at most ten seconds of fight.
    template <class Test>
    bool StepUntil(Test test) {
        for (int i = 0; i < 300 && !test(); ++i) {
            Frames(1, Frame);
        }
        return test();
    }

    int Landed() { return Count<Marauder>(*made.Marauders); }

    Engine::LogCapture log;
};

TEST_F(ActorsDelivererTest, DeliversItsGroupAtTheDropPointAndFliesBackToBeRemoved) {
    RoutineHost& host = Deliver();
    DeliveryHelicopter* transport = Transport();
    ASSERT_NE(transport, nullptr);
    // The raw pointer dangles once the helicopter is removed; this reference can still be asked
    // afterwards whether it is alive.
    Engine::Ref<DeliveryHelicopter> helicopter(*transport);
    EXPECT_EQ(transport->LeftUnits(), 5);
    EXPECT_EQ(Landed(), 0);

    ASSERT_TRUE(StepUntil([&] { return Landed() > 0; })) << "it reaches the drop point";
    EXPECT_LT(Vector3::Distance(transport->GetTransform().Position(), Drop), 0.6f);
    // The routine ends with the unloading, not with the return flight, so the transport can still
    // be read just below.
    ASSERT_TRUE(StepUntil([&] { return host.Done; }));
    EXPECT_EQ(Landed(), 5);
    EXPECT_EQ(transport->LeftUnits(), 0);

    ASSERT_TRUE(StepUntil([&] { return !helicopter.IsAlive(); })) << "removed once back home";
    EXPECT_TRUE(lost.empty());
    EXPECT_EQ(marauderDeaths, 0);
}

TEST_F(ActorsDelivererTest, ShotDownOnTheWayItUnloadsNoOneAndAllItsUnitsCountAsDeadAtOnce) {
    RoutineHost& host = Deliver();
    // Ten frames leave the transport short of the drop point, with all five still aboard.
    Frames(10, Frame);
    DeliveryHelicopter& transport = *Transport();

    transport._damageable->Kill();

    EXPECT_TRUE(transport.IsDead());
    // No frame is stepped after Kill, so the report has to come from within that call.
    EXPECT_EQ(lost, std::vector<int>{5});
    EXPECT_EQ(transport.LeftUnits(), 0);
    Frames(300, Frame);
    EXPECT_TRUE(host.Done);
    EXPECT_EQ(Landed(), 0) << "its arrival never comes: the wreck falls";
    EXPECT_EQ(lost, std::vector<int>{5}) << "reported once";
    EXPECT_GE(transport.LeftUnits(), 0);
}

TEST_F(ActorsDelivererTest, ShotDownAfterTwoOfFiveItStopsAndTheThreeAboardCountAtOnce) {
    RoutineHost& host = Deliver();
    DeliveryHelicopter& transport = *Transport();
    ASSERT_TRUE(StepUntil([&] { return transport.LeftUnits() == 3; }));

    transport._damageable->Kill();
    // Three more units at 0.5 s apart would need about 1.5 s; these 120 frames are 4 s, enough for
    // a wrong landing to show.
    Frames(120, Frame);

    EXPECT_EQ(lost, std::vector<int>{3});
    EXPECT_EQ(Landed(), 2) << "no unit after its death";
    EXPECT_TRUE(host.Done);
    EXPECT_EQ(transport.LeftUnits(), 0);
}

TEST_F(ActorsDelivererTest, DestroyedAliveBeforeItsDropItsUnitsCountAsDead) {
    RoutineHost& host = Deliver();
    Frames(5, Frame);

    // No Kill comes first, so the loss has to be noticed through the object's removal.
    Engine::Object::Destroy(Transport()->GetSceneObject());
    Frames(60, Frame);

    EXPECT_EQ(lost, std::vector<int>{5});
    EXPECT_TRUE(host.Done);
    EXPECT_EQ(Landed(), 0);
}

TEST_F(ActorsDelivererTest, AirRandomTakesAnyPresetWhateverItsType) {
    // The scripted draw of 1 picks the second path, AirRight, which starts at OtherHome.
    Engine::ScriptedRandom chance({1}, {});
    Engine::Random::SetSource(&chance);
    Deliver(SpawnType::AirRandom);
    // Taken back before the first assertion, since a failed ASSERT returns early and would leave
    // the source pointing at a dead local.
    Engine::Random::SetSource(nullptr);

    ASSERT_NE(Transport(), nullptr);
    EXPECT_EQ(Transport()->GetTransform().Position(), OtherHome);
    EXPECT_TRUE(made.Deliverer->HasPresetForSpawn(SpawnType::AirRight));
    // AirRandom has no path of its own, so the query denies it although a group of that type was
    // just delivered.
    EXPECT_FALSE(made.Deliverer->HasPresetForSpawn(SpawnType::AirRandom));
}

TEST_F(ActorsDelivererTest, AGroupWithoutAPresetIsReportedDeadAtOnce) {
    RoutineHost& host = Deliver(SpawnType::AirMiddle);

    EXPECT_TRUE(host.Done);
    EXPECT_EQ(lost, std::vector<int>{5});
    EXPECT_EQ(Transport(), nullptr);
}

class DeliveryHelicopterTest : public ActorsDelivererTest {
protected:
    DeliveryHelicopter& MakeTransport() {
        Engine::SceneObject& object = Engine::Instantiate(
            Engine::Template{std::string(Rampart::Combat::Enemies::DeliveryHelicopterTemplateName)}, Home,
            Engine::Quaternion::Identity());
        auto& transport = *object.GetComponent<DeliveryHelicopter>();
        transport.Init(Rampart::Combat::Actors::DeliverHelicopterConfig::Instance(), *made.Marauders,
                       Group("Marauder", 2, SpawnType::AirLeft));
        return transport;
    }

    Engine::Transform& Point(Vector3 position) {
        Engine::SceneObject& point = Engine::SceneObject::Create("Point");
        point.GetTransform().SetPosition(position);
        return point.GetTransform();
    }
};

TEST_F(DeliveryHelicopterTest, EachMoveRunsOnlyItsOwnArrivalActionOnce) {
    DeliveryHelicopter& transport = MakeTransport();
    int first = 0;
    int second = 0;
    transport.MoveToTarget(Point(Drop), [&first](DeliveryHelicopter&) { ++first; });
    ASSERT_TRUE(StepUntil([&] { return first > 0; }));
    transport.MoveToTarget(Point(Home), [&second](DeliveryHelicopter&) { ++second; });
    ASSERT_TRUE(StepUntil([&] { return second > 0; }));
    // Thirty further frames after the second arrival give either action the chance to run again.
    Frames(30, Frame);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(DeliveryHelicopterTest, DeadItNeitherArrivesNorUnloads) {
    DeliveryHelicopter& transport = MakeTransport();
    int arrived = 0;
    transport.MoveToTarget(Point(Drop), [&arrived](DeliveryHelicopter&) { ++arrived; });
    int died = 0;
    transport.Died.Subscribe([&died](DeliveryHelicopter&) { ++died; });

    transport._damageable->Kill();
    transport.SpawnGroup();
    // Both moves raise the same counter, so zero at the end covers the move cut short and the one
    // ordered after death.
    transport.MoveToTarget(Point(Home), [&arrived](DeliveryHelicopter&) { ++arrived; });
    RoutineHost& host = Host();
    host.Run(transport.MovingToTarget(Point(Drop)));
    Frames(300, Frame);

    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(Landed(), 0);
    // Under the deliverer the same death leaves 0 aboard, because the units are taken over as
    // lost; on its own the transport keeps its two.
    EXPECT_EQ(transport.LeftUnits(), 2) << "nobody took its units: they never left it";
    EXPECT_TRUE(host.Done) << "the wait for its arrival ends with its death";
    EXPECT_EQ(died, 1);
    Engine::Object::Destroy(transport.GetSceneObject());
    Frames(1, Frame);
    EXPECT_EQ(died, 1) << "the wreck's removal is no second death";
}

} // namespace
} // namespace RampartTests
