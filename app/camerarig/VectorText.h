#pragma once
// Vectors in the log lines of the camera-rig helpers, written as the game's logs have
// always shown them: "(x, y, z)" with two decimals.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <fmt/format.h>

#include <string>

namespace Rampart::App::CameraRig {

inline std::string VectorText(Engine::Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

inline std::string VectorText(Engine::Vector2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

} // namespace Rampart::App::CameraRig
