/*
 * Builds cubes that scale about a chosen point by hanging each one under a holder placed at that
 * point. The offsets are half units, because a unit cube centred on the origin spans -0.5 to 0.5
 * on each axis.
 */
#include "core/grid/CubeAddit.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/PrimitiveMeshes.h"

namespace Rampart::Core::Grid {

Engine::Vector3 CubeAddit::CreatePivot(CubePivotPoint pivot) {
    switch (pivot) {
    case CubePivotPoint::LEFT:
        return {-0.5f, 0.0f, 0.0f};
    case CubePivotPoint::RIGHT:
        return {0.5f, 0.0f, 0.0f};
    case CubePivotPoint::UP:
        return {0.0f, 0.5f, 0.0f};
    case CubePivotPoint::DOWN:
        return {0.0f, -0.5f, 0.0f};
    case CubePivotPoint::FORWARD:
        return {0.0f, 0.0f, 0.5f};
    case CubePivotPoint::BACK:
        return {0.0f, 0.0f, -0.5f};
    default:
        return {};
    }
}

// BACK, DOWN and RIGHT give (0.5, -0.5, -0.5), a corner. Opposite faces cancel out, a repeated
// face counts twice and lands outside the cube, and an empty list gives the origin.
Engine::Vector3 CubeAddit::CreateMultiPivotsByList(std::span<const CubePivotPoint> pivots) {
    Engine::Vector3 sum;
    for (CubePivotPoint pivot : pivots) {
        sum = sum + CreatePivot(pivot);
    }
    return sum;
}

Engine::SceneObject& CubeAddit::CreateCubeWithPivotPos(Engine::Vector3 pivotPos) {
    Engine::SceneObject& cube = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube);
    cube.GetTransform().SetPosition({});
    Engine::SceneObject& holder = Engine::SceneObject::Create("CubeHolder");
    holder.GetTransform().SetPosition(pivotPos);
    // The holder is moved before this call, and the cube keeps its world place, so its local
    // position becomes the negated pivot. Parenting first would drag the cube along with the
    // holder.
    cube.GetTransform().SetParent(&holder.GetTransform(), true);
    return holder;
}

} // namespace Rampart::Core::Grid
