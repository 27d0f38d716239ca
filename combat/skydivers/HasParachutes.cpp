/*
 * Reads the skydiver's present parachutes on each call and keeps no state.
 */
#include "combat/skydivers/HasParachutes.h"

#include "combat/skydivers/Skydiver.h"

namespace Rampart::Combat::Skydivers {

bool HasParachutes::IsMet() {
    const Skydiver* skydiver = _skydiver.Get();
    return skydiver && skydiver->HasParachutes();
}

} // namespace Rampart::Combat::Skydivers
