// The player's dragged aim point, driven by pointer input injected through the engine's
// input as the window would: readiness and modes under a held finger, moving by the
// finger's movement within the camera's view and the depth range, and switching off.

#include "battle/level/ShootingPointDrag.h"

#include "app/input/InputHandler.h"
#include "app/input/PointerInputProvider.h"
#include "battle/tower/BattleFieldConfig.h"
#include "engine/camera/Camera.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointDrag;
using Engine::Vector2;
using Engine::Vector3;
using Mode = ShootingPointDrag::Mode;

// Where a camera stands and where it looks; `up` turns it about its view axis.
struct CameraPlace {
    const char* Name;
    Vector3 Position;
    Vector3 Forward;
    Vector3 Up;
    // The axis (0 x, 1 y) on which the lower left corner's border is the larger; -1 none.
    int ReversedAxis = -1;
};

void PrintTo(const CameraPlace& place, std::ostream* os) {
    *os << place.Name;
}

// Looking along +x across the fight, as the level's camera does.
constexpr CameraPlace AcrossTheFight{
    "across the fight", {-10.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};

// A camera, the pointer's input handler and the point, started; the point then waits for
// its Init as it does until the tower attacks.
class ShootingPointDragTest : public InputFixture {
protected:
    ShootingPointDragTest() {
        Engine::SceneObject& pointer = Engine::SceneObject::Create("Pointer");
        auto& provider = pointer.AddComponent<Rampart::App::Input::PointerInputProvider>();
        {
            Engine::Runtime::ConstructionScope scope(scene);
            Engine::SceneObject::Create("Input")
                .AddComponent<Rampart::App::Input::InputHandler>()
                ._pointerInputProvider = provider;
        }
        Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
        eye.SetTag(Engine::Camera::MainCameraTag);
        camera = &eye.AddComponent<Engine::Camera>();
        Place(AcrossTheFight);
        point = &Engine::SceneObject::Create("Aim").AddComponent<ShootingPointDrag>();
        point->_startingPosition = {0.0f, 2.0f, 0.0f};
        point->_moveRange = {0.0f, 0.0f, 3.0f};
        point->SetStartingOffset({0.0f, 0.0f, 0.0f});
        point->ModeChanged.Subscribe([this](Mode mode) { modes.push_back(mode); });
        Frames(1, FrameDelta);
        speed = Rampart::Battle::Tower::BattleFieldConfig::Instance().ReloadSpeed;
    }

    void Place(const CameraPlace& place) {
        camera->GetTransform().SetPosition(place.Position);
        camera->GetTransform().SetRotation(Engine::Quaternion::LookRotation(place.Forward, place.Up));
    }

    // Frames of holding still until the mode changes, at most `limit`.
    int HoldUntilModeChanges(int limit) {
        const std::size_t heard = modes.size();
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1, FrameDelta);
            if (modes.size() != heard) {
                return frame;
            }
        }
        return -1;
    }

    // Frames the readiness takes to fill (or drain) at the configured speed.
    int FramesToReady() const { return static_cast<int>(std::ceil(1.0f / (speed * FrameDelta))); }

    Vector3 Position() const { return point->GetTransform().Position(); }

    // Where the screen point meets the plane through the origin facing the camera.
    Vector3 OnPlane(Vector2 screen) const {
        const Engine::Plane plane(camera->GetTransform().Forward(), Vector3::Zero());
        const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
        float enter = 0.0f;
        EXPECT_TRUE(plane.Raycast(ray, enter));
        return ray.GetPoint(enter);
    }

    static constexpr Vector2 Middle{540.0f, 960.0f};

    Engine::Camera* camera = nullptr;
    ShootingPointDrag* point = nullptr;
    std::vector<Mode> modes;
    float speed = 0.0f;
};

TEST_F(ShootingPointDragTest, HoldingReadiesThePointAndReleasingHoldsFireAtOnceWhileTheReadinessDrains) {
    ASSERT_GT(speed, 0.0f);
    point->Init();
    EXPECT_TRUE(point->IsActive());

    Press(Middle);
    EXPECT_EQ(modes, std::vector<Mode>{Mode::Reload});
    EXPECT_TRUE(point->IsShow());
    const int heldFor = HoldUntilModeChanges(2 * FramesToReady());
    EXPECT_EQ(modes, (std::vector<Mode>{Mode::Reload, Mode::Shoot}));
    EXPECT_NEAR(heldFor, FramesToReady(), 1) << "about 1 / ReloadSpeed seconds of holding";
    EXPECT_FLOAT_EQ(point->ReloadProgress(), 1.0f);

    Release(Middle);
    EXPECT_EQ(modes.back(), Mode::None) << "at once";
    EXPECT_FALSE(point->IsShow());
    Frames(2, FrameDelta);
    EXPECT_LT(point->ReloadProgress(), 1.0f);
    EXPECT_GT(point->ReloadProgress(), 0.0f) << "it drains over time";
    Frames(FramesToReady(), FrameDelta);
    EXPECT_EQ(point->ReloadProgress(), 0.0f) << "never below 0";
    EXPECT_EQ(modes.size(), 3u);
}

