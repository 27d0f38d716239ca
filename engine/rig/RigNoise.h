#pragma once
// `RigNoise`: the noise stage, a hand-held shake laid over the camera as a one-frame
// correction (it never moves the virtual camera's transform). The shake is a sum of
// sines per axis; `AmplitudeGain` scales it (0 silences it, which is how shakes are
// switched off) and `FrequencyGain` speeds it up.

#include "engine/rig/RigComponent.h"

namespace Engine {

class RigNoise : public RigComponent {
public:
    float AmplitudeGain = 1.0f;
    float FrequencyGain = 1.0f;
    // Peak offsets at gain 1: metres along the camera's own axes, and degrees about them.
    Vector3 PositionAmplitude{0.1f, 0.1f, 0.0f};
    Vector3 RotationAmplitude{0.5f, 0.5f, 0.2f};
    // Hertz at gain 1.
    float Frequency = 2.0f;

    RigStage Stage() const override { return RigStage::Noise; }
    void MutateCameraState(VirtualCamera& camera, RigCameraState& state, float deltaTime) override;

    std::string TypeName() const override { return "RigNoise"; }

private:
    // Phase time, seconds scaled by the frequency gain.
    float _time = 0.0f;
};

} // namespace Engine
