/*
 * Places a detector of radius 5 on the enemy side at the origin, moves bodies from far outside
 * into its view, and reads back which one it holds as target. The detector is made from its
 * registered template, and the bodies are real colliders, so a choice depends on simulation steps
 * having run after a move. A living body of another side is picked, the first pick stays while it
 * lives, and a search that finds nobody leaves the old target in place. Explicit searches through
 * TryFindTarget are checked beside those that follow from a body entering.
 */
#include "combat/props/EnemyDetector.h"

#include "combat/damage/DamageableLight.h"
#include "combat/props/PropTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rampart::Combat::Props {
namespace {

using Damage::DamageableLight;
using Damage::Team;
using Engine::SceneObject;
using Engine::Vector3;

// An enemy detector of view radius 5 at the origin, and bodies that walk into view.
class EnemyDetectorTest : public RampartTests::PhysicsFixture {
protected:
    // The template has to be registered before Instantiate can look it up by name. Init then gives
    // the view its radius and the detector its side, which decides who counts as a stranger.
    EnemyDetectorTest() {
        RegisterPropTemplates();
        SceneObject& object = Engine::TemplateRegistry::Get().Instantiate(
            std::string(EnemyDetectorTemplateName), Vector3::Zero(), Engine::Quaternion::Identity(), nullptr);
        detector = object.GetComponent<EnemyDetector>();
        detector->Init(5.0f, Team::Enemy);
    }

    // A kinematic body with a unit box, far outside the view.
    DamageableLight& MakeBody(const std::string& name, Team team, bool alive = true) {
        SceneObject& body = MakeObject(name, {0.0f, 0.0f, 50.0f});
        // Kinematic, so gravity and contacts do not move the body away from where Enter puts it.
        body.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        body.AddComponent<Engine::BoxCollider>();
        auto& damageable = body.AddComponent<DamageableLight>();
        damageable.SetTeam(team);
        damageable.SetMaxHp(10);
        // Health is filled after the maximum is set, and a dead body is killed after that, since a
        // reset coming last would undo the death.
        damageable.ResetHP();
        if (!alive) {
            damageable.Kill();
        }
        return damageable;
    }

    // Moves the body along z and runs two simulation steps, so the detector has had its chance to
    // react before the test reads the target. The default of 1 lies well inside the radius of 5.
    void Enter(DamageableLight& body, float z = 1.0f) {
        body.GetTransform().SetPosition({0.0f, 0.0f, z});
        Simulate();
        Simulate();
    }

    EnemyDetector* detector = nullptr;
};

TEST_F(EnemyDetectorTest, InitSetsTheViewAndTheSide) {
    EXPECT_FLOAT_EQ(detector->_viewCollider.Get()->Radius(), 5.0f);
    EXPECT_EQ(detector->GetTeam(), Team::Enemy);
    EXPECT_EQ(detector->Target(), nullptr);
}

struct ViewCase {
    const char* Name;
    // Who walks into view, in order: side and whether alive.
    std::vector<std::pair<Team, bool>> Arrivals;
    // Index into the arrivals of the expected target; -1 for none.
    int Picked;
};

class EnemyDetectorViewTest : public EnemyDetectorTest, public ::testing::WithParamInterface<ViewCase> {};

// Bodies arrive one at a time with simulation between them, so the order of arrival is part of
// what is tested.
TEST_P(EnemyDetectorViewTest, PicksTheFirstLivingObjectOfAnotherSide) {
    std::vector<DamageableLight*> bodies;
    for (std::size_t i = 0; i < GetParam().Arrivals.size(); ++i) {
        const auto& [team, alive] = GetParam().Arrivals[i];
        bodies.push_back(&MakeBody("Body" + std::to_string(i), team, alive));
        // Arrival 0 stands at z = 1.0 and arrival 1 at 2.2. Unit boxes at that spacing do not
        // overlap, and both are within the radius of 5.
        Enter(*bodies.back(), 1.0f + 1.2f * static_cast<float>(i));
    }
    DamageableLight* expected =
        GetParam().Picked < 0 ? nullptr : bodies[static_cast<std::size_t>(GetParam().Picked)];
    EXPECT_EQ(detector->Target(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Views, EnemyDetectorViewTest,
    ::testing::Values(ViewCase{"OneEnemyOfTheDetector", {{Team::Player, true}}, 0},
                      ViewCase{"OwnSideOnly", {{Team::Enemy, true}, {Team::Enemy, true}}, -1},
                      ViewCase{"DeadOnesArePassedOver", {{Team::Player, false}, {Team::Player, true}}, 1},
                      ViewCase{"OnlyTheDead", {{Team::Player, false}}, -1},
                      ViewCase{"FirstToComeStays", {{Team::Player, true}, {Team::Neitral, true}}, 0},
                      ViewCase{"OwnSideThenNeutral", {{Team::Enemy, true}, {Team::Neitral, true}}, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(EnemyDetectorTest, AViewWithNothingToPickKeepsThePreviousTarget) {
    DamageableLight& first = MakeBody("First", Team::Player);
    Enter(first);
    ASSERT_EQ(detector->Target(), &first);

    // The dead body stays in view. The friend that comes next is on the detector's own side, so
    // neither can be picked.
    first.Kill();
    Enter(MakeBody("Friend", Team::Enemy), 2.5f);
    EXPECT_FALSE(detector->TryFindTarget());
    EXPECT_EQ(detector->Target(), &first) << "nothing else to pick";

    DamageableLight& second = MakeBody("Second", Team::Player);
    // Placed on the other side of the origin, clear of the bodies at z = 1 and 2.5. Its arrival
    // alone changes the target, with no call to TryFindTarget.
    Enter(second, -2.0f);
    EXPECT_EQ(detector->Target(), &second) << "the dead one is dropped for a living one";
}

TEST_F(EnemyDetectorTest, ADisabledDetectorDoesNotLookUntilAsked) {
    detector->SetEnabled(false);
    DamageableLight& enemy = MakeBody("Enemy", Team::Player);
    Enter(enemy);
    EXPECT_EQ(detector->Target(), nullptr);

    // The body that came in while the detector was disabled is still found, so the view is known
    // even though entering did not start a search.
    EXPECT_TRUE(detector->TryFindTarget());
    EXPECT_EQ(detector->Target(), &enemy);
}

TEST_F(EnemyDetectorTest, ADestroyedTargetReadsAsEmpty) {
    DamageableLight& enemy = MakeBody("Enemy", Team::Player);
    Enter(enemy);
    Engine::Object::Destroy(enemy.GetSceneObject());
    // Destroy takes effect when frames run, so the target is read after them.
    Frames();
    EXPECT_EQ(detector->Target(), nullptr);
    EXPECT_FALSE(detector->TryFindTarget()) << "its entry in view is empty now";
}

} // namespace
} // namespace Rampart::Combat::Props