TEST_F(ShootingPointDragTest, AQuickSecondPressShootsSooner) {
    point->Init();
    Press(Middle);
    HoldUntilModeChanges(2 * FramesToReady());
    ASSERT_EQ(point->CurrentMode(), Mode::Shoot);
    Release(Middle);
    Frames(FramesToReady() / 2, FrameDelta);

    Press(Middle);
    EXPECT_EQ(point->CurrentMode(), Mode::Reload);
    const int heldFor = HoldUntilModeChanges(2 * FramesToReady());

    EXPECT_EQ(point->CurrentMode(), Mode::Shoot);
    EXPECT_LT(heldFor, FramesToReady() * 3 / 4);
}

TEST_F(ShootingPointDragTest, ThePointMovesByTheFingersMovementNotToTheFingerAndNotOnThePressFrame) {
    point->Init();
    const Vector3 start = Position();
    const Vector2 pressedAt{700.0f, 1200.0f};

    Press(pressedAt);
    Frames(1, FrameDelta);
    EXPECT_EQ(Position(), start) << "the first frames of a press only find the finger";

    const Vector2 movedTo{640.0f, 1100.0f};
    Move(movedTo);
    const Vector3 expected = start + (OnPlane(movedTo) - OnPlane(pressedAt));
    EXPECT_NEAR(Position().y, expected.y, 1e-3f);
    EXPECT_NEAR(Position().z, expected.z, 1e-3f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f) << "on the plane facing the camera";
}

// A fight camera that looks down the field from behind the tower sees the fight's plane
// (x = 0) at a slant; a plane facing it would lie across the field beside the tower,
// where no enemy is. With the fight's plane set, the point moves in that plane by what
// the finger's movement covers there.
TEST_F(ShootingPointDragTest, WithTheFightsPlaneSetThePointMovesInItUnderACameraLookingDownTheField) {
    camera->GetTransform().SetPosition({-3.2f, 11.5f, -14.3f});
    camera->GetTransform().SetRotation(
        Engine::Quaternion::LookRotation(Vector3{0.0f, 4.0f, 4.0f} - Vector3{-3.2f, 11.5f, -14.3f}));
    point->_planeNormal = {1.0f, 0.0f, 0.0f};
    point->_moveRange = {0.0f, 0.0f, 55.0f};
    point->Init();
    const Vector3 start = Position();
    const auto onScreen = [this](Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return Vector2{screen.x, screen.y};
    };

    // From where a raider walks to where a helicopter flies, both in the fight's plane.
    Press(onScreen({0.0f, 1.0f, 20.0f}));
    Frames(1, FrameDelta);
    Move(onScreen({0.0f, 3.0f, 30.0f}));
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f) << "in the fight's plane";
    EXPECT_NEAR(Position().y, start.y + 2.0f, 1e-2f);
    EXPECT_NEAR(Position().z, start.z + 10.0f, 1e-2f);
}

// The level's fight view looks down along the fight from behind the tower. Dragged on a
// plane facing that view, the point's depth is tied to its height and it stays by the
// tower, where the guns' line of fire cannot reach the enemies; dragged on the fight's
// own plane (x = 0), a finger on an enemy far down the field puts the point on it.
TEST_F(ShootingPointDragTest, AViewAlongTheFightDragsThePointOnTheFightsOwnPlaneOntoTheEnemies) {
    struct Case {
        const char* Name;
        Vector3 PlaneNormal;
        bool ReachesTheEnemy;
    };
    const Vector3 enemy{0.0f, 1.2f, 30.0f};
    for (const Case& test : {Case{"facing the view", Vector3::Zero(), false},
                             Case{"the fight's plane", {1.0f, 0.0f, 0.0f}, true}}) {
        SCOPED_TRACE(test.Name);
        camera->GetTransform().SetPosition({-3.0f, 9.0f, -14.0f});
        camera->GetTransform().SetRotation(Engine::Quaternion::Euler(22.0f, 10.0f, 0.0f));
        auto& dragged = Engine::SceneObject::Create(test.Name).AddComponent<ShootingPointDrag>();
        dragged._startingPosition = {0.0f, 2.0f, 0.0f};
        dragged._moveRange = {0.0f, 0.0f, 55.0f};
        dragged._planeNormal = test.PlaneNormal;
        dragged.SetStartingOffset({0.0f, 0.0f, 0.0f});
        Frames(1, FrameDelta);
        dragged.Init();
        const Vector3 start = dragged.Position();
        const Vector3 onScreen = camera->WorldToScreenPoint(start);
        const Vector3 enemyOnScreen = camera->WorldToScreenPoint(enemy);

        Press({onScreen.x, onScreen.y});
        Frames(1, FrameDelta);
        Move({enemyOnScreen.x, enemyOnScreen.y});
        if (test.ReachesTheEnemy) {
            EXPECT_NEAR(dragged.Position().x, enemy.x, 1e-3f);
            EXPECT_NEAR(dragged.Position().y, enemy.y, 0.05f);
            EXPECT_NEAR(dragged.Position().z, enemy.z, 0.05f);
        } else {
            EXPECT_LT(dragged.Position().z, 5.0f) << "by the tower, far before the enemy";
        }
        Release({enemyOnScreen.x, enemyOnScreen.y});
        dragged.SetIsActive(false);
    }
}

