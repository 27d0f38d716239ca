#pragma once
// `GroundChecker`: reports once when its object has come down to the ground, the world
// height 0 (or below it, so an object made underground reports on its first frame).

#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Combat::Props {

class GroundChecker : public Engine::Behaviour {
public:
    // Raised once for the component's life.
    Core::Behaviours::Multicast<GroundChecker> Landed;

    bool IsInvoked() const { return _isInvoked; }

    void Update() override;

    std::string TypeName() const override { return "GroundChecker"; }

private:
    bool _isInvoked = false;
};

} // namespace Rampart::Combat::Props
