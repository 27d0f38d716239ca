// Patrols: the order of points by patrol type, the first-frame reset, fixed positions,
// and patrols that have nothing to give.

#include "combat/movement/Patrolling.h"

#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Combat::Movement::Patrolling;
using PatrolType = Patrolling::PatrolType;

class PatrollingTest : public RampartTests::EngineFixture {
protected:
    // Point i stands at x = 10 × i.
    Patrolling& MakePatrol(PatrolType type, int points) {
        auto& patrol = SceneObject::Create("Patrol").AddComponent<Patrolling>();
        patrol._patrolType = type;
        for (int i = 0; i < points; ++i) {
            SceneObject& point = SceneObject::Create("Point" + std::to_string(i));
            point.GetTransform().SetPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
            patrol._points.emplace_back(point.GetTransform());
        }
        return patrol;
    }

    // The index of the point each request gives; -1 for "no point".
    static int Ask(Patrolling& patrol) {
        Vector3 point{1.0f, 1.0f, 1.0f};
        if (!patrol.TryGetNextPoint(point)) {
            EXPECT_EQ(point, Vector3::Zero()) << "no point answers the origin";
            return -1;
        }
        return static_cast<int>(point.x / 10.0f);
    }
};

TEST_F(PatrollingTest, EachTypeWalksItsOrderWithTheResetAtTheFirstFrame) {
    const struct {
        const char* Name;
        PatrolType Type;
        int Points;
        // Whether the first request comes before the component's first frame, as a
        // spawner's does.
        bool FirstBeforeStart;
        std::vector<int> Expected;
    } cases[] = {
        {"ping-pong, first request before the first frame",
         PatrolType::PingPong,
         3,
         true,
         {2, 1, 0, 1, 2, 1, 0}},
        {"ping-pong, every request after it", PatrolType::PingPong, 3, false, {0, 2, 0, 2, 0}},
        {"ping-pong of four, first request before the first frame",
         PatrolType::PingPong,
         4,
         true,
         {3, 2, 1, 0, 1, 2, 3, 2}},
        {"ping-pong of four, every request after it", PatrolType::PingPong, 4, false, {0, 3, 0, 3}},
        {"loop, first request before the first frame", PatrolType::Loop, 3, true, {1, 0, 1, 2, 0, 1}},
        {"loop, every request after it", PatrolType::Loop, 3, false, {0, 1, 2, 0, 1}},
        {"once of two, first request before the first frame", PatrolType::Once, 2, true, {1, -1, -1}},
        {"once ends at once after the first frame: the step lands on 0",
         PatrolType::Once,
         3,
         false,
         {-1, -1}},
        {"once of a single point steps past it: the end", PatrolType::Once, 1, true, {-1, -1}},
        {"a single point ping-pongs on itself", PatrolType::PingPong, 1, false, {0, 0, 0}},
        {"a single point loops on itself", PatrolType::Loop, 1, true, {0, 0, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Patrolling& patrol = MakePatrol(test.Type, test.Points);
        std::vector<int> walked;
        if (test.FirstBeforeStart) {
            walked.push_back(Ask(patrol));
        }
        Frames(1);
        while (walked.size() < test.Expected.size()) {
            walked.push_back(Ask(patrol));
        }
        EXPECT_EQ(walked, test.Expected);
    }
}

TEST_F(PatrollingTest, WithoutPointsThereIsNoPointAndTheWalkStartsWhereItWasOncePointsCome) {
    for (PatrolType type : {PatrolType::PingPong, PatrolType::Loop, PatrolType::Once}) {
        SCOPED_TRACE(static_cast<int>(type));
        Patrolling& patrol = MakePatrol(type, 0);
        EXPECT_EQ(patrol.PointsCount(), 0);
        EXPECT_EQ(Ask(patrol), -1);
        EXPECT_EQ(Ask(patrol), -1);

        // Asked before the first frame, as a spawner does: the empty requests did not
        // step, so the first real one is the same as on a fresh patrol.
        patrol.SetPoints(std::vector<Vector3>{{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}});
        EXPECT_EQ(Ask(patrol), 1);
    }
}

TEST_F(PatrollingTest, FixedPositionsWinOverTransformsAndEveryPointGetsTheOffset) {
    Patrolling& patrol = MakePatrol(PatrolType::Loop, 3);
    patrol.SetOffset({0.0f, 5.0f, 0.0f});
    Frames(1);
    Vector3 point;
    ASSERT_TRUE(patrol.TryGetNextPoint(point));
    EXPECT_EQ(point, (Vector3{0.0f, 5.0f, 0.0f}));

    patrol.SetPoints(std::vector<Vector3>{{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    EXPECT_EQ(patrol.PointsCount(), 2);
    ASSERT_TRUE(patrol.TryGetNextPoint(point));
    EXPECT_EQ(point, (Vector3{2.0f, 5.0f, 0.0f}));
    ASSERT_TRUE(patrol.TryGetNextPoint(point));
    EXPECT_EQ(point, (Vector3{1.0f, 5.0f, 0.0f})) << "past the last fixed position the loop starts over";

    // Setting transforms again does not drop the fixed positions.
    patrol.SetPoints(std::vector<Engine::Ref<Engine::Transform>>{});
    EXPECT_EQ(patrol.PointsCount(), 2);
}

TEST_F(PatrollingTest, TransformPointsAreReadWhereTheyStandNow) {
    Patrolling& patrol = MakePatrol(PatrolType::Loop, 2);
    Frames(1);
    patrol._points[1].Get()->SetPosition({0.0f, 0.0f, 7.0f});
    Vector3 point;
    ASSERT_TRUE(patrol.TryGetNextPoint(point));
    ASSERT_TRUE(patrol.TryGetNextPoint(point));
    EXPECT_EQ(point, (Vector3{0.0f, 0.0f, 7.0f}));

    // A point whose object is gone gives no point rather than a stale position.
    Engine::Object::Destroy(patrol._points[0].Get()->GetSceneObject());
    Frames(1);
    EXPECT_FALSE(patrol.TryGetNextPoint(point));
    EXPECT_TRUE(patrol.TryGetNextPoint(point)) << "the walk goes on to the points that remain";
}

TEST_F(PatrollingTest, SetupTakesTheDirectChildrenInOrder) {
    auto& patrol = SceneObject::Create("Patrol").AddComponent<Patrolling>();
    Engine::Transform& root = patrol.GetTransform();
    SceneObject& first = SceneObject::Create("A", &root.GetSceneObject());
    SceneObject& second = SceneObject::Create("B", &root.GetSceneObject());
    SceneObject::Create("Grandchild", &first);

    patrol.Setup();

    ASSERT_EQ(patrol.PointsCount(), 2);
    EXPECT_EQ(patrol._points[0].Get(), &first.GetTransform());
    EXPECT_EQ(patrol._points[1].Get(), &second.GetTransform());
}

} // namespace
