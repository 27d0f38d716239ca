/*
 * Picks the zone by the sign of z alone, then answers with the first case that fits.
 */
#include "combat/skydivers/DeflectionHandler.h"

#include "battle/spawners/RangePositions.h"
#include "engine/log/Contract.h"

namespace Rampart::Combat::Skydivers {
namespace {

// Closer than this, the zone's point gives no direction.
constexpr float MinimumDistance = 0.00001f;

} // namespace

Engine::Vector3 DeflectionHandler::GetDeflectionDirection(Engine::Vector3 position) const {
    const bool left = position.z > 0.0f;
    RangePositions* zone = left ? _leftLandingZone.Get() : _rightLandingZone.Get();
    if (!zone) {
        Engine::ContractFailed(
            "'{0}' has no {1} landing zone; set it in the scene. The skydiver falls straight down", Name(),
            left ? "left" : "right");
        return Engine::Vector3::Down();
    }
    if (zone->InZRange(position.z)) {
        return Engine::Vector3::Down();
    }
    // The random point is taken once, so the length check and the direction agree. From (0, 8, 4)
    // to (0, 0, 10) the difference is (0, -8, 6), its length 10 and the result (0, -0.8, 0.6).
    const Engine::Vector3 toZone = zone->GetPosition() - position;
    if (toZone.Magnitude() < MinimumDistance) {
        return Engine::Vector3::Zero();
    }
    return toZone.Normalized();
}

} // namespace Rampart::Combat::Skydivers
