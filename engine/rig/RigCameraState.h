#pragma once
// What the virtual-camera rig computes for one camera in one frame: where it stands,
// where it looks and its lens. Each stage of a virtual camera's pipeline changes it in
// turn, and the extensions on the camera may change it after any stage.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The pipeline stages, in the order they run.
enum class RigStage { Body, Aim, Noise, Finalize };

// "Body", "Aim", "Noise", "Finalize".
constexpr const char* RigStageName(RigStage stage) {
    switch (stage) {
    case RigStage::Body:
        return "Body";
    case RigStage::Aim:
        return "Aim";
    case RigStage::Noise:
        return "Noise";
    case RigStage::Finalize:
        return "Finalize";
    }
    return "?";
}

struct RigLens {
    // Vertical, degrees.
    float FieldOfView = 60.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    // Width over height of the picture; set from the screen each frame.
    float Aspect = 1.0f;
};

struct RigCameraState {
    // World placement that the body and aim stages decide, metres. It is what the
    // virtual camera's own transform is set to, so it must not carry the shake.
    Vector3 RawPosition;
    Quaternion RawOrientation;
    // Offsets on top of the raw placement that last one frame (noise): the camera
    // shows RawPosition + PositionCorrection, RawOrientation * OrientationCorrection.
    Vector3 PositionCorrection;
    Quaternion OrientationCorrection;
    RigLens Lens;

    Vector3 FinalPosition() const { return RawPosition + PositionCorrection; }
    Quaternion FinalOrientation() const { return RawOrientation * OrientationCorrection; }

    // Between the final placements of a and b (linear in position and lens, spherical
    // in orientation), with no corrections; t clamped to 0..1.
    static RigCameraState Lerp(const RigCameraState& a, const RigCameraState& b, float t);
};

} // namespace Engine
