#pragma once
// `RubberEffect`: lets its object lag a little behind where its animation puts it and
// catch up with a springy wobble. It runs after all updates, once the animation has
// placed the object, and never strays more than a set distance and angle from it.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Core::Motion {

class RubberEffect : public Engine::Behaviour {
public:
    float bounceFactor = 20.0f;
    float wobbleFactor = 10.0f;
    // Metres.
    float maxTranslation = 0.05f;
    float maxRotationDegrees = 5.0f;

    Engine::Vector3 oldBoneWorldPosition;
    Engine::Quaternion oldBoneWorldRotation;
    Engine::Vector3 animatedBoneWorldPosition;
    Engine::Quaternion animatedBoneWorldRotation;
    Engine::Quaternion goalRotation;
    Engine::Vector3 goalPosition;

    void Awake() override;
    void LateUpdate() override;

    std::string TypeName() const override { return "RubberEffect"; }
};

} // namespace Rampart::Core::Motion
