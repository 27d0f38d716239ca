/*
 * Turns each counter change into a short-lived text object: a copy of the template is placed at
 * the spawn point plus a random offset, then filled, coloured and told to fade. Its destruction is
 * scheduled in the same call, so no running text is tracked here and quick changes may overlap.
 */
#include "ui/currency/FallingCounter.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Random.h"
#include "ui/currency/FallingText.h"

namespace Rampart::UI::Economic {

namespace {

float Draw(const std::pair<float, float>& range) {
    return Engine::Random::Range(range.first, range.second);
}

} // namespace

void FallingCounter::UpdateValue(int value) {
    Spawn(PrepareValue(value));
}

void FallingCounter::Spawn(const std::string& text) {
    Engine::Transform* point = _spawn.spawnPoint.Get();
    if (point == nullptr || !_spawn.blueprint.IsSet()) {
        Engine::ContractFailed("'{0}': a falling counter spawns nothing without its spawn point and its text "
                               "template; set both",
                               GetSceneObject().Name());
        return;
    }
    const Engine::Vector3 offset{Draw(_spawn.ranges.x), Draw(_spawn.ranges.y), Draw(_spawn.ranges.z)};
    FallingText& falling = Engine::InstantiateAs<FallingText>(_spawn.blueprint);
    falling.GetTransform().SetPosition(point->Position() + offset);
    falling.SetText(text);
    falling.SetColor(_optional.color);
    falling.FadeOut();
    // The delay is independent of the fade: an animation longer than `_duration` is cut off.
    Engine::Object::Destroy(falling.GetSceneObject(), _duration);
}

} // namespace Rampart::UI::Economic
