#include "combat/drag/DragObject.h"

#include "battle/constructor/DragManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputState.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::DragManager;
using Engine::Vector2;
using Engine::Vector3;
using Rampart::Combat::Drag::DragObject;

constexpr int GroundLayer = 8;
constexpr float Frame = 0.02f;

class DragObjectTest : public EngineFixture {
protected:
    DragObjectTest() {
        drag._events.StartDrag.AddPersistentListener([this] { heard.push_back("StartDrag"); });
        drag._events.EndDrag.AddPersistentListener([this] { heard.push_back("EndDrag"); });
        drag.OnDragStarted.Subscribe([this] { heard.push_back("OnDragStarted"); });
        drag.OnDragEnded.Subscribe([this] { heard.push_back("OnDragEnded"); });
        hubStarted = DragManager::DragStarted.Subscribe([this](Engine::Ref<DragObject> object) {
            heard.push_back(object == &drag ? "DragStarted" : "DragStarted(other)");
        });
        hubEnded = DragManager::DragEnded.Subscribe([this](Engine::Ref<DragObject> object) {
            heard.push_back(object == &drag ? "DragEnded" : "DragEnded(other)");
        });
        drag._groundMask = 1 << GroundLayer;
    }

    // The handlers above write into this fixture: a drag still running when the
    // runtime shuts down must end while they can.
    ~DragObjectTest() override {
        if (DragObject* live = dragRef.Get(); live != nullptr && live->IsDrag()) {
            live->EndDrag();
        }
        DragManager::DragStarted.Unsubscribe(hubStarted);
        DragManager::DragEnded.Unsubscribe(hubEnded);
        DragManager::EndDrag();
    }

    // A camera at `position` looking down by `pitch` degrees.
    Engine::Camera& MakeCamera(Vector3 position, float pitch) {
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition(position);
        eye.GetTransform().SetRotation(Engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
        return eye.AddComponent<Engine::Camera>();
    }

    // A box collider of `size` around `centre` on the ground layer.
    Engine::BoxCollider& MakeGround(Vector3 centre, Vector3 size, const char* name = "Ground") {
        Engine::SceneObject& ground = Engine::SceneObject::Create(name);
        ground.SetLayer(GroundLayer);
        ground.GetTransform().SetPosition(centre);
        auto& box = ground.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // The floor: its top face at height 0.
    Engine::BoxCollider& MakeFloor() { return MakeGround({0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f}); }

    static Vector2 Centre() {
        return {static_cast<float>(Engine::Screen::Width()) * 0.5f,
                static_cast<float>(Engine::Screen::Height()) * 0.5f};
    }

    void Point(Vector2 position) { runtime.Input().Inject(Engine::InputEvent::PointerMoved(position)); }

    // Where the drag heads for with the pointer at `screen`: the point `yOffset` back
    // from where the camera's ray meets the floor's top, raised to `minY`.
    static Vector3 FloorTarget(const Engine::Camera& camera, Vector2 screen, float yOffset, float minY) {
        Engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0.0f});
        float along = -ray.Origin.y / ray.Direction.y;
        Vector3 point = ray.GetPoint(along - yOffset);
        return {point.x, std::max(point.y, minY), point.z};
    }

    Vector3 Position() const { return drag.GetTransform().Position(); }

    DragObject& drag = Engine::SceneObject::Create("Block").AddComponent<DragObject>();
    Engine::Ref<DragObject> dragRef{drag};
    std::vector<std::string> heard;
    int hubStarted = 0;
    int hubEnded = 0;
};

using Heard = std::vector<std::string>;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST_F(DragObjectTest, TryStartNeedsActiveAndForceStartDoesNot) {
    drag.TryStartDrag();
    EXPECT_FALSE(drag.IsDrag());
    EXPECT_TRUE(heard.empty());
    drag.ForceStartDrag();
    EXPECT_TRUE(drag.IsDrag());
    EXPECT_EQ(DragManager::Current(), &drag);
    drag.SetActive(true);
    drag.TryStartDrag();
    EXPECT_EQ(heard, (Heard{"StartDrag", "OnDragStarted", "DragStarted", "StartDrag", "OnDragStarted",
                            "DragStarted"}));
}

