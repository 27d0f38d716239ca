/*
 * Runs virtual cameras frame by frame and checks what the real camera ends up showing. The brain
 * on the main camera picks the enabled virtual camera of highest priority and copies or blends its
 * position and lens to the real one. Components on a virtual camera's object shape its state in
 * stages: body, aim, noise and finalize, with extensions called after each. Changes take effect
 * only when Frames is run, so the tests set things up, advance, then look.
 */
#include "engine/rig/VirtualCamera.h"

#include "engine/camera/Camera.h"
#include "engine/rig/FramingBody.h"
#include "engine/rig/HardLookAtAim.h"
#include "engine/rig/RigBrain.h"
#include "engine/rig/RigExtension.h"
#include "engine/rig/RigNoise.h"
#include "tests/engine/math/MathExpectations.h"
#include "tests/support/EngineFixture.h"

namespace RampartTests {
namespace {

using Engine::FramingBody;
using Engine::RigBrain;
using Engine::RigCameraState;
using Engine::RigStage;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::VirtualCamera;

// Notes each call and, after the body stage, lifts the camera by one metre.
class StageRecorder : public Engine::RigExtension {
public:
    std::vector<RigStage> Heard;
    void PostPipelineStageCallback(VirtualCamera&, RigStage stage, RigCameraState& state, float) override {
        Heard.push_back(stage);
        // Only one stage changes the state, so each frame adds exactly one metre however many
        // stages are heard.
        if (stage == RigStage::Body) {
            state.RawPosition.y += 1.0f;
        }
    }
};

class VirtualCameraTest : public EngineFixture {
protected:
    // Builds the scene that the tests share: a tagged main object with the real camera and the
    // brain, and an empty object to use as a target.
    VirtualCameraTest() {
        SceneObject& main = SceneObject::Create("Main");
        main.SetTag(Engine::Camera::MainCameraTag);
        camera = &main.AddComponent<Engine::Camera>();
        brain = &main.AddComponent<RigBrain>();
        target = &SceneObject::Create("Target");
    }

    VirtualCamera& MakeVirtual(const std::string& name, Vector3 position, int priority) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& virtualCamera = object.AddComponent<VirtualCamera>();
        virtualCamera.Priority = priority;
        return virtualCamera;
    }

    // Reads the real camera, which is the brain's output, and not any virtual camera's own place.
    Vector3 Shown() const { return camera->GetTransform().Position(); }

