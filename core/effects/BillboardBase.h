#pragma once
// `BillboardBase`: a component that keeps its object turned to, or placed by, a
// target transform; each kind says how in LookAtTarget.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace Rampart::Core::Effects {

class BillboardBase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> Target;

    void Init(Engine::Transform& target) { Target = &target; }
    virtual void LookAtTarget() = 0;
};

} // namespace Rampart::Core::Effects