// The release is seen before anything else: the pointer has already moved on to
// where the module must not follow.
TEST_F(DragObjectTest, TheReleaseOfThePointerEndsTheDragInItsFrameBeforeAnyCast) {
    MakeCamera({0.0f, 20.0f, 0.0f}, 90.0f);
    MakeFloor();
    runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, Centre()));
    Frames(1, Frame);
    drag.ForceStartDrag();
    Frames(3, Frame);
    EXPECT_TRUE(drag.IsDrag());
    const Vector3 before = Position();
    runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, Centre() + Vector2(300.0f, 0.0f)));
    Frames(1, Frame);
    EXPECT_FALSE(drag.IsDrag());
    EXPECT_EQ(Position(), before);
    EXPECT_FALSE(DragManager::Current());
    EXPECT_EQ(heard,
              (Heard{"StartDrag", "OnDragStarted", "DragStarted", "EndDrag", "OnDragEnded", "DragEnded"}));
}

// Settled over the floor: x and z follow the ray's point, the height never drops
// below the lowest one, whichever of the two decides it.
TEST_F(DragObjectTest, TheObjectSettlesAboveTheGroundUnderThePointerAndNeverBelowItsLowestHeight) {
    struct Case {
        const char* Name;
        float YOffset;
        float MinY;
        Vector2 Pointer; // from the centre of the screen, pixels
    };
    const Case cases[] = {
        {"the ray's point is high enough", 1.0f, 0.5f, {0.0f, 0.0f}},
        {"below the lowest height: raised, x and z kept", 1.0f, 1.0f, {0.0f, 0.0f}},
        {"off centre, raised", 1.0f, 3.0f, {-200.0f, 300.0f}},
        {"off centre, far back along the ray", 6.0f, 1.0f, {250.0f, -150.0f}},
    };
    // Ground 14.1 units along the centre ray; the ray's point 13.1 along it is at height
    // 0.7.
    Engine::Camera& camera = MakeCamera({0.0f, 10.0f, -10.0f}, 45.0f);
    MakeFloor();
    drag._raycastMethod = DragObject::RaycastMethod::Single;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        drag._yOffsetForRay = c.YOffset;
        drag._minYPos = c.MinY;
        drag.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
        const Vector2 pointer = Centre() + c.Pointer;
        Point(pointer);
        drag.ForceStartDrag();
        float lowest = Position().y;
        for (int i = 0; i < 200; ++i) {
            Frames(1, Frame);
            lowest = std::min(lowest, Position().y);
        }
        const Vector3 target = FloorTarget(camera, pointer, c.YOffset, c.MinY);
        EXPECT_TRUE(Near(Position(), target, 1e-3f));
        EXPECT_GE(lowest, c.MinY - 1e-4f);
        drag.EndDrag();
    }
}

// A far target is approached at the speed limit and no faster, then reached; at time
// scale 0 the smoothing stands still.
TEST_F(DragObjectTest, TheSmoothingIsBoundedByTheMaximumSpeed) {
    Engine::Camera& camera = MakeCamera({0.0f, 30.0f, 0.0f}, 90.0f);
    MakeFloor();
    drag._raycastMethod = DragObject::RaycastMethod::Single;
    drag._maxSpeed = 4.0f;
    drag._minYPos = 0.0f;
    drag.GetTransform().SetPosition({0.0f, 29.0f, 0.0f});
    const Vector2 pointer = Centre() + Vector2(400.0f, 600.0f);
    Point(pointer);
    const Vector3 target = FloorTarget(camera, pointer, drag._yOffsetForRay, drag._minYPos);
    drag.ForceStartDrag();

    Engine::Time::SetTimeScale(0.0f);
    Frames(5, Frame);
    EXPECT_EQ(Position(), Vector3(0.0f, 29.0f, 0.0f)) << "no scaled time, no movement";
    Engine::Time::SetTimeScale(1.0f);

    float fastest = 0.0f;
    for (int i = 0; i < 50 * 20; ++i) {
        const Vector3 before = Position();
        Frames(1, Frame);
        fastest = std::max(fastest, Vector3::Distance(before, Position()) / Frame);
    }
    EXPECT_LE(fastest, drag._maxSpeed * 1.001f);
    EXPECT_GT(fastest, drag._maxSpeed * 0.9f);
    EXPECT_TRUE(Near(Position(), target, 1e-3f));
}

