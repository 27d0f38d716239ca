#pragma once
// `SharedCodeMaterial`: a flat-coloured material made in code and shared through the
// engine's registered assets, for looks built in code (templates made of primitive
// meshes). Every piece that asks for the same path wears the one material, so a
// change of it shows on all of them.

#include "engine/math/Color.h"

#include <memory>
#include <string_view>

namespace Engine {
class Material;
}

namespace Rampart::Core::Visuals {

// The material registered under `path` (named after it); made in `color` and
// registered on the first request. A later request keeps the colour it was made in.
std::shared_ptr<Engine::Material> SharedCodeMaterial(std::string_view path, Engine::Color color);

} // namespace Rampart::Core::Visuals
