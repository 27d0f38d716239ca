#pragma once
// `AutoDestroy`: destroys its object a set time after its first frame.

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Rampart::Core::Motion {

class AutoDestroy : public Engine::Behaviour {
public:
    // Seconds of scaled game time.
    float _delay = 0.4f;

    void Start() override;

    std::string TypeName() const override { return "AutoDestroy"; }

private:
    Engine::Routine DestroyLater();
};

} // namespace Rampart::Core::Motion
