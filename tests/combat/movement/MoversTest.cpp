// The three movers and the target path finder, stepped by the headless engine: what
// they cover per second, how they behave with frames of 0 s and of the engine's cap of
// 1/3 s (a longer frame counts as 1/3 s), pauses, arrivals and the end of a path.

#include "app/gamestate/Player.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/movement/MovementByPath.h"
#include "combat/movement/MovementToTarget.h"
#include "combat/movement/PathToTarget.h"
#include "combat/movement/Patrolling.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Rampart::Combat::Movement::DirectMovementBehaviour;
using Rampart::Combat::Movement::MovementByPath;
using Rampart::Combat::Movement::MovementToTarget;
using Rampart::Combat::Movement::PathToTarget;
using Rampart::Combat::Movement::Patrolling;
using PatrolType = Patrolling::PatrolType;

constexpr float Third = 1.0f / 3.0f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MoversTest : public RampartTests::EngineFixture {
protected:
    // A path mover at the origin on a patrol of fixed positions, on one object.
    MovementByPath& MakePathMover(PatrolType type, std::vector<Vector3> points, float speed) {
        SceneObject& object = SceneObject::Create("Mover");
        auto& patrol = object.AddComponent<Patrolling>();
        patrol._patrolType = type;
        patrol.SetPoints(std::move(points));
        auto& mover = object.AddComponent<MovementByPath>();
        mover._pathFinder = patrol;
        mover.SetSpeed(speed);
        return mover;
    }

    static Vector3 Position(const Engine::Component& component) {
        return component.GetTransform().Position();
    }
};

TEST_F(MoversTest, DirectMovementCoversDirectionTimesSpeedPerSecondOfCappedFrameTime) {
    const struct {
        const char* Name;
        float Delta;
        int Frames;
        float ExpectedZ;
    } cases[] = {
        {"one second in quarters", 0.25f, 4, 8.0f},
        {"frames of 0 s", 0.0f, 10, 0.0f},
        {"frames at the cap", Third, 3, 8.0f},
        {"frames of 1 s count as 1/3 s", 1.0f, 3, 8.0f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        auto& mover = SceneObject::Create("Rocket").AddComponent<DirectMovementBehaviour>();
        mover.SetDirection({0.0f, 0.0f, 4.0f});
        mover.SetSpeed(2.0f);
        Frames(test.Frames, test.Delta);
        EXPECT_NEAR(Position(mover).z, test.ExpectedZ, 1e-4f);
        Engine::Object::Destroy(mover.GetSceneObject());
        Frames(1, 0.0f);
    }
}

TEST_F(MoversTest, DirectMovementStartsAsItsAwakeSwitchSaysAndFacesItsDirection) {
    SceneObject& object = SceneObject::Create("Diver");
    object.SetActive(false);
    auto& mover = object.AddComponent<DirectMovementBehaviour>();
    mover._isActiveOnAwake = false;
    mover.SetDirection({3.0f, 0.0f, 0.0f});
    object.SetActive(true);

    Frames(2);
    EXPECT_EQ(Position(mover), Vector3::Zero());
    EXPECT_FALSE(mover.IsActive());

    mover.StartMove();
    Frames(1, 0.25f);
    ExpectNear(Position(mover), {0.75f, 0.0f, 0.0f});
    ExpectNear(mover.GetTransform().Forward(), {1.0f, 0.0f, 0.0f});

    // A zero direction faces nowhere: the rotation stays.
    mover.SetDirection(Vector3::Zero());
    Frames(1);
    ExpectNear(mover.GetTransform().Forward(), {1.0f, 0.0f, 0.0f});

    mover.StopMove();
    mover.SetDirection({0.0f, 0.0f, 1.0f});
    Frames(2);
    ExpectNear(Position(mover), {0.75f, 0.0f, 0.0f});
}

// A patrol of two points [start, end] once, started before the first frame as a
// spawner starts it: the mover reaches the end point, then the path has ended.
TEST_F(MoversTest, OncePatrolReachesTheEndPointThenReportsNoPathAndStays) {
    for (float delta : {0.25f, Third, 1.0f}) {
        SCOPED_TRACE(delta);
        MovementByPath& mover = MakePathMover(PatrolType::Once, {Vector3::Zero(), {0.0f, 0.0f, 5.0f}}, 2.0f);
        Engine::LogCapture log;
        mover.StartMove();
        ASSERT_TRUE(mover.PathFound());

        Frames(20, delta);

        ExpectNear(Position(mover), {0.0f, 0.0f, 5.0f});
        EXPECT_FALSE(mover.PathFound());
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PATH NOT FOUND"));
        Engine::Object::Destroy(mover.GetSceneObject());
        Frames(1, 0.0f);
    }
}

TEST_F(MoversTest, FramesOfZeroSecondsMoveNothingAndEndNoPause) {
    MovementByPath& mover = MakePathMover(PatrolType::Loop, {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 3.0f}}, 4.0f);
    mover.SetStopTime(1.5f);
    Frames(1, 0.0f);
    mover.StartMove();
    Frames(10, 0.0f);
    EXPECT_EQ(Position(mover), Vector3::Zero());
    EXPECT_TRUE(mover.PathFound());

    Frames(1, 0.25f);
    ASSERT_FALSE(mover.PathFound()) << "the point at 1 m is reached in 0.25 s";
    Frames(30, 0.0f);
    EXPECT_FALSE(mover.PathFound()) << "no game time passes, so the pause goes on";
}

