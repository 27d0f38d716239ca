/*
 * Holds the checked setters of a surface and the rule that merges one value from two touching
 * surfaces. A refused value leaves the field as it was, so through these setters friction stays
 * finite and at least 0, and bounciness within 0..1.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void PhysicsMaterial::SetDynamicFriction(float friction) {
    if (!(friction >= 0.0f) || !std::isfinite(friction)) {
        ContractFailed("Dynamic friction {0} refused for '{1}': it must be 0 or more", friction, _name);
        return;
    }
    _dynamicFriction = friction;
}

void PhysicsMaterial::SetStaticFriction(float friction) {
    if (!(friction >= 0.0f) || !std::isfinite(friction)) {
        ContractFailed("Static friction {0} refused for '{1}': it must be 0 or more", friction, _name);
        return;
    }
    _staticFriction = friction;
}

void PhysicsMaterial::SetBounciness(float bounciness) {
    // Written as a negated range so that NaN, which fails the comparison, is refused too.
    if (!(bounciness >= 0.0f && bounciness <= 1.0f)) {
        ContractFailed("Bounciness {0} refused for '{1}': it must lie in 0..1", bounciness, _name);
        return;
    }
    _bounciness = bounciness;
}

const PhysicsMaterial& PhysicsMaterial::Default() {
    // Made on first use and shared by all callers, so the reference stays valid between calls.
    static const PhysicsMaterial material("Default");
    return material;
}

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB) {
    // The enumeration's values are the priorities.
    switch (std::max(modeA, modeB)) {
    case PhysicsMaterialCombine::Average:
        return (a + b) * 0.5f;
    case PhysicsMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
        return a * b;
    case PhysicsMaterialCombine::Maximum:
        // With a = 0.2 as Average and b = 0.8 as Maximum, std::max picks Maximum and the result is
        // 0.8, not 0.5.
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

} // namespace Engine
