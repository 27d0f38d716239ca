#pragma once
// Team materials: the code-registered materials that the looks of both sides name by
// path. The game has no material files, so whatever first needs a side's look
// registers every material of every look once; later calls keep what is registered
// (a test or a tool may have put its own in first).
//
// `SharedMaterial` serves the fixed looks beside them (steel, glows, trims): one
// material per path for the run, so every object wearing it shares it.

#include "engine/math/Color.h"

#include <memory>
#include <string_view>

namespace Engine {
class Material;
}

namespace Rampart::Core::Visuals {

struct VisualSettings;

// The material registered under `path`; a new one of `color`, named after the path,
// is registered there when none is. Keeps the registered one's colour as it is.
std::shared_ptr<Engine::Material> SharedMaterial(std::string_view path, Engine::Color color);

// Every material path of every look of `settings` (common, block, rocket, bullet):
// the player's looks in blue, the enemies' in red, each later look of a side darker
// than the one before, so that the side and the look tell apart.
void RegisterTeamMaterials(const VisualSettings& settings);

} // namespace Rampart::Core::Visuals