// An obstacle beside the pointer's ray, nearer than the floor: the box and the sphere,
// each two metres across, sweep into it; the single ray passes it by.
TEST_F(DragObjectTest, EachCastMethodSweepsItsOwnShape) {
    struct Case {
        DragObject::RaycastMethod Method;
        bool HitsObstacle;
    };
    const Case cases[] = {
        {DragObject::RaycastMethod::Box, true},
        {DragObject::RaycastMethod::Sphere, true},
        {DragObject::RaycastMethod::Single, false},
    };
    MakeCamera({0.0f, 20.0f, 0.0f}, 90.0f);
    Engine::BoxCollider& floor = MakeFloor();
    Engine::BoxCollider& obstacle = MakeGround({0.8f, 10.0f, 0.0f}, {0.4f, 0.4f, 0.4f}, "Obstacle");
    drag._boxCastSize = {2.0f, 2.0f, 2.0f};
    drag._castRadius = 1.0f;
    drag._smoothTime = 0.0f;
    drag._maxSpeed = 1e6f;
    Point(Centre());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Method));
        drag._raycastMethod = c.Method;
        drag.ForceStartDrag();
        Frames(1, Frame);
        std::array<Engine::Collider*, 50> hits{};
        const int count = drag.GetHitColliersNonAlloc(hits);
        ASSERT_EQ(count, c.HitsObstacle ? 2 : 1);
        EXPECT_EQ(hits[0], c.HitsObstacle ? static_cast<Engine::Collider*>(&obstacle) : &floor);
        EXPECT_EQ(hits[static_cast<size_t>(count - 1)], &floor);
        // One metre back from the first hit, straight below the camera: the sweeps touch
        // the obstacle's top (10.2) a metre early, the ray meets the floor.
        EXPECT_GT(Position().y, c.HitsObstacle ? 11.5f : 0.99f);
        EXPECT_LT(Position().y, c.HitsObstacle ? 12.5f : 1.01f);
        drag.EndDrag();
    }
}

// The module's own collider on the ground layers is in the hits the constructor reads
// but is never the ground the module follows.
TEST_F(DragObjectTest, TheObjectsOwnColliderIsNotItsGround) {
    MakeCamera({0.0f, 20.0f, 0.0f}, 90.0f);
    MakeFloor();
    drag.GetSceneObject().SetLayer(GroundLayer);
    drag.GetSceneObject().AddComponent<Engine::BoxCollider>();
    drag.GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
    drag._raycastMethod = DragObject::RaycastMethod::Single;
    Point(Centre());
    drag.ForceStartDrag();
    Frames(1, Frame);
    EXPECT_EQ(drag.LastHitsCount(), 2);
    Frames(200, Frame);
    EXPECT_TRUE(Near(Position(), {0.0f, 1.0f, 0.0f}, 1e-3f));
}

