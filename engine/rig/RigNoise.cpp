/*
 * Advances a private clock, samples a wave per axis from it and adds the results to the state's
 * corrections, leaving the raw placement alone.
 */
#include "engine/rig/RigNoise.h"

#include <cmath>

namespace Engine {
namespace {

// Two sines at unrelated rates per axis, so the shake does not visibly repeat.
float Wave(float time, float phase) {
    constexpr float TwoPi = 6.28318530718f;
    // The weights sum to 1, so the result stays within -1..1 and the amplitudes bound the shake.
    return 0.6f * std::sin(TwoPi * time + phase) + 0.4f * std::sin(TwoPi * time * 2.37f + phase * 1.7f);
}

} // namespace

void RigNoise::MutateCameraState(VirtualCamera& camera, RigCameraState& state, float deltaTime) {
    (void)camera;
    if (deltaTime > 0.0f) {
        // Accumulating already scaled time lets the gain change without a jump in phase.
        _time += deltaTime * FrequencyGain;
    }
    if (AmplitudeGain == 0.0f) {
        return;
    }
    float t = _time * Frequency;
    Vector3 position{PositionAmplitude.x * Wave(t, 0.0f), PositionAmplitude.y * Wave(t, 1.3f),
                     PositionAmplitude.z * Wave(t, 2.6f)};
    Vector3 rotation{RotationAmplitude.x * Wave(t, 3.9f), RotationAmplitude.y * Wave(t, 5.2f),
                     RotationAmplitude.z * Wave(t, 0.7f)};
    state.PositionCorrection += state.RawOrientation * (position * AmplitudeGain);
    state.OrientationCorrection = state.OrientationCorrection * Quaternion::Euler(rotation * AmplitudeGain);
}

} // namespace Engine
