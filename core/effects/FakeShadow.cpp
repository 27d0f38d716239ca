/*
 * Places a shadow object relative to its parent on every update. `Awake` records the starting
 * scale and the shared configuration; `Update` then sets position, rotation and scale from them.
 */
#include "core/effects/FakeShadow.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

#include <cmath>

namespace Rampart::Core::Effects {
namespace {

bool Keeps(FakeShadow::RotationMode mode, FakeShadow::RotationMode axis) {
    return (static_cast<int>(mode) & static_cast<int>(axis)) != 0;
}

} // namespace

void FakeShadow::Awake() {
    // Recorded once because `Update` overwrites the local scale; scaling the current value instead
    // would compound frame after frame.
    _initialScale = GetTransform().LocalScale();
    if (_config == nullptr) {
        _config = &FakeShadowConfig::Instance();
    }
}

void FakeShadow::Update() {
    Engine::Transform& own = GetTransform();
    const Engine::Transform* parent = own.Parent();
    // A root shadow has nothing to lie under; without its configuration it cannot size itself.
    if (parent == nullptr || _config == nullptr) {
        return;
    }
    const Engine::Vector3 p = parent->Position();
    own.SetPosition({p.x, p.y + _config->YOffset, p.z});

    // None fixes the world rotation, whatever the parent does; the other modes zero the local
    // angles they do not keep, so the shadow still turns with its parent.
    if (RotationAxis == RotationMode::None) {
        own.SetRotation(Engine::Quaternion::Identity());
    } else {
        const Engine::Vector3 euler = own.LocalRotation().EulerAngles();
        own.SetLocalRotation(
            Engine::Quaternion::Euler(Keeps(RotationAxis, RotationMode::X) ? euler.x : 0.0f,
                                      Keeps(RotationAxis, RotationMode::Y) ? euler.y : 0.0f,
                                      Keeps(RotationAxis, RotationMode::Z) ? euler.z : 0.0f));
    }

    // With YOffset 0.1 and the parent at height 2.1, the curve is read at 2.0.
    own.SetLocalScale(_initialScale * _config->ScaleByDistance.Evaluate(std::fabs(p.y - _config->YOffset)));
}

} // namespace Rampart::Core::Effects
