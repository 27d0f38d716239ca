// The focus aim point, which locks onto a tapped hittable body, and the point that never
// shoots. Taps come through the engine's input as the window injects them.

#include "battle/level/ShootingPointFocus.h"

#include "battle/level/NoneShooting.h"
#include "combat/damage/DamageableLight.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::ShootingTarget::NoneShooting;
using Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointFocus;
using Engine::Vector2;
using Engine::Vector3;
using Rampart::Combat::Damage::DamageableLight;
using Mode = ShootingPointFocus::Mode;

// Puts a main camera, one enemy body and the focus point under test into a scene. A test turns a
// body's world position into a screen point, taps there, then reads the result back from the point
// itself and from the recorded mode changes.
class ShootingPointFocusTest : public InputFixture {
protected:
    ShootingPointFocusTest() {
        Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition({-10.0f, 2.0f, 3.0f});
        // Looking along +x from (-10, 2, 3), the camera has the target at (0, 2, 3) straight
        // ahead, ten units away, in the middle of the view.
        eye.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Right()));
        camera = &eye.AddComponent<Engine::Camera>();
        point = &Engine::SceneObject::Create("Aim").AddComponent<ShootingPointFocus>();
        // The same layer MakeBody gives its bodies; the two must stay in step for taps to find
        // them.
        point->_layerMask = Engine::LayerMask::GetMask("Enemy");
        // Subscribed before Init, so a mode change raised by Init itself would be recorded too.
        point->ModeChanged.Subscribe([this](Mode mode) { modes.push_back(mode); });
        target = &MakeBody("Target", {0.0f, 2.0f, 3.0f});
        Frames(1, FrameDelta);
        point->Init();
    }

    // A hittable enemy body with a box collider on the enemies' layer.
    DamageableLight& MakeBody(const char* name, Vector3 at) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.SetLayer(Engine::LayerMask::NameToLayer("Enemy"));
        object.GetTransform().SetPosition(at);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        // Kinematic and without gravity, the body stays exactly where it is put, which the exact
        // position comparisons rely on.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        object.AddComponent<Engine::BoxCollider>();
        auto& hittable = object.AddComponent<DamageableLight>();
        hittable.SetMaxHp(10);
        hittable.ResetHP();
        hittable.SetTeam(Rampart::Combat::Damage::Team::Enemy);
        return hittable;
    }

    // Uses the body's position and the camera as they are at the call, so a body that has moved
    // needs a new screen point.
    Vector2 OnScreen(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }

    Engine::Camera* camera = nullptr;
    ShootingPointFocus* point = nullptr;
    DamageableLight* target = nullptr;
    // Modes in the order they were raised; a repeated event would show up as an extra entry.
    std::vector<Mode> modes;
};

TEST_F(ShootingPointFocusTest, ATappedBodyIsFollowedAndShotUntilItDies) {
    Tap(OnScreen(target->GetTransform().Position()));
    ASSERT_EQ(point->Target(), target);
    EXPECT_EQ(modes, std::vector<Mode>{Mode::Shoot});
    EXPECT_TRUE(point->IsShow());
    EXPECT_EQ(point->Position(), target->GetTransform().Position());

    // Moves up and sideways at once, so the point has to take the whole new position and not one
    // axis of it.
    target->GetTransform().SetPosition({0.0f, 4.0f, 1.0f});
    Frames(1, FrameDelta);
    EXPECT_EQ(point->Position(), (Vector3{0.0f, 4.0f, 1.0f}));

    // No frame runs between the kill and the checks, so the release has to come with the death
    // itself and not from a later update.
    target->Kill();
    EXPECT_EQ(point->Target(), nullptr);
    EXPECT_EQ(modes, (std::vector<Mode>{Mode::Shoot, Mode::None}));
    EXPECT_FALSE(point->IsShow());
}

TEST_F(ShootingPointFocusTest, ATargetDestroyedWithoutDyingIsLetGo) {
    Tap(OnScreen(target->GetTransform().Position()));
    ASSERT_EQ(point->Target(), target);

    // Destroyed without Kill, so the point has to notice that the object is gone. From here the
    // test reads only the point, as the target pointer no longer leads to a live body.
    Engine::Object::Destroy(target->GetSceneObject());
    Frames(2, FrameDelta);

    EXPECT_EQ(point->Target(), nullptr);
    EXPECT_EQ(point->CurrentMode(), Mode::None);
    EXPECT_FALSE(point->IsShow());
}

TEST_F(ShootingPointFocusTest, TapsOnNothingOrWhileOffTakeNothing) {
    // Near a corner of the screen, while the only body is in the middle.
    Tap({10.0f, 10.0f});
    EXPECT_EQ(point->Target(), nullptr);

    point->SetIsActive(false);
    // This tap would take the target if the point were active. The empty mode list below also
    // shows that switching the point off raises no event.
    Tap(OnScreen(target->GetTransform().Position()));
    EXPECT_EQ(point->Target(), nullptr);
    EXPECT_TRUE(modes.empty());
}

TEST_F(ShootingPointFocusTest, ATapOnAnotherBodyMovesTheFocusAndTheFirstsDeathNoLongerCounts) {
    DamageableLight& other = MakeBody("Other", {0.0f, 6.0f, 3.0f});
    Frames(1, FrameDelta);
    Tap(OnScreen(target->GetTransform().Position()));
    Tap(OnScreen(other.GetTransform().Position()));
    ASSERT_EQ(point->Target(), &other);

    // The first body was in focus before the second tap; its death must no longer clear the focus.
    target->Kill();

    EXPECT_EQ(point->Target(), &other);
    EXPECT_EQ(point->CurrentMode(), Mode::Shoot);
}

TEST_F(ShootingPointFocusTest, TheNoShootPointHoldsFireFromItsFirstFrame) {
    auto& none = Engine::SceneObject::Create("Never").AddComponent<NoneShooting>();
    // Set to Shoot first, so that None after one frame proves the point resets the mode and did
    // not merely start with it.
    none.SetMode(Mode::Shoot);

    Frames(1, FrameDelta);

    EXPECT_EQ(none.CurrentMode(), Mode::None);
}

} // namespace
} // namespace RampartTests