TEST_F(DragObjectTest, WithNoGroundUnderThePointerTheObjectHoldsStill) {
    MakeCamera({0.0f, 20.0f, 0.0f}, 90.0f);
    MakeGround({0.0f, -0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
    drag.GetTransform().SetPosition({3.0f, 4.0f, 5.0f});
    Point(Centre() + Vector2(500.0f, 0.0f));
    drag.ForceStartDrag();
    Frames(10, Frame);
    EXPECT_TRUE(drag.IsDrag());
    EXPECT_EQ(drag.LastHitsCount(), 0);
    std::array<Engine::Collider*, 50> hits{};
    EXPECT_EQ(drag.GetHitColliersNonAlloc(hits), 0);
    EXPECT_EQ(Position(), Vector3(3.0f, 4.0f, 5.0f));
}

// Three slabs under the pointer: the constructor's 50-entry buffer gets three entries,
// nearest first, the rest untouched; a slab destroyed since the cast is left out
// rather than handed over as a dangling collider.
TEST_F(DragObjectTest, TheHitCollidersOfTheLastCastAreCopiedNearestFirst) {
    MakeCamera({0.0f, 20.0f, 0.0f}, 90.0f);
    Engine::BoxCollider& top = MakeGround({0.0f, 0.0f, 0.0f}, {4.0f, 0.2f, 4.0f}, "Top");
    Engine::BoxCollider& middle = MakeGround({0.0f, -2.0f, 0.0f}, {4.0f, 0.2f, 4.0f}, "Middle");
    Engine::BoxCollider& bottom = MakeGround({0.0f, -4.0f, 0.0f}, {4.0f, 0.2f, 4.0f}, "Bottom");
    drag._raycastMethod = DragObject::RaycastMethod::Single;
    Point(Centre());
    drag.ForceStartDrag();
    Frames(1, Frame);

    std::array<Engine::Collider*, 50> hits{};
    ASSERT_EQ(drag.GetHitColliersNonAlloc(hits), 3);
    EXPECT_EQ(hits[0], &top);
    EXPECT_EQ(hits[1], &middle);
    EXPECT_EQ(hits[2], &bottom);
    EXPECT_EQ(hits[3], nullptr);

    std::array<Engine::Collider*, 2> shortBuffer{};
    EXPECT_EQ(drag.GetHitColliersNonAlloc(shortBuffer), 2) << "no more than fit";

    drag.EndDrag();
    Engine::Object::Destroy(middle.GetSceneObject());
    Frames(1, Frame);
    hits.fill(nullptr);
    ASSERT_EQ(drag.GetHitColliersNonAlloc(hits), 2);
    EXPECT_EQ(hits[0], &top);
    EXPECT_EQ(hits[1], &bottom);
}

// A drag needs its camera and its object: losing either ends it (and tells the hub)
// instead of leaving a drag that can never follow the pointer or end.
TEST_F(DragObjectTest, ADragWhoseCameraOrObjectHasGoneEndsWithoutACast) {
    struct Case {
        const char* Name;
        bool RemoveCamera;
    };
    for (const Case& c : {Case{"camera destroyed", true}, Case{"object disabled", false}}) {
        SCOPED_TRACE(c.Name);
        heard.clear();
        Engine::Camera& camera = MakeCamera({0.0f, 20.0f, 0.0f}, 90.0f);
        MakeFloor();
        drag.GetSceneObject().SetActive(true);
        drag.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        Point(Centre());
        drag.ForceStartDrag();
        Frames(1, Frame);
        if (c.RemoveCamera) {
            Engine::Object::Destroy(camera.GetSceneObject());
        } else {
            drag.GetSceneObject().SetActive(false);
        }
        // A destroyed camera is gone at the end of this frame.
        Frames(1, Frame);
        const Vector3 before = Position();
        Point(Centre() + Vector2(200.0f, 200.0f));
        Frames(2, Frame);
        EXPECT_FALSE(drag.IsDrag());
        EXPECT_FALSE(DragManager::Current());
        EXPECT_EQ(Position(), before);
        EXPECT_EQ(heard, (Heard{"StartDrag", "OnDragStarted", "DragStarted", "EndDrag", "OnDragEnded",
                                "DragEnded"}));
        if (!c.RemoveCamera) {
            Engine::Object::Destroy(camera.GetSceneObject());
            Frames(1, Frame);
        }
    }
}

TEST_F(DragObjectTest, AModuleDestroyedWhileDraggedLeavesTheHubEmpty) {
    MakeCamera({0.0f, 20.0f, 0.0f}, 90.0f);
    MakeFloor();
    Point(Centre());
    drag.ForceStartDrag();
    Frames(1, Frame);
    Engine::Object::Destroy(drag.GetSceneObject());
    Frames(1, Frame);
    EXPECT_FALSE(DragManager::Current());
    EXPECT_EQ(heard,
              (Heard{"StartDrag", "OnDragStarted", "DragStarted", "EndDrag", "OnDragEnded", "DragEnded"}));
}

} // namespace
} // namespace RampartTests
