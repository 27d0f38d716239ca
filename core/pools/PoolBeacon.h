#pragma once
// `PoolBeacon`: the component a pool component puts on each object it hands out,
// holding the `Beacon` that leads back to that pool. Beacons are recorded in the
// component storage, so the scene object alone finds its way back.

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Rampart::Core::Pools {

class PoolBeacon;

// A way back to a pool; BaseBeacon<T> is the one a pool of T leaves.
class Beacon {
public:
    virtual ~Beacon() = default;

    // The PoolBeacon this beacon belongs to.
    Engine::Ref<PoolBeacon> KineMain;
};

class PoolBeacon final : public Engine::Component {
public:
    // Replaced by each pool component that hands the object out.
    std::unique_ptr<Beacon> ThisBeacon;

    std::string TypeName() const override { return "PoolBeacon"; }
};

} // namespace Rampart::Core::Pools
