#pragma once
// `IDamageParameter`: an extra record carried with a hit to the hit effects (HitData,
// and the repulsion of the hit effects). Effects tell the kinds apart with dynamic_cast.
//
// A hit carries its records as `DamageParameters`, a view of the caller's pointers that
// is valid for the damage call only: an effect that needs a record later copies it.

#include <span>

namespace Rampart::Combat::Damage {

class IDamageParameter {
public:
    virtual ~IDamageParameter() = default;

protected:
    IDamageParameter() = default;
    IDamageParameter(const IDamageParameter&) = default;
    IDamageParameter& operator=(const IDamageParameter&) = default;
};

// Empty for a hit without records.
using DamageParameters = std::span<const IDamageParameter* const>;

} // namespace Rampart::Combat::Damage
