/*
 * Builds a level as one template copy; OnGenerated overwrites `_level` without destroying what it
 * held, so clean-up has to come before another generation.
 */
#include "app/template/SimpleLevelGenerator.h"

#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"

namespace Rampart::App::Template {

void SimpleLevelGenerator::OnGenerated(BlueprintLevelData& data) {
    _level = Engine::Ref<Engine::SceneObject>(Engine::Instantiate(Engine::Template{data.Blueprint}));
}

void SimpleLevelGenerator::OnCleanUp() {
    if (Engine::SceneObject* level = _level.Get()) {
        Engine::Object::Destroy(*level);
    }
    _level.Reset();
}

} // namespace Rampart::App::Template
