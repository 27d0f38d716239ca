#pragma once
// `ShotPoint`: marks a muzzle of a gun. It has no behaviour of its own; its transform
// is the point a shot leaves from, and the gun collects the shot points under it.

#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Core::GameEffects {

class ShotPoint : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "ShotPoint"; }
};

} // namespace Rampart::Core::GameEffects
