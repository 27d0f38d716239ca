// The small props: the objects toggle, the ground checker and the deflector's hit effect.
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/HitData.h"
#include "combat/damage/RepulsionParameter.h"
#include "combat/damage/TeamData.h"
#include "combat/props/DeflectorDamageableEffect.h"
#include "combat/props/GroundChecker.h"
#include "combat/props/ObjectsToggle.h"
#include "combat/weapons/IDamageDealer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Rampart::Combat::Props {
namespace {

using Damage::Team;
using Engine::SceneObject;
using Engine::Vector3;

class PropsTest : public RampartTests::EngineFixture {};

// The first entry of OnShown is the opposite of IsOnInEditor, because becoming active switches the
// toggle once. A toggle saved as off therefore starts on.
struct ToggleCase {
    const char* Name;
    bool IsOnInEditor;
    // After creation, then after each further Switch.
    std::vector<bool> OnShown;
};

class ObjectsToggleTest : public PropsTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ObjectsToggleTest, ShowsOneOfItsTwoObjects) {
    SceneObject& root = SceneObject::Create("Tower");
    // The root stays inactive while the component is added and its slots are filled, so the
    // toggle's starting work runs at SetActive(true) with both objects in place.
    root.SetActive(false);
    SceneObject& wheels = SceneObject::Create("Wheels", &root);
    SceneObject& wreck = SceneObject::Create("Wreck", &root);
    auto& toggle = root.AddComponent<ObjectsToggle>();
    toggle._onObject = wheels;
    toggle._offObject = wreck;
    toggle._isOn = GetParam().IsOnInEditor;
    root.SetActive(true);

