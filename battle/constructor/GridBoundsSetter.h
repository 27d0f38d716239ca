#pragma once
// `GridBoundsSetter`: a box over the open build zone and the purchasable ring around
// it, which the build stage's camera frames. It follows the zone unlocker: once at
// Init and after every unlock, the object's position becomes the box's centre (x 0,
// y between the bottom and the top row of the ring, z between its outer columns) and
// its local scale the box's size (1, rows' span, columns' span), both from the world
// positions of the ring's corner tiles.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core::Constructor {

class GridTilesUnlocker;

class GridBoundsSetter final : public Engine::Behaviour {
public:
    // Follows `gridTilesUnlocker` until this component or the unlocker goes, and sets
    // the box at once.
    void Init(GridTilesUnlocker& gridTilesUnlocker);
    void UpdateCameraGroup();

    void OnDestroy() override;

    std::string TypeName() const override { return "GridBoundsSetter"; }

private:
    void Unsubscribe();

    Engine::Ref<GridTilesUnlocker> _gridTilesUnlocker;
    int _subscription = 0;
};

} // namespace Corvane::Rampart::Core::Constructor
