#pragma once
// `Deflector`: a shield module whose bubble also counts towards the tower's damage per
// second (Tower::CalculateDPS reads its shield preset); it behaves as any shield.

#include "battle/tower/ShieldBlock.h"

#include <string>

namespace Rampart::Battle::Tower {

class Deflector final : public ShieldBlock {
public:
    std::string TypeName() const override { return "Deflector"; }
};

} // namespace Rampart::Battle::Tower