    // Step 0 checks the state left by activation, and Switch is called from step 1 on. For {true,
    // false, true} that makes two calls.
    for (std::size_t i = 0; i < GetParam().OnShown.size(); ++i) {
        if (i > 0) {
            toggle.Switch();
        }
        const bool on = GetParam().OnShown[i];
        EXPECT_EQ(toggle.IsOn(), on) << "step " << i;
        EXPECT_EQ(wheels.ActiveSelf(), on) << "step " << i;
        EXPECT_EQ(wreck.ActiveSelf(), !on) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(States, ObjectsToggleTest,
                         ::testing::Values(ToggleCase{"OffInEditorStartsOn", false, {true, false, true}},
                                           ToggleCase{"OnInEditorStartsOff", true, {false, true}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(PropsTest, AToggleWithAnEmptySlotSwitchesTheOther) {
    SceneObject& wreck = SceneObject::Create("Wreck");
    SceneObject& root = SceneObject::Create("Tower");
    root.SetActive(false);
    auto& toggle = root.AddComponent<ObjectsToggle>();
    // The on slot is left empty. Activation brings the toggle to its on state, which hides the
    // wreck, and the next Switch shows it again, both without an object to show in its place.
    toggle._offObject = wreck;
    root.SetActive(true);
    EXPECT_FALSE(wreck.ActiveSelf());
    toggle.Switch();
    EXPECT_TRUE(wreck.ActiveSelf());
}

struct GroundCase {
    const char* Name;
    // The height at creation, then one per later frame.
    std::vector<float> Heights;
    // The frame (0-based) that reports, or -1.
    int ReportFrame;
};

class GroundCheckerTest : public PropsTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundCheckerTest, ReportsOnceAtHeightZero) {
    SceneObject& object = SceneObject::Create("Skydiver");
    // The starting height is set before the checker is added, so in the underground case the
    // checker comes into being at -2, already below the ground.
    object.GetTransform().SetPosition({0.0f, GetParam().Heights.front(), 3.0f});
    auto& checker = object.AddComponent<GroundChecker>();
    std::vector<int> reports;
    int frame = 0;
    // The handler captures the counter by reference and it is raised after Frames, so a report is
    // stored under the number of the frame in which it came.
    checker.Landed.Subscribe([&] { reports.push_back(frame); });

    // The first pass sets the starting height again, so index 0 is the first frame that runs at
    // that height.
    for (float height : GetParam().Heights) {
        object.GetTransform().SetPosition({0.0f, height, 3.0f});
        Frames();
        ++frame;
    }
    // A whole list is compared, so a second report would fail the test as surely as a missing one.
    const std::vector<int> expected =
        GetParam().ReportFrame < 0 ? std::vector<int>{} : std::vector<int>{GetParam().ReportFrame};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(checker.IsInvoked(), GetParam().ReportFrame >= 0);
}

// Every ordered comparison with NaN is false, so a height of NaN must not pass for having reached
// the ground.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// In FallsToZero the heights 3, 1, 0 give the report at frame 2, and the later 0 and -1 stay
// silent. LandsAndRisesAgain reports at -0.1 in frame 1 and not again at -3, though it was back in
// the air at 4. A height of 0.01 is still flight.
INSTANTIATE_TEST_SUITE_P(Heights, GroundCheckerTest,
                         ::testing::Values(GroundCase{"FallsToZero", {3.0f, 1.0f, 0.0f, 0.0f, -1.0f}, 2},
                                           GroundCase{"CreatedUnderground", {-2.0f, -2.0f}, 0},
                                           GroundCase{"LandsAndRisesAgain", {0.5f, -0.1f, 4.0f, -3.0f}, 1},
                                           GroundCase{"StaysInTheAir", {5.0f, 0.01f}, -1},
                                           GroundCase{"HeightNotANumber", {NaN, NaN}, -1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(PropsTest, AGroundCheckerWhoseHandlerThrowsStillReportsOnce) {
    SceneObject& object = SceneObject::Create("Skydiver");
    auto& checker = object.AddComponent<GroundChecker>();
    int reports = 0;
    checker.Landed.Subscribe([&] {
        ++reports;
        // The throw comes after the count is raised. With three frames run at ground height, a
        // checker that marked itself as done only after its handlers returned would count three.
        throw std::runtime_error("landing handler failed");
    });
    Frames(3);
    EXPECT_EQ(reports, 1);
}

// A projectile stand-in: its direction and side as the deflector leaves them.
class FakeDealer : public Weapons::IDamageDealer {
public:
    const Damage::TeamData* TeamData() const override { return Team; }
    void SetTeamData(const Damage::TeamData* teamData) override { Team = teamData; }
    Vector3 Direction() const override { return Flight; }
    void SetDirection(Vector3 direction) override { Flight = direction; }

    // Inside this class the name means this field and hides the enum of the same name. The pointer
    // is not owned, and null means that no side was ever set.
    const Damage::TeamData* Team = nullptr;
    Vector3 Flight;
};

// Holds a deflector of the player's side and an enemy projectile flying at it, which the tests
// pass to the effect inside hit data.
class DeflectorEffectTest : public PropsTest {
protected:
    DeflectorEffectTest() {
        SceneObject& object = SceneObject::Create("Deflector");
        // Both components are added and the side is set before activation, so the effect starts
        // with the damageable already beside it.
        object.SetActive(false);
        effect = &object.AddComponent<DeflectorDamageableEffect>();
        deflector = &object.AddComponent<Damage::DamageableLight>();
        deflector->SetTeam(Team::Player);
        object.SetActive(true);
        dealer.Team = Damage::DamageUtils::GetTeamData(Team::Enemy);
        // A unit vector, as 0.36 + 0.64 = 1. Turned back it is (0, 0.6, -0.8), the value the tests
        // expect.
        dealer.Flight = {0.0f, -0.6f, 0.8f};
    }

    DeflectorDamageableEffect* effect = nullptr;
    Damage::DamageableLight* deflector = nullptr;
    FakeDealer dealer;
};

TEST_F(DeflectorEffectTest, SendsTheProjectileBackForTheDeflectorsSide) {
    const Damage::HitData hit(&dealer, {}, {});
    // The array holds plain pointers to locals of the test, which outlive the call.
    const Damage::IDamageParameter* parameters[] = {&hit};
    effect->TakeDamage(10, Team::Enemy, parameters);

    EXPECT_EQ(dealer.Flight, (Vector3{0.0f, 0.6f, -0.8f}));
    EXPECT_EQ(dealer.Team, Damage::DamageUtils::GetTeamData(Team::Player));
}

TEST_F(DeflectorEffectTest, OnlyTheFirstHitDataCountsAndOtherRecordsArePassedOver) {
    FakeDealer second;
    second.Flight = {1.0f, 1.0f, 1.0f};
    const Damage::RepulsionParameter push(Vector3::Up(), 1.0f);
    const Damage::HitData first(&dealer, {}, {});
    const Damage::HitData later(&second, {}, {});
    // The null and the repulsion record are passed over, the first hit data turns its dealer, and
    // the search ends there, so the second projectile keeps its direction and its null side.
    const Damage::IDamageParameter* parameters[] = {nullptr, &push, &first, &later};
    effect->TakeDamage(10, Team::Enemy, parameters);

    EXPECT_EQ(dealer.Flight, (Vector3{0.0f, 0.6f, -0.8f}));
    EXPECT_EQ(second.Flight, (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(second.Team, nullptr);
}

TEST_F(DeflectorEffectTest, AFirstHitWithoutAProjectileTurnsNothing) {
    const Damage::HitData empty(nullptr, {}, {});
    const Damage::HitData later(&dealer, {}, {});
    // The search stops at the first hit data even though it carries no dealer, so the real
    // projectile in the second record stays as it was. The next call passes an empty list, which
    // must do nothing either.
    const Damage::IDamageParameter* parameters[] = {&empty, &later};
    effect->TakeDamage(10, Team::Enemy, parameters);
    effect->TakeDamage(10, Team::Enemy, {});

    EXPECT_EQ(dealer.Flight, (Vector3{0.0f, -0.6f, 0.8f}));
    EXPECT_EQ(dealer.Team, Damage::DamageUtils::GetTeamData(Team::Enemy));
}

} // namespace
} // namespace Rampart::Combat::Props
