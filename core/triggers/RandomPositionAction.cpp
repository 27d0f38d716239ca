#include "core/triggers/RandomPositionAction.h"

#include "engine/objects/Transform.h"
#include "engine/time/Random.h"

namespace Rampart::Core::Triggers {

namespace {
// Uniform between a and b in either order, without the range contract of Random::Range.
float Between(float a, float b) {
    return a + (b - a) * Engine::Random::Value();
}
} // namespace

void RandomPositionAction::Start() {
    if (!Target.IsAlive()) {
        Target = Engine::Ref<Engine::SceneObject>(GetSceneObject());
    }
}

void RandomPositionAction::Fire() {
    Engine::SceneObject* target = Target.Get();
    if (!target) {
        LogSkipped("live Target to move");
        return;
    }
    target->GetTransform().SetLocalPosition({Between(PositionMin.x, PositionMax.x),
                                             Between(PositionMin.y, PositionMax.y),
                                             Between(PositionMin.z, PositionMax.z)});
}

} // namespace Rampart::Core::Triggers
