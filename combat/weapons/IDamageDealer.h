#pragma once
// `IDamageDealer`: what carries damage to a target (the fired ammunition). Handed to the
// hit effects inside HitData, so that a deflector can turn a projectile around and take
// it over for its own side. Only the side and the direction exist so far; the
// ammunition that implements it brings the rest of the weapons.

#include "engine/math/Vector3.h"

namespace Rampart::Combat::Damage {
struct TeamData;
}

namespace Rampart::Combat::Weapons {

class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;

    // The side it fights for; null when the configuration has no entry for that side.
    virtual const Damage::TeamData* TeamData() const = 0;
    virtual void SetTeamData(const Damage::TeamData* teamData) = 0;
    // Its direction of flight (world space).
    virtual Engine::Vector3 Direction() const = 0;
    virtual void SetDirection(Engine::Vector3 direction) = 0;

protected:
    IDamageDealer() = default;
    IDamageDealer(const IDamageDealer&) = default;
    IDamageDealer& operator=(const IDamageDealer&) = default;
};

} // namespace Rampart::Combat::Weapons
