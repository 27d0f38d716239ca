#pragma once
// The build stage's code-registered assets: the tile template (ConstructorTileTemplate.h)
// and the materials under "Materials/Constructor/", among them the look of modules that
// are cut off or stand where their rule forbids, which the constructor configuration
// names as "Materials/Constructor/UnconnectedBlock".

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Corvane::Rampart::Core::Constructor {

// The material "Materials/Constructor/<name>": the registered one when there is one
// (its colour then stays as registered), else a new one of `color`, registered.
std::shared_ptr<Engine::Material> ConstructorMaterial(const std::string& name, Engine::Color color);

// Registers the assets with the running engine; a second call does nothing.
void RegisterConstructorAssets();

} // namespace Corvane::Rampart::Core::Constructor
