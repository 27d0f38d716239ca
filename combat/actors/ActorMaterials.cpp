#include "combat/actors/ActorMaterials.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

#include <memory>

namespace Rampart::Combat::Actors {
namespace {

constexpr const char* DeadPath = "Materials/Actors/Dead";
constexpr Engine::Color DeadColor{0.32f, 0.30f, 0.28f, 1.0f};

} // namespace

void RegisterActorMaterials() {
    if (Engine::Resources::Load<Engine::Material>(DeadPath)) {
        return;
    }
    Engine::Resources::Register<Engine::Material>(DeadPath, std::make_shared<Engine::Material>(DeadPath, DeadColor));
}

} // namespace Rampart::Combat::Actors
