/*
 * Measures the grid's four corner tiles in the camera's own axes, turns their extent into the
 * distance the lens needs, and backs the camera off from the grid's centre by that much. Only the
 * position is written; orientation and lens are read as they stand.
 */
#include "battle/constructor/GridCameraFraming.h"

#include "battle/constructor/ConstructorGrid.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Rampart::Core::Constructor {

void GridCameraFraming::PostPipelineStageCallback(Engine::VirtualCamera&, Engine::RigStage stage,
                                                  Engine::RigCameraState& state, float) {
    const ConstructorGrid* grid = _grid.Get();
    if (stage != Engine::RigStage::Body || grid == nullptr || grid->Width() == 0 || grid->Height() == 0) {
        return;
    }
    // The grid's corner tiles, seen along the camera's own axes.
    const Engine::Quaternion view = state.RawOrientation;
    const Engine::Quaternion toView = Engine::Quaternion::Inverse(view);
    const Engine::Vector2 tile = grid->TileSize();
    // Corner positions are tile centres, so half a tile is added on each side; the larger side is
    // used because the view may show either one across.
    const float halfTile = 0.5f * std::max(tile.x, tile.y);
    float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f, nearest = 1e30f;
    Engine::Vector3 sum;
    for (int x : {0, grid->Width() - 1}) {
        for (int y : {0, grid->Height() - 1}) {
            const Engine::Vector3 corner = grid->GetTilePosition(x, y);
            sum += corner;
            const Engine::Vector3 seen = toView * corner;
            left = std::min(left, seen.x);
            right = std::max(right, seen.x);
            bottom = std::min(bottom, seen.y);
            top = std::max(top, seen.y);
            nearest = std::min(nearest, seen.z);
        }
    }
    const float halfWidth = 0.5f * (right - left) + halfTile + Padding;
    const float halfHeight = 0.5f * (top - bottom) + halfTile + Padding;
    const float tanHalfVertical = std::tan(0.5f * state.Lens.FieldOfView * Engine::Mathf::Deg2Rad);
    const float tanHalfHorizontal = tanHalfVertical * std::max(state.Lens.Aspect, 1e-3f);
    // The tighter direction decides. With a 90 degree vertical field and aspect 0.5 the tangents
    // are 1 and 0.5, so half sizes of 4 high and 3 wide need 4 and 6, and the distance is 6.
    const float distance = std::max(halfHeight / tanHalfVertical, halfWidth / tanHalfHorizontal);
    const Engine::Vector3 centre = sum * 0.25f;
    const Engine::Vector3 forward = view * Engine::Vector3::Forward();
    // Back from the centre's plane by the distance, and from the nearest corner's depth.
    const float depth = Engine::Vector3::Dot(centre, forward) - nearest;
    state.RawPosition = centre - forward * (distance + depth);
}

} // namespace Corvane::Rampart::Core::Constructor