TEST_F(MoversTest, APauseAtEachPointLastsItsStopTimeOfGameTime) {
    const struct {
        float Delta;
        // Frames after the arrival until the pause has asked for the next point: the
        // first frame at which 1.5 s have passed.
        int PauseFrames;
    } cases[] = {{0.25f, 6}, {Third, 5}, {1.0f, 5}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Delta);
        MovementByPath& mover =
            MakePathMover(PatrolType::Loop, {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 3.0f}}, 4.0f);
        mover.SetStopTime(1.5f);
        Frames(1, 0.0f);
        mover.StartMove();
        Frames(1, test.Delta);
        ASSERT_FALSE(mover.PathFound()) << "the first point is reached in the first frame";
        const Vector3 reached = Position(mover);
        ExpectNear(reached, {0.0f, 0.0f, 1.0f});

        Frames(test.PauseFrames - 1, test.Delta);
        EXPECT_FALSE(mover.PathFound());
        Frames(1, test.Delta);
        EXPECT_TRUE(mover.PathFound());
        EXPECT_EQ(Position(mover), reached) << "the mover heads off only in the next frame";
        Frames(1, test.Delta);
        EXPECT_GT(Position(mover).z, reached.z);
        Engine::Object::Destroy(mover.GetSceneObject());
        Frames(1, 0.0f);
    }
}

// A step longer than the distance left stops on the point: at the cap of 1/3 s a fast
// mover still reaches each point instead of passing it back and forth.
TEST_F(MoversTest, AFastMoverAtTheFrameCapLandsOnEachPoint) {
    MovementByPath& mover = MakePathMover(PatrolType::Loop, {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -5.0f}}, 30.0f);
    Frames(1, 0.0f);
    mover.StartMove();
    std::vector<float> stops;
    for (int i = 0; i < 4; ++i) {
        Frames(1, 1.0f);
        stops.push_back(Position(mover).z);
    }
    EXPECT_EQ(stops, (std::vector<float>{5.0f, -5.0f, 5.0f, -5.0f}));
}

