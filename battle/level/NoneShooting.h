#pragma once
// `NoneShooting`: the aim point of a tower that never fires: it holds None from its
// first frame on.

#include "battle/level/ShootingPointBase.h"

#include <string>

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

class NoneShooting final : public ShootingPointBase {
public:
    void Start() override { SetMode(Mode::None); }

    std::string TypeName() const override { return "NoneShooting"; }
};

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
