#include "meta/upgrades/IntUpgradeableParameter.h"

#include <cmath>
#include <limits>

namespace Rampart::Meta::Upgrades {

int IntUpgradeableParameter::Value() const {
    const float value = Apply(static_cast<float>(ValueBase));
    // A float outside the int range has no int (the conversion would be undefined):
    // such a value, and a NaN from a step of NaN, are held to what an int can say.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 0x1p31f) {
        return std::numeric_limits<int>::max();
    }
    if (value < -0x1p31f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace Rampart::Meta::Upgrades