    Engine::Camera* camera = nullptr;
    RigBrain* brain = nullptr;
    SceneObject* target = nullptr;
};

TEST_F(VirtualCameraTest, BrainShowsTheHighestPriorityAndBlendsOnChange) {
    brain->DefaultBlendTime = 1.0f;
    VirtualCamera& low = MakeVirtual("Low", {0.0f, 0.0f, 0.0f}, 5);
    low.Lens.FieldOfView = 40.0f;
    // The first camera to go live has nothing to blend from, so it is shown at once despite the
    // blend time of one second.
    Frames(1);
    EXPECT_TRUE(Near(Shown(), {0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_FALSE(brain->IsBlending());

    VirtualCamera& high = MakeVirtual("High", {10.0f, 0.0f, 0.0f}, 20);
    high.Lens.FieldOfView = 80.0f;
    Frames(1, 0.25f); // the switch frame still shows the old picture
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    EXPECT_TRUE(Near(Shown(), {0.0f, 0.0f, 0.0f}));
    // Two frames of 0.25 s bring the one-second blend to its middle: x is halfway from 0 to 10,
    // and the field of view halfway from 40 to 80.
    Frames(2, 0.25f);
    EXPECT_TRUE(Near(Shown(), {5.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-3f);
    Frames(2, 0.25f);
    EXPECT_TRUE(Near(Shown(), {10.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(brain->IsBlending());

    high.SetEnabled(false);
    // With a blend time of zero the change back to the lower priority is a cut, complete within
    // one frame.
    brain->DefaultBlendTime = 0.0f;
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    EXPECT_TRUE(Near(Shown(), {0.0f, 0.0f, 0.0f}));
}

TEST_F(VirtualCameraTest, FramingBodyKeepsItsDistanceAndFollowsAJumpAtOnce) {
    VirtualCamera& virtualCamera = MakeVirtual("Vcam", Vector3::Zero(), 10);
    virtualCamera.Follow = &target->GetTransform();
    auto& body = virtualCamera.GetSceneObject().AddComponent<FramingBody>();
    body.CameraDistance = 8.0f;
    body.Damping = 1.0f;
    target->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    Frames(1);
    // Going live snaps; the camera looks along +z from 8 m behind.
    EXPECT_TRUE(Near(Shown(), {0.0f, 0.0f, 12.0f}));

    target->GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    Frames(1);
    // Without damping the camera would stand at 30 - 8 = 22.
    EXPECT_LT(Shown().z, 22.0f - 1e-3f); // damping trails an ordinary move

    Vector3 before = Shown();
    Vector3 jump{50.0f, 0.0f, 0.0f};
    // The target moves first, then the virtual camera is told of the same offset, both before the
    // next frame. Left untold, it would treat the 50 m as an ordinary move and trail behind.
    target->GetTransform().SetPosition(target->GetTransform().Position() + jump);
    virtualCamera.OnTargetObjectWarped(target->GetTransform(), jump);
    // Only x is compared. The target had not moved sideways before, so there is no lag on that
    // axis, while z is still catching up from the earlier move.
    Frames(1);
    // The jump itself is followed at once; only the old lag keeps closing.
    EXPECT_NEAR(Shown().x, before.x + jump.x, 1e-3f);
}

TEST_F(VirtualCameraTest, ExtensionsHearEveryStageInOrderAndMayChangeTheState) {
    VirtualCamera& virtualCamera = MakeVirtual("Vcam", {0.0f, 5.0f, 0.0f}, 10);
    auto& recorder = virtualCamera.GetSceneObject().AddComponent<StageRecorder>();
    Frames(1);
    const std::vector<RigStage> expected = {RigStage::Body, RigStage::Aim, RigStage::Noise,
                                            RigStage::Finalize};
    EXPECT_EQ(recorder.Heard, expected);
    // The lift becomes the virtual camera's own position and keeps adding up.
    EXPECT_TRUE(Near(Shown(), {0.0f, 6.0f, 0.0f}));

    // With the recorder off nothing is heard and nothing is added, yet the metre already gained
    // stays: 5 + 1 = 6 in both checks.
    recorder.SetEnabled(false);
    recorder.Heard.clear();
    Frames(1);
    EXPECT_TRUE(recorder.Heard.empty());
    EXPECT_TRUE(Near(Shown(), {0.0f, 6.0f, 0.0f}));
}

TEST_F(VirtualCameraTest, AimTurnsTowardTheLookTarget) {
    VirtualCamera& virtualCamera = MakeVirtual("Vcam", Vector3::Zero(), 10);
    virtualCamera.GetSceneObject().AddComponent<Engine::HardLookAtAim>();
    virtualCamera.LookAt = &target->GetTransform();
    // The target lies along +x from a camera at the origin, so looking at it means that forward
    // equals right.
    target->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(Near(camera->GetTransform().Forward(), Vector3::Right()));
}

TEST_F(VirtualCameraTest, NoiseShakesOnlyTheShownPictureAndGainZeroStopsIt) {
    VirtualCamera& virtualCamera = MakeVirtual("Vcam", {1.0f, 2.0f, 3.0f}, 10);
    auto& noise = virtualCamera.GetSceneObject().AddComponent<Engine::RigNoise>();
    noise.PositionAmplitude = {1.0f, 1.0f, 1.0f};
    float largest = 0.0f;
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.1f);
        // The largest offset over eight frames is kept, because noise may pass close to zero in
        // any single one.
        largest = std::max(largest, Vector3::Distance(Shown(), {1.0f, 2.0f, 3.0f}));
        // The virtual camera's own transform must stay put. If the shake were written back to it,
        // the offsets would add up from frame to frame.
        EXPECT_TRUE(Near(virtualCamera.GetTransform().Position(), {1.0f, 2.0f, 3.0f}));
    }
    EXPECT_GT(largest, 0.05f);

    noise.AmplitudeGain = 0.0f;
    // One frame is enough to return to the exact place and direction, so no offset lingers after
    // the gain drops to zero.
    Frames(1, 0.1f);
    EXPECT_TRUE(Near(Shown(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(camera->GetTransform().Forward(), Vector3::Forward()));
}

} // namespace
} // namespace RampartTests
