/*
 * Runs the rig's add-on components in a small scene with one main camera and one virtual camera,
 * both built by the fixture. A test usually adds a component to the virtual camera's object,
 * writes its fields directly, then calls it or lets frames pass. Results are read from where they
 * end up: the framing body, the Follow target, the culling mask, the log or the main camera's
 * position. The fixture sets the brain's blend time to zero, so a position can be checked right
 * after a frame. Several components take a starting value from the scene, so the set-up order
 * within a test matters.
 */
#include "app/camerarig/CameraCullingLayerHandler.h"
#include "app/camerarig/LensrigCustomOffset.h"
#include "app/camerarig/LensrigPlayerTargetSetter.h"
#include "app/camerarig/LensrigPositionReseter.h"
#include "app/camerarig/LockCameraY.h"
#include "app/camerarig/LrSettingsHandler.h"
#include "app/gamestate/Player.h"
#include "core/events/EventManager.h"
#include "core/events/GenerateEnumEM.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/FramingBody.h"
#include "tests/app/camerarig/CameraRigFixture.h"
#include "tests/engine/math/MathExpectations.h"

#include <cstdlib>
#include <memory>

namespace RampartTests {
namespace {

using namespace Rampart::App::CameraRig;
using Engine::Vector3;

using CameraRigExtensionsTest = CameraRigFixture;

TEST_F(CameraRigExtensionsTest, SettingsHandlerPutsTheDistanceOnTheFramingBody) {
    auto& body = virtualObject->AddComponent<Engine::FramingBody>();
    auto settings = std::make_shared<LensrigCameraSettings>();
    settings->CameraDistance = 25.0f;

    Engine::SceneObject& other = Engine::SceneObject::Create("Other");
    auto& noBody = other.AddComponent<LrSettingsHandler>();
    noBody.SetSettings(settings); // a camera without a framing body is left as it is

    auto& handler = virtualObject->AddComponent<LrSettingsHandler>();
    handler.SetSettings(settings);
    EXPECT_FLOAT_EQ(body.CameraDistance, 25.0f);
    // A null settings object must neither crash nor clear anything: the distance from the previous
    // call stays at 25.
    handler.SetSettings(nullptr);
    EXPECT_FLOAT_EQ(body.CameraDistance, 25.0f);
    // The same object is handed over a second time with a new value, so the handler has to copy
    // the distance again even though the pointer has not changed.
    settings->CameraDistance = 12.0f;
    handler.SetSettings(settings);
    EXPECT_FLOAT_EQ(body.CameraDistance, 12.0f);
}

TEST_F(CameraRigExtensionsTest, SettingsSetInTheBuilderApplyWhenCreated) {
    auto& body = virtualObject->AddComponent<Engine::FramingBody>();
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
    // The holder is inactive while the camera is put together, so the handler wakes with its
    // settings already in place. On an active object it would wake as soon as it was added, with
    // no settings to apply.
    holder.SetActive(false);
    Engine::SceneObject& camera = Engine::SceneObject::Create("Vcam", &holder);
    auto& ownBody = camera.AddComponent<Engine::FramingBody>();
    camera.AddComponent<Engine::VirtualCamera>();
    auto& handler = camera.AddComponent<LrSettingsHandler>();
    handler._settings = std::make_shared<LensrigCameraSettings>();
    handler._settings->CameraDistance = 7.0f;
    // Activation is the trigger here: SetSettings is not called in this test.
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(ownBody.CameraDistance, 7.0f);
    // The fixture's own camera has a framing body too and keeps its 10, which shows that the
    // handler writes to the body on its own object.
    EXPECT_FLOAT_EQ(body.CameraDistance, 10.0f);
}

// The custom offset acts after the aim stage, after the height lock of the body stage,
// so every frame it acts on starts from the same raw position.
TEST_F(CameraRigExtensionsTest, CustomOffsetActsOnlyOnOddFramesYetLogsEveryFrame) {
    Engine::SceneObject& box = Engine::SceneObject::Create("Box");
    box.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    auto& collider = box.AddComponent<Engine::BoxCollider>();
    virtualObject->GetTransform().SetPosition({0.0f, 5.0f, -10.0f});
    // The lock puts the height back to 5 in the body stage, so a shift from an odd frame does not
    // carry over into the next one.
    virtualObject->AddComponent<LockCameraY>().YPosition = 5.0f;
    auto& offset = virtualObject->AddComponent<LensrigCustomOffset>();
    offset._boxCollider = &collider;
    offset._targetPosPercent = 0.5f;
    offset._focusInSpecificPoint = true;
    offset._isOnlyOdd = true;

    Engine::LogCapture capture;
    int odd = 0;
    for (int i = 0; i < 4; ++i) {
        // The log is emptied before the frame, so the front entry below belongs to the frame just
        // run.
        capture.Clear();
        Frames(1);
        // A frame that moves the camera logs two lines, the stage line and the one with "Result:".
        // A skipped frame logs the stage line alone.
        ASSERT_EQ(capture.Count(Engine::LogLevel::Info),
                  capture.Contains(Engine::LogLevel::Info, "Result:") ? 2 : 1);
        const std::string& line = capture.Entries().front().Message;
        // Searching backwards from position 0 can match at the very start only, so this is a test
        // for the prefix.
        ASSERT_EQ(line.rfind("Invoke stage Aim, Frame: ", 0), 0u) << line;
        // The frame number is the text after the last space. It is read from the log because the
        // test does not know which number its first frame has.
        long frame = std::strtol(line.c_str() + line.rfind(' ') + 1, nullptr, 10);
        // The main camera looks along +z through the plane z = 0 at the camera's own
        // height (5): the box centre (y 2) is 3 below, so the camera goes 3 down.
        float expected = frame % 2 == 1 ? 2.0f : 5.0f;
        // On an odd frame 5 - 3 gives 2; on an even frame the locked height of 5 is shown
        // unchanged.
        EXPECT_NEAR(Shown().y, expected, 1e-4f) << "frame " << frame;
        odd += frame % 2 == 1 ? 1 : 0;
    }
    // Four frames in a row hold two odd ones whatever the first number is, so both branches are
    // sure to have been checked.
    EXPECT_EQ(odd, 2);
    // Straight ahead of (0, 5, -10) along +z, the plane z = 0 is met at (0, 5, 0).
    EXPECT_TRUE(Near(offset.ExpectedPosition(), {0.0f, 5.0f, 0.0f}));
}

TEST_F(CameraRigExtensionsTest, CustomOffsetLogsItsSteps) {
    Engine::SceneObject& box = Engine::SceneObject::Create("Box");
    auto& collider = box.AddComponent<Engine::BoxCollider>();
    virtualObject->GetTransform().SetPosition({0.0f, 1.0f, -10.0f});
    auto& offset = virtualObject->AddComponent<LensrigCustomOffset>();
    offset._boxCollider = &collider;
    offset._focusInSpecificPoint = true;
    Engine::LogCapture capture;
    Frames(1);
    ASSERT_EQ(capture.Entries().size(), 2u);
    // D is C minus E: (0, 0, 0) - (0, 1, 0) = (0, -1, 0). Result is O plus D: (0, 1, -10) + (0,
    // -1, 0) = (0, 0, -10). The whole text is compared, so a change to the wording or to the two
    // decimals breaks this test.
    EXPECT_EQ(capture.Entries()[1].Message,
              "O: (0.00, 1.00, -10.00) C: (0.00, 0.00, 0.00) RO(0.00, 1.00, -10.00) E: (0.00, 1.00, 0.00) "
              "D: (0.00, -1.00, 0.00) Result: (0.00, 0.00, -10.00)");

    // With this switch off not even the stage line is logged, unlike an even frame under
    // _isOnlyOdd.
    offset._focusInSpecificPoint = false;
    capture.Clear();
    Frames(1);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(CameraRigExtensionsTest, PlayerTargetSetterFollowsAnAnnouncedPlayerOnly) {
    // The setter has to exist before the player is announced, because it learns of the player
    // through the event.
    auto& setter = virtualObject->AddComponent<LensrigPlayerTargetSetter>();
    (void)setter;
    using Rampart::App::GameState::Player;
    using Tq::EventManager::EventManager;
    Engine::SceneObject& first = Engine::SceneObject::Create("Player");
    Player& player = first.AddComponent<Player>();

    EventManager::Invoke<Engine::Ref<Player>>(GenerateEnumEM::SetPlayer, Engine::Ref<Player>(player));
    EXPECT_EQ(virtualCamera->Follow.Get(), &first.GetTransform());
    // An announcement with an empty reference must leave the old target in place rather than clear
    // Follow.
    EventManager::Invoke<Engine::Ref<Player>>(GenerateEnumEM::SetPlayer, Engine::Ref<Player>());
    EXPECT_EQ(virtualCamera->Follow.Get(), &first.GetTransform());
}

TEST_F(CameraRigExtensionsTest, PositionReseterRestoresTheTurnAndMovesTheFramingWithTheJump) {
    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    virtualCamera->Follow = &target.GetTransform();
    auto& body = virtualObject->AddComponent<Engine::FramingBody>();
    // Damping makes the body keep a tracked point of its own that trails the target, and that is
    // the state the reset has to shift.
    body.Damping = 1.0f;
    auto& reseter = virtualObject->AddComponent<LensrigPositionReseter>();
    Frames(1);
    // Remembered at the first frame, before the rig had placed the camera.
    const Vector3 start = Vector3::Zero();

    // The turn and the target's move give the reset something to undo, in rotation as well as in
    // position.
    virtualObject->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    target.GetTransform().SetPosition({6.0f, 0.0f, 30.0f});
    Frames(1);
    // Both values are read before the reset, which changes the tracked point they are compared
    // with.
    Vector3 moved = virtualObject->GetTransform().Position();
    Vector3 tracked = body.TrackedPoint();

    reseter.ResetPosition();
    EXPECT_NEAR(Engine::Quaternion::Angle(virtualObject->GetTransform().Rotation(), {}), 0.0f, 1e-3f);
    // The jump leads back from the moved position to the remembered one in x and z. Its height is
    // left at zero, so a change in y is not passed on to the tracked point.
    Vector3 jump{start.x - moved.x, 0.0f, start.z - moved.z};
    EXPECT_TRUE(Near(body.TrackedPoint(), tracked + jump));
}

TEST_F(CameraRigExtensionsTest, CullingSwitchFlipsLayersAgainstTheStartingMask) {
    // The mask is set before the handler is added, so 0101 is what the handler takes as its
    // starting mask.
    mainCamera->SetCullingMask(0b0101u);
    auto& handler = mainCamera->GetSceneObject().AddComponent<CameraCullingLayerHandler>();
    struct Case {
        uint32_t Layers;
        uint32_t Mask;
    };
    // The result is the starting mask with the given bits flipped: 0101 with 0011 gives 0110. The
    // cases run on one handler without a reset, so they also show that flips do not pile up: 0010
    // applied to the first result, 0100, would give 0110 and not 0111.
    const Case cases[] = {{0b0001u, 0b0100u}, {0b0010u, 0b0111u}, {0b0011u, 0b0110u}, {0u, 0b0101u}};
    for (const Case& c : cases) {
        handler.OffRender(c.Layers);
        EXPECT_EQ(mainCamera->CullingMask(), c.Mask) << c.Layers;
    }
    // The context menu variant takes its layers from this field: 0101 without 0100 leaves 0001.
    handler._maskToDisable = 0b0100u;
    handler.OffRenderForContextMenu();
    EXPECT_EQ(mainCamera->CullingMask(), 0b0001u);
    handler.Reset();
    EXPECT_EQ(mainCamera->CullingMask(), 0b0101u);
}

} // namespace
} // namespace RampartTests
