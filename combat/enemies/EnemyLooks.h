#pragma once
// What the enemies' templates share: shared materials, primitive parts, and the
// hittable body that weapons find, dyed and layered by its side.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
class Renderer;
class Rigidbody;
class SceneObject;
enum class PrimitiveType;
} // namespace Engine
namespace Rampart::Combat::Damage {
class DamageableLight;
}

namespace Rampart::Combat::Enemies::Looks {

// One material per name for the run, registered under "Materials/Enemies/<name>".
std::shared_ptr<Engine::Material> SharedMaterial(const std::string& name, Engine::Color color);

Engine::MeshRenderer& AddPart(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                              Engine::Vector3 position, Engine::Vector3 scale,
                              const std::shared_ptr<Engine::Material>& look,
                              Engine::Quaternion rotation = Engine::Quaternion::Identity());

// On `object`: a kinematic body without gravity, the hittable, its side's dye on
// `dyed` (materials "<kind>.Player", "<kind>.Enemy", "<kind>.Neitral") and its side's
// layer on `layered`. The side is the enemies' until someone changes it.
struct Body {
    Engine::Rigidbody* Rigidbody = nullptr;
    Damage::DamageableLight* Damageable = nullptr;
};
Body MakeEnemyBody(Engine::SceneObject& object, const std::string& kind,
                   std::vector<Engine::Ref<Engine::Renderer>> dyed,
                   std::vector<Engine::Ref<Engine::SceneObject>> layered);

// A rotor hub under `parent` at `position` that keeps turning about its local `axis`
// (a unit axis) at `turnsPerSecond`, with `blades` blades of `length` across it.
Engine::SceneObject& AddRotor(Engine::SceneObject& parent, Engine::Vector3 position, Engine::Vector3 axis,
                              float turnsPerSecond, int blades, float length,
                              const std::shared_ptr<Engine::Material>& look);

} // namespace Rampart::Combat::Enemies::Looks