TEST_F(MoversTest, APathMoverWithNothingToGoToReportsNoPath) {
    const struct {
        const char* Name;
        bool WithPatrol;
        std::vector<Vector3> Points;
    } cases[] = {
        {"no path finder", false, {}},
        {"a patrol without points", true, {}},
        {"the only point is where the mover stands", true, {{0.0f, 0.1f, 0.0f}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        MovementByPath& mover = MakePathMover(PatrolType::Loop, test.Points, 1.0f);
        if (!test.WithPatrol) {
            mover._pathFinder = nullptr;
        }
        Engine::LogCapture log;
        mover.StartMove();
        Frames(3);
        EXPECT_FALSE(mover.PathFound());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PATH NOT FOUND"));
        EXPECT_EQ(Position(mover), Vector3::Zero());
        Engine::Object::Destroy(mover.GetSceneObject());
        Frames(1, 0.0f);
    }
}

TEST_F(MoversTest, StopMoveStillsThePathMoverUntilItIsStartedAgain) {
    MovementByPath& mover = MakePathMover(PatrolType::Loop, {{0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 20.0f}}, 1.0f);
    Frames(1, 0.0f);
    mover.StartMove();
    Frames(2, 0.5f);
    mover.StopMove();
    const Vector3 stopped = Position(mover);
    Frames(4, 0.5f);
    EXPECT_EQ(Position(mover), stopped);

    mover.StartMove();
    EXPECT_EQ(mover.TargetPosition(), (Vector3{0.0f, 0.0f, 20.0f})) << "starting asks for the next point";
    Frames(1, 0.5f);
    EXPECT_GT(Position(mover).z, stopped.z);
}

TEST_F(MoversTest, ThePathMoverTurnsTowardItsPointAtItsAngularSpeed) {
    MovementByPath& mover = MakePathMover(PatrolType::Loop, {{10.0f, 0.0f, 0.0f}}, 0.0f);
    mover.SetAngularSpeed(90.0f);
    mover.StartMove();
    const Quaternion facingPoint = Quaternion::LookRotation({1.0f, 0.0f, 0.0f});

    Frames(1, Third);
    EXPECT_NEAR(Quaternion::Angle(mover.GetTransform().Rotation(), Quaternion::Identity()), 30.0f, 0.1f);
    Frames(1, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(mover.GetTransform().Rotation(), Quaternion::Identity()), 30.0f, 0.1f);
    Frames(3, 1.0f);
    EXPECT_NEAR(Quaternion::Angle(mover.GetTransform().Rotation(), facingPoint), 0.0f, 0.1f);

    mover.GetTransform().SetRotation(Quaternion::Identity());
    mover._updateRotation = false;
    Frames(2, Third);
    EXPECT_EQ(mover.GetTransform().Rotation(), Quaternion::Identity());
}

class MoverToTargetTest : public MoversTest {
protected:
    MovementToTarget& MakeMover(Vector3 targetPosition, Vector3 offset, float speed) {
        SceneObject& target = SceneObject::Create("Target");
        target.GetTransform().SetPosition(targetPosition);
        auto& mover = SceneObject::Create("Helicopter").AddComponent<MovementToTarget>();
        mover.SetTarget(&target.GetTransform());
        mover.SetOffset(offset);
        mover.SetSpeed(speed);
        mover.OnTargetReached.Subscribe([this] { ++reached; });
        return mover;
    }

    int reached = 0;
};

TEST_F(MoverToTargetTest, ArrivalIsMeasuredToTheTargetItselfNotToTheOffset) {
    const struct {
        const char* Name;
        Vector3 Offset;
        float Delta;
        int Reached;
    } cases[] = {
        {"an offset beyond the tolerance is never reported", {2.0f, 0.0f, 0.0f}, 0.25f, 0},
        {"an offset within the tolerance is reported once", {0.1f, 0.0f, 0.0f}, 0.25f, 1},
        {"the same at the frame cap", {0.1f, 0.0f, 0.0f}, Third, 1},
        {"frames of 1 s count as 1/3 s", {2.0f, 0.0f, 0.0f}, 1.0f, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        reached = 0;
        MovementToTarget& mover = MakeMover({0.0f, 0.0f, 10.0f}, test.Offset, 4.0f);
        Frames(40, test.Delta);
        EXPECT_EQ(reached, test.Reached);
        // An arrival may stop the mover a step short of the offset point.
        ExpectNear(Position(mover), Vector3{0.0f, 0.0f, 10.0f} + test.Offset, 1e-2f);
        EXPECT_EQ(mover.IsActive(), test.Reached == 0) << "an arrival stops the mover";
    }
}

TEST_F(MoverToTargetTest, AFastMoverAtTheFrameCapArrivesInsteadOfPassingTheTarget) {
    MovementToTarget& mover = MakeMover({0.0f, 0.0f, 10.0f}, Vector3::Zero(), 100.0f);
    Frames(1, 1.0f);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(Position(mover), (Vector3{0.0f, 0.0f, 10.0f}));
}

TEST_F(MoverToTargetTest, FramesOfZeroSecondsNeitherMoveNorArrive) {
    MovementToTarget& mover = MakeMover({0.0f, 0.0f, 10.0f}, Vector3::Zero(), 4.0f);
    Frames(20, 0.0f);
    EXPECT_EQ(Position(mover), Vector3::Zero());
    EXPECT_EQ(reached, 0);
}

TEST_F(MoverToTargetTest, ItFollowsAMovingTargetAndStaysStillWithoutOne) {
    MovementToTarget& mover = MakeMover({0.0f, 0.0f, 100.0f}, Vector3::Zero(), 1.0f);
    Frames(1, 1.0f);
    ExpectNear(Position(mover), {0.0f, 0.0f, Third});
    mover._target.Get()->SetPosition({0.0f, 100.0f, Third});
    Frames(1, 0.25f);
    ExpectNear(Position(mover), {0.0f, 0.25f, Third});

    Engine::Object::Destroy(mover._target.Get()->GetSceneObject());
    Frames(1, 0.0f);
    const Vector3 left = Position(mover);
    Frames(3, 0.5f);
    EXPECT_EQ(Position(mover), left);
    EXPECT_EQ(reached, 0);
}

TEST_F(MoverToTargetTest, SearchingTheMoverTakesThePlayerAtItsFirstFrame) {
    SceneObject& player = SceneObject::Create("Player");
    player.AddComponent<Rampart::App::GameState::Player>();
    player.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    auto& mover = SceneObject::Create("Raider").AddComponent<MovementToTarget>();
    mover._isSearchTarget = true;
    mover.SetSpeed(10.0f);

    Frames(1, 0.25f);

    EXPECT_EQ(mover._target.Get(), &player.GetTransform());
    EXPECT_FALSE(mover.IsActive()) << "it arrived within the frame";
}

TEST_F(MoverToTargetTest, SearchingWithoutAPlayerLeavesNoTarget) {
    auto& mover = SceneObject::Create("Raider").AddComponent<MovementToTarget>();
    mover._isSearchTarget = true;
    Frames(3);
    EXPECT_FALSE(mover._target);
    EXPECT_EQ(Position(mover), Vector3::Zero());
}

TEST_F(MoversTest, ATargetPathChasesTheTargetUntilItStandsWithinTheTolerance) {
    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    SceneObject& object = SceneObject::Create("Tower");
    auto& path = object.AddComponent<PathToTarget>();
    path._target = target.GetTransform();
    auto& mover = object.AddComponent<MovementByPath>();
    mover._pathFinder = path;
    mover.SetSpeed(4.0f);
    Engine::LogCapture log;

    mover.StartMove();
    Frames(4, 0.25f);

    ExpectNear(Position(mover), {0.0f, 0.0f, 2.0f});
    EXPECT_FALSE(mover.PathFound());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PATH NOT FOUND"));
}

TEST_F(MoversTest, ATargetPathAnswersThePlayerWhenSearchingAndNothingWithoutATarget) {
    auto& path = SceneObject::Create("Path").AddComponent<PathToTarget>();
    Vector3 point{1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(path.TryGetNextPoint(point));
    EXPECT_EQ(point, Vector3::Zero());

    path._isSearchTarget = true;
    EXPECT_FALSE(path.TryGetNextPoint(point)) << "no player yet";

    SceneObject& player = SceneObject::Create("Player");
    player.AddComponent<Rampart::App::GameState::Player>();
    player.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(path.TryGetNextPoint(point));
    EXPECT_EQ(point, (Vector3{3.0f, 0.0f, 0.0f}));
}

} // namespace
