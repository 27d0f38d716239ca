/*
 * Mixes two camera states into one for blending.
 */
#include "engine/rig/RigCameraState.h"

namespace Engine {

RigCameraState RigCameraState::Lerp(const RigCameraState& a, const RigCameraState& b, float t) {
    t = Mathf::Clamp01(t);
    RigCameraState result;
    // Corrections are folded into the raw placement here, so the result needs none of its own.
    result.RawPosition = Vector3::Lerp(a.FinalPosition(), b.FinalPosition(), t);
    result.RawOrientation = Quaternion::Slerp(a.FinalOrientation(), b.FinalOrientation(), t);
    // From 60 to 40 degrees, t = 0.25 gives 55.
    result.Lens.FieldOfView = Mathf::Lerp(a.Lens.FieldOfView, b.Lens.FieldOfView, t);
    result.Lens.NearClipPlane = Mathf::Lerp(a.Lens.NearClipPlane, b.Lens.NearClipPlane, t);
    result.Lens.FarClipPlane = Mathf::Lerp(a.Lens.FarClipPlane, b.Lens.FarClipPlane, t);
    result.Lens.Aspect = b.Lens.Aspect;
    return result;
}

} // namespace Engine