TEST_F(ShootingPointDragTest, AnInactivePointIgnoresTheFinger) {
    const Vector3 start = Position();
    Press(Middle);
    Move({300.0f, 300.0f});
    Frames(4, FrameDelta);

    EXPECT_TRUE(modes.empty());
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(point->ReloadProgress(), 0.0f);
}

TEST_F(ShootingPointDragTest, InitUnderAHeldFingerReloadsAtOnce) {
    Press(Middle);
    EXPECT_TRUE(modes.empty());

    point->Init();

    EXPECT_EQ(modes, std::vector<Mode>{Mode::Reload});
}

TEST_F(ShootingPointDragTest, SwitchingThePointOffInShootHoldsFireEvenUnderTheFinger) {
    point->Init();
    Press(Middle);
    HoldUntilModeChanges(2 * FramesToReady());
    ASSERT_EQ(point->CurrentMode(), Mode::Shoot);

    point->SetIsActive(false);
    EXPECT_EQ(modes.back(), Mode::None);
    const std::size_t heard = modes.size();
    const Vector3 at = Position();
    Move({200.0f, 200.0f});
    Release({200.0f, 200.0f});
    Press(Middle);
    Frames(4, FrameDelta);

    EXPECT_EQ(modes.size(), heard);
    EXPECT_EQ(Position(), at);
}

TEST_F(ShootingPointDragTest, TheStartingOffsetMovesTheStart) {
    point->SetStartingOffset({0.0f, 1.0f, -2.0f});
    EXPECT_EQ(Position(), (Vector3{0.0f, 3.0f, -2.0f}));
    EXPECT_EQ(point->StartingOffset(), (Vector3{0.0f, 1.0f, -2.0f}));
}

// The borders of cameras whose screen corners meet the plane in either order: dragged
// far every way, the point stays in view and within the depth range; a small drag in the
// middle moves it by just the finger's movement, whichever order the borders came in.
class DragBordersTest : public ShootingPointDragTest, public ::testing::WithParamInterface<CameraPlace> {};

TEST_P(DragBordersTest, ThePointStaysInViewAndWithinTheDepthRange) {
    Place(GetParam());
    point->SetStartingOffset({0.0f, 0.0f, 0.0f});
    point->GetTransform().SetPosition(Vector3::Zero());
    point->Init();
    const Vector3 low = point->MinBorder();
    const Vector3 high = point->MaxBorder();
    const float range = point->_moveRange.z;
    if (GetParam().ReversedAxis == 0) {
        EXPECT_GT(low.x, high.x);
    } else if (GetParam().ReversedAxis == 1) {
        EXPECT_GT(low.y, high.y);
    }

    Press(Middle);
    Frames(1, FrameDelta);
    const Vector2 nudge{Middle.x + 12.0f, Middle.y + 20.0f};
    Move(nudge);
    const Vector3 nudged = OnPlane(nudge) - OnPlane(Middle);
    EXPECT_NEAR(Position().x, nudged.x, 1e-3f) << "not snapped to a border";
    EXPECT_NEAR(Position().y, nudged.y, 1e-3f) << "not snapped to a border";

    for (const Vector2 far : {Vector2{5000.0f, 9000.0f}, Vector2{-4000.0f, -8000.0f},
                              Vector2{5000.0f, -8000.0f}, Vector2{-4000.0f, 9000.0f}}) {
        Release(nudge);
        Press(Middle);
        Frames(1, FrameDelta);
        Move(far);
        SCOPED_TRACE(testing::Message() << "dragged toward " << far.x << ", " << far.y);
        const Vector3 at = Position();
        EXPECT_GE(at.x, std::min(low.x, high.x) - 1e-4f);
        EXPECT_LE(at.x, std::max(low.x, high.x) + 1e-4f);
        EXPECT_GE(at.y, std::min(low.y, high.y) - 1e-4f);
        EXPECT_LE(at.y, std::max(low.y, high.y) + 1e-4f);
        EXPECT_LE(std::abs(at.z), range + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, DragBordersTest,
    ::testing::Values(
        AcrossTheFight,
        // Looking back down at the fight: its lower left corner gives the larger x.
        CameraPlace{
            "looking back and down", {10.0f, 10.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0},
        // Upside down: its lower left corner gives the larger y.
        CameraPlace{"upside down", {-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 1}),
    [](const ::testing::TestParamInfo<CameraPlace>& info) {
        std::string name = info.param.Name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
} // namespace RampartTests
