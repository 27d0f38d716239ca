#pragma once
// `CubeAddit`: unit cubes whose pivot sits on a face (or a corner, as a sum of
// faces), for the wall pieces that the level tools lay along mesh edges.

#include "engine/math/Vector3.h"

#include <span>

namespace Engine {
class SceneObject;
}

namespace Rampart::Core::Grid {

class CubeAddit {
public:
    enum class CubePivotPoint { MIDDLE = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4, FORWARD = 5, BACK = 6 };

    // The centre of that face of a unit cube; the origin for MIDDLE (and anything else).
    static Engine::Vector3 CreatePivot(CubePivotPoint pivot);
    // The sum of the faces' offsets: three faces name a corner.
    static Engine::Vector3 CreateMultiPivotsByList(std::span<const CubePivotPoint> pivots);
    // A "CubeHolder" at `pivotPos` holding a primitive unit cube ("Cube") that stays at
    // the world origin; scaling the holder then stretches the cube about that point.
    static Engine::SceneObject& CreateCubeWithPivotPos(Engine::Vector3 pivotPos);
};

} // namespace Rampart::Core::Grid
