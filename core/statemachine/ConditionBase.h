#pragma once
// `ConditionBase`: a condition as a scene component, for conditions that need a place in
// the scene.

#include "engine/objects/Behaviour.h"

namespace Misc::StateMachines {

class ConditionBase : public Engine::Behaviour {
public:
    virtual bool IsMet() = 0;
};

} // namespace Misc::StateMachines
