#pragma once
// `AutoDisabler`: switches its object off a set time after the object's first frame
// (a one-shot effect that should vanish but stay for reuse). Only the first frame
// starts the wait: switching the object on again later does not start another.

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Rampart::Core::GameEffects {

class AutoDisabler : public Engine::Behaviour {
public:
    // Set in the editor: seconds of scaled game time.
    float _delay = 1.0f;

    void Start() override;

    std::string TypeName() const override { return "AutoDisabler"; }

private:
    Engine::Routine DisableLater();
};

} // namespace Rampart::Core::GameEffects
