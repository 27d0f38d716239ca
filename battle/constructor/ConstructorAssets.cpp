#include "battle/constructor/ConstructorAssets.h"

#include "battle/constructor/ConstructorTileTemplate.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace Corvane::Rampart::Core::Constructor {
namespace {

// A dull red: the module reads as out of order against the open tiles and the gold
// purchase markers.
constexpr Engine::Color UnconnectedColor{0.78f, 0.22f, 0.18f, 1.0f};

} // namespace

std::shared_ptr<Engine::Material> ConstructorMaterial(const std::string& name, Engine::Color color) {
    const std::string path = "Materials/Constructor/" + name;
    if (auto existing = Engine::Resources::Load<Engine::Material>(path)) {
        return existing;
    }
    auto made = std::make_shared<Engine::Material>(name, color);
    Engine::Resources::Register<Engine::Material>(path, made);
    return made;
}

void RegisterConstructorAssets() {
    ConstructorMaterial("UnconnectedBlock", UnconnectedColor);
    RegisterConstructorTileTemplate();
}

} // namespace Corvane::Rampart::Core::Constructor
