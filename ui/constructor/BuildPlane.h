#pragma once
// The build grid's plane as the interface sees it: the world's x = 0, where the shop and
// the loot slots make the modules a drag takes out of them.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Rampart::UI::Constructor {

// The point of the plane under `screen` (picture pixels from the lower left) seen by the
// main camera, so a module made there is under the finger from its first frame. The
// world's origin without a main camera, or for a view along the plane.
Engine::Vector3 PointOnBuildPlane(Engine::Vector2 screen);

} // namespace Rampart::UI::Constructor
