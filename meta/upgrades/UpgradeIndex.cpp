/*
 * Turns a requested index into one the track can hold, clamping or wrapping it.
 */
#include "meta/upgrades/UpgradeIndex.h"

#include <algorithm>
#include <cmath>

namespace Rampart::Meta::Upgrades {

int ResolveUpgradeIndex(int value, int count, bool looped) {
    if (count <= 0 || (looped && count == 1)) {
        return 0;
    }
    const int last = count - 1;
    if (!looped) {
        return value < 0 ? 0 : std::min(value, last);
    }
    const float period = static_cast<float>(last);
    const float at = static_cast<float>(value);
    // `floor` rounds down, so negatives wrap upward: with 4 steps the period is 3, and -1 gives -1
    // + 3 = 2.
    const float r = at - std::floor(at / period) * period;
    return static_cast<int>(std::clamp(r, 0.0f, period));
}

} // namespace Rampart::Meta::Upgrades
