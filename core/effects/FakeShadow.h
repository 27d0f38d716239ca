#pragma once
// `FakeShadow`: a flat shadow that follows its parent, kept upright on the axes its
// rotation mode clears and scaled by its parent's height through the shared
// FakeShadowConfig.

#include "core/effects/FakeShadowConfig.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Core::Effects {

class FakeShadow : public Engine::Behaviour {
public:
    // Flags: the local Euler angles kept from frame to frame.
    enum class RotationMode { None = 0, X = 2, Y = 4, Z = 8, All = 14 };

    // Set in the editor.
    RotationMode RotationAxis = RotationMode::None;

    // Keeps the local scale; loads the shared configuration when no shadow has yet
    // (throws as FakeShadowConfig::Instance does, and then the shadow stays still).
    void Awake() override;
    void Update() override;

    std::string TypeName() const override { return "FakeShadow"; }

private:
    Engine::Vector3 _initialScale = Engine::Vector3::One();
    // Points into the configuration cache, which keeps every asset for the run.
    inline static const FakeShadowConfig* _config = nullptr;
};

} // namespace Rampart::Core::Effects
