/*
 * Keeps this object's transform stretched over the unlocker's edge tiles by recomputing it from
 * their current positions, at Init and again on each unlock event.
 */
#include "battle/constructor/GridBoundsSetter.h"

#include "battle/constructor/GridTilesUnlocker.h"
#include "engine/objects/Transform.h"

#include <cmath>

namespace Corvane::Rampart::Core::Constructor {

void GridBoundsSetter::Init(GridTilesUnlocker& gridTilesUnlocker) {
    // A repeated Init drops the earlier subscription first, so one unlock does not update the box
    // twice.
    Unsubscribe();
    _gridTilesUnlocker = Engine::Ref<GridTilesUnlocker>(gridTilesUnlocker);
    _subscription = gridTilesUnlocker.TilesUnlocked.Subscribe([this] { UpdateCameraGroup(); });
    UpdateCameraGroup();
}

void GridBoundsSetter::UpdateCameraGroup() {
    const GridTilesUnlocker* unlocker = _gridTilesUnlocker.Get();
    if (unlocker == nullptr) {
        return;
    }
    // Bottom left, top left, bottom right, top right.
    const auto [a, b, c, d] = unlocker->GetPositionsOfEdgeTiles();
    (void)c;
    Engine::Transform& transform = GetTransform();
    // Corners a = (0, 1, -2), b = (0, 7, -2) and d = (0, 7, 4) give centre (0, 4, 1) and scale (1,
    // 6, 6).
    transform.SetPosition({0.0f, (b.y + a.y) * 0.5f, (d.z + a.z) * 0.5f});
    transform.SetLocalScale({1.0f, std::abs(b.y - a.y), std::abs(d.z - a.z)});
}

void GridBoundsSetter::Unsubscribe() {
    if (GridTilesUnlocker* unlocker = _gridTilesUnlocker.Get()) {
        unlocker->TilesUnlocked.Unsubscribe(_subscription);
    }
    _subscription = 0;
    _gridTilesUnlocker.Reset();
}

void GridBoundsSetter::OnDestroy() {
    Unsubscribe();
}

} // namespace Corvane::Rampart::Core::Constructor
