#pragma once
// `DirectionBillboard`: holds its object at a fixed world turn, in quarter turns per
// axis, after everything else has moved it.

#include "engine/math/Quaternion.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::Core::Effects {

class DirectionBillboard : public Engine::Behaviour {
public:
    // Set in the editor: quarter turns about x, y and z.
    Engine::Vector3 Direction;

    void LateUpdate() override { GetTransform().SetRotation(Engine::Quaternion::Euler(Direction * 90.0f)); }

    std::string TypeName() const override { return "DirectionBillboard"; }
};

} // namespace Rampart::Core::Effects
