#pragma once
// `FramingBody`: the body stage that keeps the camera `CameraDistance` metres behind
// the follow target along the camera's own forward axis (the view direction stays as
// the transform, or the aim stage, sets it). With damping the tracked point trails the
// target; a target jump reported through `OnTargetObjectWarped` moves the tracked
// point with it, so the camera follows the jump at once.

#include "engine/rig/RigComponent.h"

namespace Engine {

class FramingBody : public RigComponent {
public:
    // Metres from the tracked point to the camera; negative values are refused.
    float CameraDistance = 10.0f;
    // Added to the target's position, world axes, metres.
    Vector3 TrackedObjectOffset;
    // Seconds the tracked point takes to cover about 63% of the way to the target;
    // 0 keeps it on the target.
    float Damping = 0.0f;

    RigStage Stage() const override { return RigStage::Body; }
    void MutateCameraState(VirtualCamera& camera, RigCameraState& state, float deltaTime) override;
    void OnTargetObjectWarped(const Transform& target, Vector3 delta) override;

    // Where the camera is looking at, as the last update left it; valid once it ran.
    Vector3 TrackedPoint() const { return _trackedPoint; }

    std::string TypeName() const override { return "FramingBody"; }

private:
    Vector3 _trackedPoint;
    bool _hasTrackedPoint = false;
};

} // namespace Engine
